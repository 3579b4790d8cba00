/*
 * Tests program start-up: building shell::MainWindow in a TestFolder, shell::prepareStartupFiles,
 * and shell::ProgramStart. The settings file and the bank are written only where nothing stands. A
 * full disk, a damaged bank, a link, a folder, a FIFO, an unwritable folder or a missing column is
 * reported in one box and left as found. Two concurrent starts end up sharing the same two files.
 * The window's first state is checked: score labels follow the setting, 100 number buttons sit in
 * a grid, and buttons and clock are idle. Started wraps InitQuizState and FreeQuizState around
 * each window.
 */
#include "FileSizeLimit.h"
#include "TestFolder.h"

#include "platform/BankSchema.h"
#include "platform/Files.h"
#include "platform/GbkText.h"
#include "platform/IniFile.h"
#include "shell/MainWindow.h"
#include "shell/ProgramStart.h"
#include "shell/QuestionBankFile.h"
#include "shell/QuizState.h"
#include "shell/StartupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <future>
#include <memory>

#include <sys/stat.h>

namespace {

// Turns a u"" literal into a QString for the file, table and column names below.
QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The exact bytes of a freshly written settings file, GBK-encoded with CRLF line ends; tests
// compare files byte for byte against it.
const QByteArray kDefaultSettings = platform::gbk::fromUnicode(QStringLiteral(
    "[考试设置]\r\n报考车型=C1、 C2 、C3 、C4\r\n最后测试学员=\r\n显示即时得分=假\r\n即时显示答案对错=假\r\n"));

// Declared before each window, so the quiz state is freed only after the window is destroyed.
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

    // An empty folder gets the default settings, and the start shows no box.
    EXPECT_EQ(platform::ReadFileBytes(folder.path(s(u"设置.ini"))), kDefaultSettings);
    EXPECT_TRUE(window.databaseProblem().isEmpty()) << window.databaseProblem().toStdString();
    EXPECT_TRUE(folder.boxes().shown.isEmpty());

    platform::RecordSet rs(&window.databaseConnection);
    rs.OpenTable(s(u"成绩"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTable(s(u"错题"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTable(s(u"题库"));
    // The bank's 题库 rows are numbered 1 to the count, in table order.
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        ASSERT_EQ(rs.ReadIntegerField(s(u"编号")), i + 1);

    EXPECT_TRUE(window.recordSet.tableName().isEmpty()); // no table is open yet
    // The default settings say 显示即时得分=假, so both score widgets are hidden.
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
        // One pass brings its own settings and no bank; the other brings a one-row bank and no
        // settings.
        if (settingsPresent)
            platform::WriteFileBytes(folder.path(s(u"设置.ini")), ownSettings);
        else
            folder.writeBank({chapterQuestion(1, 1, true)});

        Started started;
        shell::MainWindow window;
        if (settingsPresent) {
            // The existing settings stay byte for byte: 最后测试学员 becomes the student name, and
            // 显示即时得分=真 shows the score. The missing bank is written.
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

// A first start on a full disk writes neither file, leaves nothing half-written (an empty
// settings file would never be written again) and tells both; the next start with room writes
// them.
TEST(Startup, AFullDiskAtFirstStartLeavesNothingAndTells)
{
    TestFolder folder;
    {
        Started started;
        std::unique_ptr<shell::MainWindow> window;
        {
            // The size limit holds only while the window is built, so the later checks and the
            // second start have room.
            FileSizeLimit full(0);
            window = std::make_unique<shell::MainWindow>();
        }
        // Nothing at all is left in the folder, hidden entries included.
        EXPECT_TRUE(QDir(folder.path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // One box names both problems: the settings file that could not be created, and the bank
        // that could not be written, with the size reason.
        ASSERT_EQ(folder.boxes().shown.size(), 1);
        const QString text = folder.boxes().shown[0].text;
        EXPECT_TRUE(text.contains(s(u"设置文件“") + folder.path(s(u"设置.ini")) + s(u"”无法创建（")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(s(u"不存在，也无法写入（"))) << text.toStdString();
        EXPECT_TRUE(text.contains(s(u"文件超出了系统允许的大小"))) << text.toStdString();
        EXPECT_FALSE(window->databaseConnection.isOpen());
    }
    // The second start, now with room, shows no box, writes the default settings and opens the
    // bank.
    folder.boxes().shown.clear();
    Started started;
    shell::MainWindow window;
    EXPECT_TRUE(folder.boxes().shown.isEmpty());
    EXPECT_EQ(platform::ReadFileBytes(folder.path(s(u"设置.ini"))), kDefaultSettings);
    EXPECT_TRUE(window.databaseConnection.isOpen());
}

// Two copies started together in an empty folder: one writes each file, the other keeps to
// what it finds, and both work on the same bank (a row one stores, the other reads).
TEST(Startup, TwoCopiesStartedTogetherShareTheFilesTheyWrite)
{
    // The race is run eight times, each in a fresh folder.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        TestFolder folder;
        const QString settings = folder.path(s(u"设置.ini"));
        const QString bank = folder.bankPath();
        // Both calls work on the same two paths at once on separate threads.
        auto first = std::async(std::launch::async, shell::prepareStartupFiles, settings, bank);
        auto second = std::async(std::launch::async, shell::prepareStartupFiles, settings, bank);
        shell::StartupFiles a = first.get();
        shell::StartupFiles b = second.get();
        // Neither start reports a file it could not write or open.
        for (const shell::StartupFiles* files : {&a, &b}) {
            EXPECT_TRUE(files->settingsNotWritten.isEmpty()) << files->settingsNotWritten.toStdString();
            EXPECT_TRUE(files->bankNotWritten.isEmpty()) << files->bankNotWritten.toStdString();
            EXPECT_TRUE(files->bankNotOpened.isEmpty()) << files->bankNotOpened.toStdString();
        }
        EXPECT_EQ(platform::ReadFileBytes(settings), kDefaultSettings);
        // Only the two expected files exist, so no temporary or side file is left.
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{s(u"科目一题库.mdb"), s(u"设置.ini")}));
        // A row stored through one start's database is read through the other's.
        platform::RecordSet writer(&a.database);
        writer.OpenTable(s(u"成绩"));
        ASSERT_TRUE(writer.AddRecord());
        ASSERT_TRUE(writer.WriteTextField(s(u"学员姓名"), s(u"张三")));
        platform::RecordSet reader(&b.database);
        reader.OpenTable(s(u"成绩"));
        EXPECT_EQ(reader.RecordCount(), 1);
        EXPECT_EQ(reader.ReadTextField(s(u"学员姓名")), s(u"张三"));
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
        // The file holds just the section line and the one line under test, GBK-encoded.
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
        // With k = n − 1, the button sits in column k % 25 and row k / 25, on a 27-pixel step from
        // (5, 5), and is 25 by 25. For n = 26, k = 25 gives column 0, row 1, so (5, 32). For n =
        // 100, k = 99 gives column 24, row 3, so (653, 86).
        EXPECT_EQ(button->geometry(), QRect(5 + 27 * (k % 25), 5 + 27 * (k / 25), 25, 25)) << n;
        EXPECT_EQ(button->parentWidget(), window.numberFrame);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(button->isVisibleTo(&window));
    }
    EXPECT_EQ(distinct.size(), 100);
    // Button 1 is the template button itself, not a copy.
    EXPECT_EQ(quiz.questionButton(1), window.numberButtonTemplate);
    EXPECT_EQ(quiz.questionButton(26)->pos(), QPoint(5, 32));
    EXPECT_EQ(quiz.questionButton(100)->pos(), QPoint(653, 86));
    // Before a quiz starts, every navigation button is disabled, the answer buttons are hidden and
    // the clock is stopped.
    for (QPushButton* b : {window.startButton, window.previousButton, window.nextButton, window.submitButton})
        EXPECT_FALSE(b->isEnabled());
    for (QPushButton* b : window.answerButtons)
        EXPECT_FALSE(b->isVisibleTo(&window));
    EXPECT_FALSE(window.clock->isActive());
}

TEST(Startup, ADamagedDatabaseIsReportedAndLeftAlone)
{
    // Both a text file and an empty file stand in the bank's place.
    for (const QByteArray& content : {QByteArray("this is not a database at all, just text"), QByteArray()}) {
        TestFolder folder;
        platform::WriteFileBytes(folder.bankPath(), content);
        Started started;
        shell::MainWindow window;

        EXPECT_FALSE(window.databaseProblem().isEmpty());
        ASSERT_EQ(folder.boxes().shown.size(), 1);
        EXPECT_TRUE(folder.boxes().shown[0].text.contains(folder.bankPath()));
        // The damaged file is reported once, with its path, and left byte for byte unchanged.
        EXPECT_EQ(platform::ReadFileBytes(folder.bankPath()), content);

        // With no open bank, the shared cursor finds no rows, AddRecord leaves no readable row,
        // and the file still does not change.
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
    // The callback gets the window before the event loop runs. The single-shot timer fires once
    // the loop starts, records that the window is visible and closes it, which ends ProgramStart.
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

// Only a path where nothing exists gets the carried bank or the default settings. A link, a
// folder or a FIFO there is left exactly as it is, start-up never blocks on it, and the box
// says what happened; so does a bank whose tables lack a column the program uses.
TEST(Startup, WhatStandsAtAFilesPathIsLeftAloneAndTold)
{
    enum class Kind { DanglingLink, Folder, Fifo, SettingsFifo, MissingColumn, UnwritableFolder };
    const struct
    {
        const char* name;
        Kind kind;
        // An empty text means no box is expected and the bank opens.
        const char16_t* told; // in the start-up box; empty for no box
    } cases[] = {
        {"a link to nowhere", Kind::DanglingLink, u"无法打开"},
        {"a folder", Kind::Folder, u"不是一个普通文件"},
        {"a FIFO", Kind::Fifo, u"不是一个普通文件"},
        {"a FIFO as the settings file", Kind::SettingsFifo, u""},
        {"a bank without 错题编号", Kind::MissingColumn, u"数据表 错题 的列 错题编号"},
        {"a folder that cannot be written", Kind::UnwritableFolder, u"不存在，也无法写入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString bank = folder.bankPath();
        const QString settings = folder.path(s(u"设置.ini"));
        const QString target = folder.path(s(u"elsewhere.db"));
        QByteArray bankBytes;
        switch (c.kind) {
        case Kind::DanglingLink:
            // The link points at a target that is never created.
            ASSERT_TRUE(QFile::link(target, bank));
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir().mkdir(bank));
            break;
        case Kind::Fifo:
            // mkfifo returns 0 on success; the FIFO stands where the bank would be.
            ASSERT_EQ(::mkfifo(QFile::encodeName(bank).constData(), 0600), 0);
            break;
        case Kind::SettingsFifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
            break;
        // A bank with every table, then one column renamed. Its bytes are kept to show start-up
        // leaves it untouched.
        case Kind::MissingColumn: {
            platform::Database db;
            ASSERT_TRUE(db.createFile(bank));
            ASSERT_TRUE(platform::createBankTables(db));
            ASSERT_TRUE(db.execute(s(u"ALTER TABLE 错题 RENAME COLUMN 错题编号 TO 题目编号")));
            db.close();
            bankBytes = platform::ReadFileBytes(bank);
            break;
        }
        case Kind::UnwritableFolder:
            // The program folder is set to a path that is never created, so neither file can be
            // written there.
            platform::setProgramFolder(folder.path(s(u"not-made-yet")));
            break;
        }

        Started started;
        shell::MainWindow window;

        // With no expected text there is no box and the bank opens. Otherwise there is exactly one
        // box containing the text, and the bank stays closed.
        if (QString::fromUtf16(c.told).isEmpty()) {
            EXPECT_TRUE(folder.boxes().shown.isEmpty());
            EXPECT_TRUE(window.databaseConnection.isOpen());
        } else {
            ASSERT_EQ(folder.boxes().shown.size(), 1);
            const QString text = folder.boxes().shown[0].text;
            EXPECT_TRUE(text.contains(s(c.told))) << text.toStdString();
            EXPECT_FALSE(window.databaseConnection.isOpen());
        }
        // Each thing placed at a path is checked to still be there, unchanged.
        switch (c.kind) {
        case Kind::DanglingLink:
            EXPECT_TRUE(QFileInfo(bank).isSymLink());
            EXPECT_FALSE(QFileInfo::exists(target));
            break;
        case Kind::Folder:
            EXPECT_TRUE(QFileInfo(bank).isDir());
            break;
        case Kind::Fifo:
        case Kind::SettingsFifo:
            // The FIFO still exists and is still not a regular file.
            EXPECT_FALSE(QFileInfo(c.kind == Kind::Fifo ? bank : settings).isFile());
            EXPECT_TRUE(QFileInfo(c.kind == Kind::Fifo ? bank : settings).exists());
            break;
        case Kind::MissingColumn:
            EXPECT_EQ(platform::ReadFileBytes(bank), bankBytes);
            // The folder holds the untouched bank and the settings file, nothing more.
            EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files).size(), 2); // bank, settings
            break;
        case Kind::UnwritableFolder: {
            // The box for an unwritable folder also names the settings file and leaves out the
            // 不会被改动 text.
            const QString text = folder.boxes().shown.value(0).text;
            EXPECT_TRUE(text.contains(s(u"设置文件"))) << text.toStdString();
            EXPECT_FALSE(text.contains(s(u"不会被改动"))) << text.toStdString();
            break;
        }
        }
    }
}

// The running score's number stands clear of its caption, whichever caption it has.
TEST(Startup, TheScoreStandsClearOfItsCaption)
{
    TestFolder folder;
    Started started;
    shell::MainWindow window;
    for (const char16_t* caption : {u"得分:", u"题目:"}) {
        window.scoreCaption->setText(s(caption));
        // The caption ends at its x plus the width of its text in its own font; the score must
        // start at or after that point.
        const int captionEnd = window.scoreCaption->x()
                               + window.scoreCaption->fontMetrics().horizontalAdvance(s(caption));
        EXPECT_GE(window.scoreLabel->x(), captionEnd) << QString::fromUtf16(caption).toStdString();
    }
}
