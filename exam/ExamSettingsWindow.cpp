/*
 * Builds the fixed-size 考试设置 dialog in code and round-trips four values through the settings file.
 * The constructor lays out the controls and finishes by calling LoadExamSettings, and 确定 runs
 * SaveExamSettings. Saving strips line breaks, refuses any text GBK cannot hold, and writes all
 * four keys in one call. The quiz state's student name is then set whether or not that write
 * succeeded. OpenExamSettingsWindow shows the dialog modally, and it is destroyed when exec
 * returns.
 */
#include "ExamSettingsWindow.h"

#include "Windows.h"

#include "platform/Fonts.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "shell/QuizState.h"
#include "shell/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <utility>

namespace exam {
namespace {

// Captions get the object names given, such as 标签2, Song 16 and left, vertically centred text.
QLabel* makeCaption(QWidget* parent, const char16_t* name, QRect geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf16(name));
    label->setGeometry(geometry);
    label->setFont(platform::songFont(16));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QCheckBox* makeFlagBox(QWidget* parent, const char16_t* name, QRect geometry, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromUtf16(name));
    box->setGeometry(geometry);
    box->setFont(platform::songFont(16));
    return box;
}

// A pasted line break would split the file's line; it becomes a blank.
QString withoutLineBreaks(QString text)
{
    // The pair is replaced first, so "a\r\nb" becomes "a b" rather than "a  b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

QString flagText(const QCheckBox* box)
{
    // Each check box is stored as one of the two flag texts that the settings file holds.
    return box->isChecked() ? shell::kFlagOn : shell::kFlagOff;
}

} // namespace

ExamSettingsWindow::ExamSettingsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExamSettingsWindow"));
    setWindowTitle(QStringLiteral("考试设置"));
    // 342 × 235 outside, with the usual title bar and borders.
    setFixedSize(336, 201);
    move(50, 50);

    nameCaption = makeCaption(this, u"标签2", QRect(36, 8, 72, 40), QStringLiteral("学员姓名"));
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("编辑框1"));
    nameEdit->setGeometry(120, 16, 112, 24);
    // A stored name or group of any length comes back whole from an unchanged 确定.
    nameEdit->setMaxLength(std::numeric_limits<int>::max());

    groupCaption = makeCaption(this, u"标签1", QRect(36, 40, 72, 40), QStringLiteral("报考车型"));
    groupBox = new QComboBox(this);
    groupBox->setObjectName(QStringLiteral("组合框1"));
    groupBox->setGeometry(120, 49, 168, 22);
    groupBox->setFont(platform::songFont(14));
    // Editable, so that a stored group that is none of the five is shown and saved as it is.
    groupBox->setEditable(true);
    // NoInsert keeps typed text out of the item list, while currentText still returns it for
    // saving.
    groupBox->setInsertPolicy(QComboBox::NoInsert);
    groupBox->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    groupBox->addItems({shell::kDefaultLicenceClassGroup, QStringLiteral("A1、A3、B1"),
                        QStringLiteral("A2、B2"), QStringLiteral("M"), QStringLiteral("D、E、F")});

    runningScoreBox =
        makeFlagBox(this, u"选择框1", QRect(36, 72, 144, 40), QStringLiteral("显示即时得分"));
    feedbackBox =
        makeFlagBox(this, u"选择框2", QRect(36, 104, 160, 40), QStringLiteral("即时显示答案对错"));

    confirmButton = new QPushButton(QStringLiteral("确定"), this);
    confirmButton->setObjectName(QStringLiteral("按钮1"));
    confirmButton->setGeometry(108, 152, 120, 24);
    connect(confirmButton, &QPushButton::clicked, this, &ExamSettingsWindow::SaveExamSettings);

    LoadExamSettings();
}

void ExamSettingsWindow::LoadExamSettings()
{
    const QString group = shell::readSetting(shell::kKeyLicenceClassGroup);
    // findText gives −1 for a group that is not listed, which clears the selection. setEditText
    // must come after the index change, because changing the index rewrites the edit text; the
    // stored text is then shown either way.
    groupBox->setCurrentIndex(groupBox->findText(group));
    groupBox->setEditText(group);
    runningScoreBox->setChecked(shell::settingIsOn(shell::kKeyShowRunningScore));
    feedbackBox->setChecked(shell::settingIsOn(shell::kKeyShowAnswerFeedback));
    nameEdit->setText(shell::readSetting(shell::kKeyLastStudent));
}

void ExamSettingsWindow::SaveExamSettings()
{
    // Line breaks are removed before the GBK check, so the text checked is exactly the text
    // stored.
    const QString name = withoutLineBreaks(nameEdit->text());
    const QString group = withoutLineBreaks(groupBox->currentText());
    // The file holds GBK text: a character it cannot hold would be dropped, and the name
    // stored would differ from the one used for this run's records.
    for (const auto& [caption, text] : {std::pair{QStringLiteral("学员姓名"), name},
                                        std::pair{QStringLiteral("报考车型"), group}}) {
        // A null result means every character fits. Otherwise the first offending character is
        // named, nothing is written, and the dialog stays open for correction.
        if (const QString bad = platform::gbk::firstUnencodable(text); !bad.isNull()) {
            platform::ShowMessageBox(
                QStringLiteral("%1里的“%2”无法保存：设置文件只能存放GBK字符。\r\n请改掉这个字符后再按确定。")
                    .arg(caption, bad),
                platform::BoxButtons::Ok, platform::BoxIcon::Information);
            return;
        }
    }
    QString why;
    // All four keys go in one call, and why receives the reason when the file cannot be written.
    if (!shell::writeSettings({{shell::kKeyLicenceClassGroup, group},
                               {shell::kKeyLastStudent, name},
                               {shell::kKeyShowRunningScore, flagText(runningScoreBox)},
                               {shell::kKeyShowAnswerFeedback, flagText(feedbackBox)}},
                              &why))
        platform::ShowMessageBox(QStringLiteral("设置没有保存：设置文件“%1”无法写入（%2）。\r\n"
                                                "学员姓名只在这次运行中有效。")
                                     .arg(shell::settingsFilePath(), why),
                                 platform::BoxButtons::Ok, platform::BoxIcon::Information);
    // This runs even after a failed write, so the name entered still applies to this run.
    shell::quizState().StudentName = name;
    accept();
}

void OpenExamSettingsWindow()
{
    // The dialog has no parent, so move(50, 50) places it relative to the screen.
    ExamSettingsWindow window;
    window.exec();
}

} // namespace exam
