#include "TestFolder.h"

#include "platform/Files.h"
#include "platform/GbkText.h"
#include "platform/IniFile.h"
#include "shell/MainWindow.h"
#include "shell/ProgramStart.h"
#include "shell/QuestionBankFile.h"
#include "shell/QuizState.h"

#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

const QByteArray kDefaultSettings = platform::gbk::fromUnicode(QStringLiteral(
    "[考试设置]\r\n报考车型=C1、 C2 、C3 、C4\r\n最后测试学员=\r\n显示即时得分=假\r\n即时显示答案对错=假\r\n"));

struct Started
{
    Started() { shell::InitQuizState(); }
    ~Started() { shell::FreeQuizState(); }
};

} // namespace

TEST(Startup, FirstStartInAnEmptyFolderWritesBothFiles)
{
    TestFolder folder;
    Started started;
    shell::MainWindow window;

    EXPECT_EQ(platform::ReadFileBytes(folder.path(s(u"设置.ini"))), kDefaultSettings);
    EXPECT_TRUE(window.databaseProblem().isEmpty()) << window.databaseProblem().toStdString();
    EXPECT_TRUE(folder.boxes().shown.isEmpty());

    platform::RecordSet rs(&window.databaseConnection);
    rs.OpenTable(s(u"成绩"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTable(s(u"错题"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTable(s(u"题库"));
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        ASSERT_EQ(rs.ReadIntegerField(s(u"编号")), i + 1);

    EXPECT_TRUE(window.recordSet.tableName().isEmpty()); // no table is open yet
    EXPECT_FALSE(window.scoreLabel->isVisibleTo(&window));
    EXPECT_FALSE(window.scoreCaption->isVisibleTo(&window));
    EXPECT_TRUE(shell::quizState().StudentName.isEmpty());
}

TEST(Startup, EachFileIsWrittenOnlyWhenMissing)
{
    for (const bool settingsPresent : {true, false}) {
        SCOPED_TRACE(settingsPresent ? "settings present" : "database present");
        TestFolder folder;
        const QByteArray ownSettings = platform::gbk::fromUnicode(
            s(u"[考试设置]\r\n最后测试学员=王五\r\n显示即时得分=真\r\n"));
        if (settingsPresent)
            platform::WriteFileBytes(folder.path(s(u"设置.ini")), ownSettings);
        else
            folder.writeBank({chapterQuestion(1, 1, true)});

        Started started;
        shell::MainWindow window;
        if (settingsPresent) {
            EXPECT_EQ(platform::ReadFileBytes(folder.path(s(u"设置.ini"))), ownSettings);
            EXPECT_EQ(shell::quizState().StudentName, s(u"王五"));
            EXPECT_TRUE(window.scoreLabel->isVisibleTo(&window));
            EXPECT_TRUE(platform::FileExists(folder.bankPath()));
        } else {
            EXPECT_EQ(platform::ReadFileBytes(folder.path(s(u"设置.ini"))), kDefaultSettings);
            platform::RecordSet rs(&window.databaseConnection);
            rs.OpenTable(s(u"题库"));
            EXPECT_EQ(rs.RecordCount(), 1); // our own bank, not the carried one
        }
    }
}

TEST(Startup, RunningScoreLabelsFollowTheSettingExactly)
{
    const struct
    {
        const char16_t* line;
        bool shown;
    } cases[] = {
        {u"显示即时得分=真", true},  {u"显示即时得分=真 ", false}, {u"显示即时得分=假", false},
        {u"显示即时得分=1", false},  {u"其他=真", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        TestFolder folder;
        platform::WriteFileBytes(folder.path(s(u"设置.ini")),
                                 platform::gbk::fromUnicode(s(u"[考试设置]\r\n") + QString::fromUtf16(c.line)));
        Started started;
        shell::MainWindow window;
        EXPECT_EQ(window.scoreLabel->isVisibleTo(&window), c.shown);
        EXPECT_EQ(window.scoreCaption->isVisibleTo(&window), c.shown);
    }
}

TEST(Startup, HundredNumberButtonsInFourRowsOfTwentyFive)
{
    TestFolder folder;
    Started started;
    shell::MainWindow window;
    const shell::QuizState& quiz = shell::quizState();
    QSet<QPushButton*> distinct;
    for (int n = 1; n <= 100; ++n) {
        QPushButton* button = quiz.questionButton(n);
        ASSERT_NE(button, nullptr) << n;
        distinct.insert(button);
        const int k = n - 1;
        EXPECT_EQ(button->text(), QString::number(n));
        EXPECT_EQ(button->geometry(), QRect(5 + 27 * (k % 25), 5 + 27 * (k / 25), 25, 25)) << n;
        EXPECT_EQ(button->parentWidget(), window.numberFrame);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(button->isVisibleTo(&window));
    }
    EXPECT_EQ(distinct.size(), 100);
    EXPECT_EQ(quiz.questionButton(1), window.numberButtonTemplate);
    EXPECT_EQ(quiz.questionButton(26)->pos(), QPoint(5, 32));
    EXPECT_EQ(quiz.questionButton(100)->pos(), QPoint(653, 86));
    for (QPushButton* b : {window.startButton, window.previousButton, window.nextButton, window.submitButton})
        EXPECT_FALSE(b->isEnabled());
    for (QPushButton* b : window.answerButtons)
        EXPECT_FALSE(b->isVisibleTo(&window));
    EXPECT_FALSE(window.clock->isActive());
}

TEST(Startup, ADamagedDatabaseIsReportedAndLeftAlone)
{
    for (const QByteArray& content : {QByteArray("this is not a database at all, just text"), QByteArray()}) {
        TestFolder folder;
        platform::WriteFileBytes(folder.bankPath(), content);
        Started started;
        shell::MainWindow window;

        EXPECT_FALSE(window.databaseProblem().isEmpty());
        ASSERT_EQ(folder.boxes().shown.size(), 1);
        EXPECT_TRUE(folder.boxes().shown[0].text.contains(folder.bankPath()));
        EXPECT_EQ(platform::ReadFileBytes(folder.bankPath()), content);

        window.recordSet.OpenTable(s(u"题库"));
        EXPECT_EQ(window.recordSet.RecordCount(), 0);
        window.recordSet.AddRecord();
        EXPECT_EQ(window.recordSet.ReadTextField(s(u"问题")), QString());
        EXPECT_EQ(platform::ReadFileBytes(folder.bankPath()), content);
    }
}

TEST(Startup, TheProgramRunsUntilItsMainWindowClosesAndEndsWithZero)
{
    TestFolder folder;
    bool shown = false;
    const int exitCode = shell::ProgramStart([&shown](shell::MainWindow& window) {
        QTimer::singleShot(0, &window, [&shown, &window] {
            shown = window.isVisible();
            window.close();
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(platform::FileExists(folder.path(s(u"设置.ini"))));
    EXPECT_TRUE(platform::FileExists(folder.bankPath()));
}
