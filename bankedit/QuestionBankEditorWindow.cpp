/*
 * Builds the fixed-size 题库设置 window from designed positions and names, wires each button to a
 * routine in the editing, browsing and check files, and intercepts Enter in 问题框 and clicks on the
 * picture. The constructor builds the controls, binds events, attaches records to the main
 * window's connection when there is one, and then opens the whole bank on its first question.
 * openWholeBank and openBankWhere record how the set was opened in openSet_. reopenAt uses that
 * record to open the same set again after a failed write. setComboText and comboText are the only
 * way routines read and set combo boxes, and they keep odd stored texts intact.
 */
#include "QuestionBankEditorWindow.h"

#include "shell/WindowBeside.h"

#include "BankChecks.h"
#include "EditorBrowsing.h"
#include "PastedQuestion.h"
#include "QuestionEditing.h"
#include "QuestionTextBox.h"
#include "WrappingButton.h"

#include "platform/GbkText.h"
#include "platform/PictureBox.h"
#include "shell/BankValues.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace bankedit {
namespace {

// The one table the editor opens, whether whole or filtered.
const QString kTable = QStringLiteral("题库");

// A one-line box takes a whole stored text: its default limit of 32,767 characters would cut a
// longer one, and an unchanged 修改 would then store it shortened.
QLineEdit* unlimited(QLineEdit* edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

// Gives a new widget its designed name and geometry and returns it with its own type, so the calls
// can nest.
template <typename Widget> Widget* place(Widget* widget, const char16_t* name, QRect geometry)
{
    widget->setObjectName(QString::fromUtf16(name));
    widget->setGeometry(geometry);
    return widget;
}

void addLabel(QWidget* parent, const char16_t* name, QRect geometry, const char16_t* caption)
{
    place(new QLabel(QString::fromUtf16(caption), parent), name, geometry);
}

// Editable, like the combo boxes the window is designed with: a stored value that is none of
// the items (an odd 正确答案, an empty 章节) is shown and written back as it is.
QComboBox* makeComboBox(QWidget* parent, const char16_t* name, QRect geometry,
                        const QStringList& items)
{
    auto* box = place(new QComboBox(parent), name, geometry);
    box->setEditable(true);
    // NoInsert keeps a typed or loaded text out of the item list, so the list stays the designed
    // items.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The combo box's line edit gets the same unlimited length as the plain boxes.
    unlimited(box->lineEdit());
    box->addItems(items);
    // A text longer than the box shows its start, which names it, not its end.
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [box] { box->lineEdit()->setCursorPosition(0); });
    return box;
}

QPushButton* makeButton(QWidget* parent, const char16_t* name, QRect geometry,
                        const char16_t* caption)
{
    return place(new QPushButton(QString::fromUtf16(caption), parent), name, geometry);
}

} // namespace

QuestionBankEditorWindow::QuestionBankEditorWindow()
{
    setObjectName(QStringLiteral("QuestionBankEditorWindow"));
    setWindowTitle(QStringLiteral("题库设置"));
    // 770 × 542 outside, with the usual title bar and borders.
    setFixedSize(764, 508);
    move(50, 50);
    buildControls();
    bindEvents();
    // Without a main window, records has no database, and 添加, 修改, 删除, 全删 and 自动编号 then return at
    // once.
    if (shell::MainWindow* main = shell::mainWindow())
        records.AttachRecordSet(&main->databaseConnection);
    OpenQuestionEditor(*this);
}

void QuestionBankEditorWindow::buildControls()
{
    addLabel(this, u"车型", QRect(41, 16, 40, 24), u"车型");
    categoryBox = makeComboBox(this, u"车型框", QRect(80, 16, 80, 20), shell::vehicleCategories());
    categoryBox->setCurrentIndex(0);
    addLabel(this, u"标签6", QRect(197, 16, 27, 24), u"编号");
    numberEdit = place(unlimited(new QLineEdit(this)), u"编辑框7", QRect(234, 16, 38, 20));
    addLabel(this, u"标签4", QRect(284, 16, 27, 24), u"章节");
    // The extra empty item lets a question with an empty 章节 match an item. Index -1 starts the box
    // with nothing selected.
    chapterBox = makeComboBox(this, u"章节框", QRect(321, 16, 96, 20),
                              shell::chapterTitles() + QStringList{QString()});
    chapterBox->setCurrentIndex(-1);
    addLabel(this, u"标签5", QRect(427, 16, 27, 24), u"题型");
    typeBox = makeComboBox(this, u"题型框", QRect(464, 16, 48, 20),
                           {QStringLiteral("选择"), QStringLiteral("判断")});
    typeBox->setCurrentIndex(0);
    previousButton = makeButton(this, u"按钮4", QRect(520, 14, 56, 24), u"上一题");
    nextButton = makeButton(this, u"按钮5", QRect(576, 14, 56, 24), u"下一题");
    goToButton = makeButton(this, u"按钮6", QRect(640, 14, 40, 24), u"移到:");
    ordinalEdit = place(unlimited(new QLineEdit(this)), u"指定", QRect(680, 16, 48, 20));

    addLabel(this, u"标签2", QRect(40, 64, 56, 32), u"问题");
    questionEdit = place(new QuestionTextBox(this), u"问题框", QRect(104, 48, 624, 64));
    // These arrays run in parallel: index i is answer A + i, its label, its box name and its top
    // edge.
    const std::array<const char16_t*, 4> letterLabels = {u"标签3", u"标签8", u"标签9", u"标签7"};
    const std::array<const char16_t*, 4> letters = {u"A", u"B", u"C", u"D"};
    const std::array<const char16_t*, 4> answerNames = {u"A框", u"B框", u"C框", u"D框"};
    const std::array<int, 4> tops = {120, 162, 204, 248};
    for (int i = 0; i < 4; ++i) {
        addLabel(this, letterLabels[i], QRect(48, tops[i], 24, 32), letters[i]);
        answerEdits[i] =
            place(unlimited(new QLineEdit(this)), answerNames[i], QRect(104, tops[i], 624, 32));
    }

    pictureBox = place(new platform::PictureBox(this), u"图片框1", QRect(104, 296, 400, 144));
    // When this box is checked, the picture on show belongs to 题内图; otherwise it belongs to 图片.
    pictureInQuestionBox = place(new QCheckBox(QStringLiteral("图片包含在题目中"), this),
                                 u"选择框1", QRect(97, 448, 152, 24));
    addLabel(this, u"标签10", QRect(602, 295, 40, 24), u"答案");
    correctAnswerBox =
        makeComboBox(this, u"答案框", QRect(648, 296, 72, 20),
                     {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                      QStringLiteral("D"), QStringLiteral("正确"), QStringLiteral("错误")});
    correctAnswerBox->setCurrentIndex(0);

    duplicatesButton = makeButton(this, u"按钮8", QRect(544, 328, 56, 48), u"检查重复");
    countButton = place(new WrappingButton(QStringLiteral("检查各类题数"), this), u"按钮9",
                        QRect(544, 376, 56, 48));
    // Neither radio button is checked at first, and the count button then counts by 章节.
    byCategoryButton =
        place(new QRadioButton(QStringLiteral("车型"), this), u"单选框1", QRect(552, 432, 48, 16));
    byChapterButton =
        place(new QRadioButton(QStringLiteral("题类"), this), u"单选框2", QRect(552, 456, 48, 16));
    addButton = makeButton(this, u"按钮1", QRect(624, 333, 104, 24), u"添加");
    modifyButton = makeButton(this, u"按钮2", QRect(624, 363, 104, 24), u"修改");
    deleteButton = makeButton(this, u"按钮3", QRect(624, 393, 104, 24), u"删除");
    deleteAllButton = makeButton(this, u"按钮10", QRect(624, 423, 104, 24), u"全删");
    renumberButton = makeButton(this, u"按钮7", QRect(624, 456, 104, 24), u"自动编号");
}

void QuestionBankEditorWindow::bindEvents()
{
    using Self = QuestionBankEditorWindow;
    // Each button's clicked signal calls its routine on this window, with the connection tied to
    // the window's lifetime.
    const auto bind = [this](QPushButton* button, void (*routine)(Self&)) {
        connect(button, &QPushButton::clicked, this, [this, routine] { routine(*this); });
    };
    bind(previousButton, EditorPreviousQuestion);
    bind(nextButton, EditorNextQuestion);
    bind(goToButton, EditorGoToOrdinal);
    bind(addButton, AddQuestion);
    bind(modifyButton, ModifyQuestion);
    bind(deleteButton, DeleteQuestion);
    bind(deleteAllButton, DeleteAllQuestions);
    bind(duplicatesButton, CheckDuplicateQuestions);
    bind(countButton, CountQuestionsByCategory);
    bind(renumberButton, RenumberQuestions);
    // A choice from the list, not a text written by loading a record: the loaded answers
    // stay in place.
    connect(typeBox, &QComboBox::activated, this, [this] { QuestionTypeChanged(*this); });
    // The window filters both widgets' events: Enter in 问题框 and a press on the picture.
    questionEdit->installEventFilter(this);
    pictureBox->installEventFilter(this);
}

bool QuestionBankEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt::Key_Return is the main Enter key and Qt::Key_Enter the keypad one, so both split the
    // text.
    if (watched == questionEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SplitPastedQuestion(*this);
            return true; // the split text stays as it is, without a line break after it
        }
    }
    // A press of any mouse button opens the file picker. Returning true keeps the press from
    // reaching the picture box.
    if (watched == pictureBox && event->type() == QEvent::MouseButtonPress) {
        PickQuestionPicture(*this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuestionBankEditorWindow::openWholeBank()
{
    // An empty openSet_ makes reopenAt open the whole table again.
    openSet_ = {};
    records.OpenTable(kTable);
}

void QuestionBankEditorWindow::openBankWhere(const QString& column, const QString& value)
{
    openSet_ = {column, value};
    records.OpenTableWhere(kTable, column, value);
}

// Example: AddQuestion passes the position it had before AddRecord, so after a rollback the cursor
// stands where the user left it.
void QuestionBankEditorWindow::reopenAt(int position)
{
    if (openSet_.column.isEmpty())
        records.OpenTable(kTable);
    else
        records.OpenTableWhere(kTable, openSet_.column, openSet_.value);
    records.MoveToPosition(position);
}

QString QuestionBankEditorWindow::questionText() const
{
    return questionEdit->text();
}

void QuestionBankEditorWindow::setQuestionText(const QString& text)
{
    questionEdit->setText(text);
}

QString QuestionBankEditorWindow::comboText(const QComboBox* box)
{
    return box->currentText();
}

void QuestionBankEditorWindow::setComboText(QComboBox* box, const QString& text)
{
    // The match is exact and case-sensitive, so "a" does not select the item "A".
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    // When nothing matches, index -1 leaves the edit line empty, so the text is written into it
    // directly. The text is also rewritten whenever the selected item's text differs from it.
    if (index < 0 || box->currentText() != text)
        box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);
}

void QuestionBankEditorWindow::stepOrdinal(int delta)
{
    // 指定 is widened to 64 bits, so a delta added at the limit of qint32 cannot overflow. Example:
    // "5" with delta 1 becomes "6".
    const qint64 value = qint64{platform::TextToInteger(ordinalEdit->text())} + delta;
    ordinalEdit->setText(platform::NumberToText(value));
}

void OpenQuestionEditorWindow()
{
    // The static QPointer keeps the one editor window across calls and turns null once that window
    // is deleted.
    static QPointer<QuestionBankEditorWindow> open;
    shell::showWindowBeside(open);
}

} // namespace bankedit
