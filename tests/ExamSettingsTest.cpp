#include "FileSizeLimit.h"
#include "QuizFixture.h"

#include "exam/ExamSettingsWindow.h"
#include "platform/Files.h"
#include "platform/GbkText.h"
#include "shell/Settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

class ExamSettings : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        folder.writeBank({chapterQuestion(1, 1, true)});
    }
    QString settingsPath() const { return folder.path(s(u"设置.ini")); }
    void writeSettingsFile(const QString& text) const
    {
        platform::WriteFileBytes(settingsPath(), platform::gbk::fromUnicode(text));
    }
    QString settingsFile() const
    {
        return platform::gbk::toUnicode(platform::ReadFileBytes(settingsPath()));
    }
};

} // namespace

TEST_F(ExamSettings, ConfirmWithoutChangesRewritesWhatTheWindowShowed)
{
    const struct
    {
        const char* name;
        const char16_t* stored;
        const char16_t* group;
        const char16_t* student;
        bool runningScore;
        bool feedback;
        const char16_t* saved;
    } cases[] = {
        {"plain values",
         u"[考试设置]\r\n报考车型=A2、B2\r\n最后测试学员=王五\r\n显示即时得分=真\r\n即时显示答案对错=假\r\n",
         u"A2、B2", u"王五", true, false,
         u"[考试设置]\r\n报考车型=A2、B2\r\n最后测试学员=王五\r\n显示即时得分=真\r\n即时显示答案对错=假\r\n"},
        // Only an exact 真 is on; anything else opens unticked and is saved as 假. Texts are
        // kept as they stand, blanks and unknown groups included.
        {"odd values",
         u"[考试设置]\r\n报考车型=B2\r\n最后测试学员= 李四 \r\n显示即时得分=真 \r\n即时显示答案对错=1\r\n",
         u"B2", u" 李四 ", false, false,
         u"[考试设置]\r\n报考车型=B2\r\n最后测试学员= 李四 \r\n显示即时得分=假\r\n即时显示答案对错=假\r\n"},
        // Missing keys show as empty and unticked, and are written, in the saving order.
        {"missing keys", u"[考试设置]\r\n即时显示答案对错=真\r\n", u"", u"", false, true,
         u"[考试设置]\r\n即时显示答案对错=真\r\n报考车型=\r\n最后测试学员=\r\n显示即时得分=假\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettingsFile(s(c.stored));
        start();
        quiz().StudentName = s(u"旧名");

        exam::ExamSettingsWindow settings;
        settings.show();
        EXPECT_EQ(settings.groupBox->currentText(), s(c.group));
        EXPECT_EQ(settings.nameEdit->text(), s(c.student));
        EXPECT_EQ(settings.runningScoreBox->isChecked(), c.runningScore);
        EXPECT_EQ(settings.feedbackBox->isChecked(), c.feedback);
        QTest::mouseClick(settings.confirmButton, Qt::LeftButton);

        EXPECT_EQ(settingsFile(), s(c.saved));
        EXPECT_EQ(quiz().StudentName, s(c.student));
        EXPECT_FALSE(settings.isVisible());
        window.reset();
    }
}

TEST_F(ExamSettings, ConfirmSavesTheEditsAndTakesTheNameAtOnce)
{
    const struct
    {
        const char16_t* student;
        int group;
        bool ticked;
    } cases[] = {{u"张三", 3, true}, {u"", 4, false}};
    folder.writeDefaultSettings();
    writeSetting(shell::kKeyShowRunningScore, shell::kFlagOn);
    start();
    ASSERT_TRUE(window->scoreLabel->isVisibleTo(window.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.student).toStdString());
        exam::ExamSettingsWindow settings;
        settings.show();
        settings.nameEdit->setText(s(c.student));
        settings.groupBox->setCurrentIndex(c.group);
        settings.runningScoreBox->setChecked(c.ticked);
        settings.feedbackBox->setChecked(c.ticked);
        QTest::mouseClick(settings.confirmButton, Qt::LeftButton);

        const QString flag = c.ticked ? shell::kFlagOn : shell::kFlagOff;
        EXPECT_EQ(shell::readSetting(shell::kKeyLastStudent), s(c.student));
        EXPECT_EQ(shell::readSetting(shell::kKeyLicenceClassGroup),
                  settings.groupBox->itemText(c.group));
        EXPECT_EQ(shell::readSetting(shell::kKeyShowRunningScore), flag);
        EXPECT_EQ(shell::readSetting(shell::kKeyShowAnswerFeedback), flag);
        EXPECT_EQ(quiz().StudentName, s(c.student));
        // The running score follows its setting from the next start only.
        EXPECT_TRUE(window->scoreLabel->isVisibleTo(window.get()));
        EXPECT_TRUE(window->scoreCaption->isVisibleTo(window.get()));
    }
}

TEST_F(ExamSettings, ClosingWithoutConfirmChangesNothing)
{
    folder.writeDefaultSettings();
    writeSetting(shell::kKeyLastStudent, s(u"王五"));
    start();
    const QByteArray before = platform::ReadFileBytes(settingsPath());

    exam::ExamSettingsWindow settings;
    settings.show();
    settings.nameEdit->setText(s(u"张三"));
    settings.groupBox->setCurrentIndex(2);
    settings.runningScoreBox->setChecked(true);
    settings.feedbackBox->setChecked(true);
    settings.close();

    EXPECT_EQ(platform::ReadFileBytes(settingsPath()), before);
    EXPECT_EQ(quiz().StudentName, s(u"王五"));
}

// What 确定 cannot store as typed is refused with a message that says why, and the file and
// the session keep what they had; a pasted line break becomes a blank, in the name and in the
// group typed into its box.
TEST_F(ExamSettings, ANameTheFileCannotHoldIsRefusedAndNothingIsSaved)
{
    const struct
    {
        const char16_t* name;
        const char16_t* group; // typed into 报考车型; null: the first of the list chosen
        const char16_t* told;  // in the message; empty: saved without a message
        const char16_t* stored;
        const char16_t* storedGroup;
    } cases[] = {
        {u"张𠮷", nullptr, u"𠮷", nullptr, nullptr},
        {u"李😀", nullptr, u"😀", nullptr, nullptr},
        {u"Zoë", nullptr, u"ë", nullptr, nullptr},
        {u"王\xD800五", nullptr, u"\xD800", nullptr, nullptr}, // half of a pair only
        {u"王\n五", nullptr, u"", u"王 五", nullptr},
        {u"王\r\n五", nullptr, u"", u"王 五", nullptr},
        {u"王五", u"A2\r\nB2\n", u"", u"王五", u"A2 B2 "},
    };
    const QString original =
        s(u"[考试设置]\r\n报考车型=M\r\n最后测试学员=旧名\r\n显示即时得分=假\r\n即时显示答案对错=假\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        writeSettingsFile(original);
        start();
        boxes().shown.clear();
        exam::ExamSettingsWindow settings;
        settings.show();
        settings.nameEdit->setText(s(c.name));
        if (c.group)
            settings.groupBox->setEditText(s(c.group));
        else
            settings.groupBox->setCurrentIndex(0);
        QTest::mouseClick(settings.confirmButton, Qt::LeftButton);
        if (c.stored) {
            EXPECT_TRUE(boxes().shown.isEmpty());
            EXPECT_EQ(shell::readSetting(shell::kKeyLastStudent), s(c.stored));
            EXPECT_EQ(quiz().StudentName, s(c.stored));
            EXPECT_EQ(shell::readSetting(shell::kKeyLicenceClassGroup),
                      c.storedGroup ? s(c.storedGroup) : shell::kDefaultLicenceClassGroup);
        } else {
            ASSERT_EQ(boxes().shown.size(), 1);
            EXPECT_TRUE(boxes().shown[0].text.contains(s(c.told))) << boxes().shown[0].text.toStdString();
            EXPECT_EQ(settingsFile(), original);
            EXPECT_EQ(quiz().StudentName, s(u"旧名"));
            EXPECT_TRUE(settings.isVisible());
        }
        window.reset();
    }
}

// 确定 writes the whole file or nothing: a long name comes back whole, and a save the file
// could not take (too large to be read again, or a full disk) leaves it byte for byte, leaves
// nothing beside it and tells why; the name still counts for this run.
TEST_F(ExamSettings, ConfirmWritesTheWholeFileOrNothing)
{
    const QString longName = QString(40000, QChar(u'名')) + s(u"尾");
    const struct
    {
        const char* name;
        QString typed;      // null: the name as loaded
        bool diskFull;
        const char16_t* told; // in the message; null: saved without one
    } cases[] = {
        {"a name of 40,000 characters, unchanged", QString(), false, nullptr},
        {"a name that would make the file too large to read", QString(600000, QChar(u'大')), false, u"读不出来"},
        {"a full disk", s(u"张三"), true, u"文件超出了系统允许的大小"},
    };
    const QByteArray original = platform::gbk::fromUnicode(
        s(u"[考试设置]\r\n报考车型=M\r\n最后测试学员=") + longName
        + s(u"\r\n显示即时得分=假\r\n即时显示答案对错=假\r\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::WriteFileBytes(settingsPath(), original));
        start();
        boxes().shown.clear();
        exam::ExamSettingsWindow settings;
        settings.show();
        if (!c.typed.isNull())
            settings.nameEdit->setText(c.typed);
        {
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(0);
            QTest::mouseClick(settings.confirmButton, Qt::LeftButton);
        }
        EXPECT_EQ(platform::ReadFileBytes(settingsPath()), original);
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{s(u"科目一题库.mdb"), s(u"设置.ini")}));
        if (c.told) {
            ASSERT_EQ(boxes().shown.size(), 1);
            EXPECT_TRUE(boxes().shown[0].text.contains(s(c.told))) << boxes().shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(boxes().shown.isEmpty());
        }
        EXPECT_EQ(quiz().StudentName, c.typed.isNull() ? longName : c.typed);
        window.reset();
    }
}

// A settings file that cannot be rewritten without damage, or at all, is left as it is, and
// the learner is told.
TEST_F(ExamSettings, ASettingsFileThatCannotBeRewrittenIsToldAndKept)
{
    const QByteArray gbkFile = platform::gbk::fromUnicode(s(u"[考试设置]\r\n最后测试学员=旧名\r\n"));
    const struct
    {
        const char* name;
        QByteArray bytes; // empty: a folder stands at the settings path
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + s(u"[考试设置]\r\n最后测试学员=旧名\r\n").toUtf8()},
        {"a line that is not GBK", gbkFile + "note=\x81\x20\xFF\r\n"},
        {"a folder", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath());
        QDir(settingsPath()).removeRecursively();
        if (c.bytes.isEmpty()) {
            ASSERT_TRUE(QDir().mkdir(settingsPath()));
        } else {
            ASSERT_TRUE(platform::WriteFileBytes(settingsPath(), c.bytes));
        }
        start();
        boxes().shown.clear();
        exam::ExamSettingsWindow settings;
        settings.show();
        settings.nameEdit->setText(s(u"张三"));
        QTest::mouseClick(settings.confirmButton, Qt::LeftButton);

        ASSERT_EQ(boxes().shown.size(), 1);
        EXPECT_TRUE(boxes().shown[0].text.contains(settingsPath()));
        if (c.bytes.isEmpty()) {
            EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
        } else {
            EXPECT_EQ(platform::ReadFileBytes(settingsPath()), c.bytes);
        }
        // The name still counts for this run.
        EXPECT_EQ(quiz().StudentName, s(u"张三"));
        window.reset();
    }
}
