/*
 * Builds the main window's controls at fixed positions, fills the roll-up menu, and then, in
 * InitMainWindow, lays out the question-number buttons and takes over the start-up outcome. The
 * constructor launches the disk work on a worker thread before building the controls.
 * InitMainWindow's get() waits for that work, so building the controls overlaps it. One static
 * pointer records the live window for mainWindow(). Pictures and icons come from raw pixel
 * resources.
 */
#include "MainWindow.h"

#include "QuestionBankFile.h"
#include "QuizState.h"
#include "Settings.h"

#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"
#include "platform/RollUpMenu.h"
#include "platform/TextLabel.h"

#include <QCoreApplication>
#include <QResource>
#include <QIcon>
#include <QPixmap>

namespace shell {
namespace {

MainWindow*& currentMainWindow()
{
    // A function-local static, shared by the constructor, the destructor and mainWindow().
    static MainWindow* window = nullptr;
    return window;
}

// A picture the build rendered to raw premultiplied ARGB32 pixels (resources/CMakeLists.txt),
// used in place without decoding.
QImage resourceImage(const QString& path, QSize size)
{
    const QResource resource(path);
    // The pixels are used only when the resource is uncompressed and holds exactly width × height
    // × 4 bytes. For a 32 × 32 icon that is 4096 bytes; anything else gives a null image instead
    // of reading past the data.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != qint64{size.width()} * size.height() * 4)
        return {};
    // This constructor takes a read-only pointer, so the image refers to the resource's bytes
    // rather than owning a copy.
    return QImage(resource.data(), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
}

QIcon resourceIcon(const QString& name)
{
    // A missing or wrongly sized icon still yields an icon, built from a null pixmap; no error is
    // reported.
    return QIcon(QPixmap::fromImage(resourceImage(QStringLiteral(":/icons/%1.argb").arg(name), QSize(32, 32))));
}


QLabel* makeLabel(QWidget* parent, const char16_t* name, QRect geometry, const QString& caption,
                  int fontPixels)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf16(name));
    label->setGeometry(geometry);
    label->setFont(platform::songFont(fontPixels));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* makeTextLabel(QWidget* parent, const char16_t* name, QRect geometry)
{
    auto* label = new platform::TextLabel(parent);
    label->setObjectName(QString::fromUtf16(name));
    label->setGeometry(geometry);
    label->setFont(platform::songFont(16));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char16_t* name, QRect geometry,
                        const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf16(name));
    button->setGeometry(geometry);
    return button;
}

QFrame* makeFrame(QWidget* parent, const char16_t* name, QRect geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromUtf16(name));
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

MainWindow* mainWindow()
{
    return currentMainWindow();
}

void setTimerInterval(QTimer& timer, int interval)
{
    // Zero or a negative interval stops the timer. A positive one starts the timer with that
    // period, restarting it if it was running.
    if (interval <= 0) {
        timer.stop();
        return;
    }
    timer.start(interval);
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    // Registered before anything is built, so mainWindow() already finds this window while its
    // controls are made and initialised.
    currentMainWindow() = this;
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Velomark"));
    setWindowIcon(resourceIcon(QStringLiteral("velomark")));
    // 818 × 562 outside, with the usual title bar and borders.
    setFixedSize(812, 528);
    move(50, 50);
    // The files are written where missing, the bank opened and the settings read while the
    // window is built, so waiting for the disk overlaps that work. The worker opens a
    // connection of its own, which InitMainWindow takes over with the rest of the outcome:
    // nothing reaches databaseConnection meanwhile.
    startupFiles_ = std::async(std::launch::async, prepareStartupFiles, settingsFilePath(),
                               questionBankFilePath());
    // Order matters. buildMenu needs the menu that buildControls creates, and InitMainWindow
    // copies numberButtonTemplate and sets the score labels, so both build steps must run first.
    buildControls();
    buildMenu();
    InitMainWindow();
}

MainWindow::~MainWindow()
{
    // Cleared only when it still points here, so destroying an older window cannot unregister a
    // newer one.
    if (currentMainWindow() == this)
        currentMainWindow() = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // After QWidget's own handling, quit() ends the event loop that ProgramStart runs with exec().
    QCoreApplication::quit();
}

void MainWindow::buildControls()
{
    banner = new platform::PictureBox(this);
    banner->setObjectName(QStringLiteral("图片框2"));
    banner->setGeometry(1, 0, 810, 56);
    // The banner needs 810 × 56 × 4 = 181440 bytes in its resource; any other size gives it a null
    // picture.
    banner->setPicture(resourceImage(QStringLiteral(":/banner.argb"), QSize(810, 56)));

    menu = new platform::RollUpMenu(this);
    menu->setObjectName(QStringLiteral("卷帘式菜单1"));
    menu->setGeometry(3, 56, 118, 460);

    questionFrame = makeFrame(this, u"外形框1", QRect(124, 56, 684, 340));
    numberFrame = makeFrame(this, u"外形框2", QRect(124, 400, 684, 116));

    QFrame* f = questionFrame;
    questionLabel = makeTextLabel(f, u"问题标签", QRect(12, 8, 656, 64));
    answerLabel = makeTextLabel(f, u"答案标签", QRect(12, 88, 366, 208));

    inlineSymbol = new platform::PictureBox(f);
    inlineSymbol->setObjectName(QStringLiteral("题内图框"));
    inlineSymbol->setGeometry(244, 24, 26, 26);
    inlineSymbol->hide();

    picture = new platform::PictureBox(f);
    picture->setObjectName(QStringLiteral("图片框1"));
    picture->setGeometry(388, 96, 280, 192);

    timeCaption = makeLabel(f, u"时间标签1", QRect(9, 304, 36, 24), QStringLiteral("时间："), 14);
    minuteLabel = makeLabel(f, u"分标签", QRect(45, 304, 24, 24), QString(), 14);
    secondLabel = makeLabel(f, u"秒标签", QRect(68, 304, 16, 24), QString(), 14);
    chooseCaption = makeLabel(f, u"透明标签4", QRect(92, 305, 72, 24), QStringLiteral("选择答案："), 14);

    static const char16_t* answerNames[] = {u"答案标签1", u"答案标签2", u"答案标签3", u"答案标签4"};
    static const char* answerCaptions[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        // Buttons A to D start at x 170 and sit 38 px apart: A at 170, B at 208, C at 246 and D at
        // 284. Each is 32 wide, which leaves 6 px gaps.
        answerButtons[i] = makeButton(f, answerNames[i], QRect(170 + 38 * i, 304, 32, 24),
                                      QString::fromLatin1(answerCaptions[i]));
        answerButtons[i]->hide();
    }
    scoreCaption = makeLabel(f, u"透明标签3", QRect(328, 305, 36, 24), QStringLiteral("得分："), 14);
    // Clear of its caption "得分:" or "题目:", which is about 35 px wide.
    scoreLabel = makeLabel(f, u"得分", QRect(365, 304, 32, 24), QString(), 14);

    startButton = makeButton(f, u"开始", QRect(416, 304, 56, 24), QStringLiteral("开始考试"));
    previousButton = makeButton(f, u"上一题", QRect(479, 304, 56, 24), QStringLiteral("上一题"));
    nextButton = makeButton(f, u"下一题", QRect(542, 304, 56, 24), QStringLiteral("下一题"));
    submitButton = makeButton(f, u"交卷", QRect(606, 304, 56, 24), QStringLiteral("交卷"));
    for (QPushButton* b : {startButton, previousButton, nextButton, submitButton})
        b->setEnabled(false);

    // Its caption "100" is replaced by "1" in InitMainWindow, where it becomes the first number
    // button.
    numberButtonTemplate = makeButton(numberFrame, u"题号超级按钮", QRect(5, 5, 25, 25),
                                      QStringLiteral("100"));
    numberButtonTemplate->setEnabled(false);

    clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("时钟1"));
}

void MainWindow::buildMenu()
{
    // Fonts are set before any group or item is added, because RollUpMenu applies them only when
    // it creates a header or button.
    menu->setFonts(platform::kaiFont(19, true), platform::songFont(14));
    struct Item
    {
        int group;
        const char16_t* caption;
        const char* icon;
    };
    static const char16_t* groups[] = {u"系统设置", u"进行考试", u"成绩查询", u"帮助"};
    static const Item items[] = {
        {0, u"设置题库", "card-index"},        {0, u"考试设置", "computer-folder"},
        {1, u"模拟考试", "monitor-keyboard"},  {1, u"单项测试", "note-pencil"},
        {1, u"顺序测试", "sheets-arrow"},      {1, u"错题巩固", "eraser"},
        {2, u"所有错题", "page-magnifier"},    {2, u"测试成绩", "chart-glasses"},
        {3, u"联系作者", "person-computer"},
    };
    for (const char16_t* group : groups)
        menu->addGroup(QString::fromUtf16(group));
    for (const Item& item : items)
        menu->addMenuItem(item.group, QString::fromUtf16(item.caption),
                      resourceIcon(QLatin1String(item.icon)));
    menu->setCurrentGroup(1); // the examinations are what a learner comes for
}

void MainWindow::InitMainWindow()
{
    QuizState& quiz = quizState();

    // 1. The question-number buttons: the designed one is number 1, 99 copies follow it
    //    in four rows of 25.
    quiz.QuestionButtons[0] = numberButtonTemplate;
    numberButtonTemplate->setText(QStringLiteral("1"));
    for (int i = 1; i <= 99; ++i) {
        const int n = i + 1;
        QPushButton* first = quiz.QuestionButtons[0];
        auto* copy = new QPushButton(numberFrame);
        copy->setObjectName(QStringLiteral("题号超级按钮%1").arg(n));
        // The copy gets the template's font only when one was set on the template itself;
        // otherwise it inherits from numberFrame, as the template does.
        if (first->testAttribute(Qt::WA_SetFont))
            copy->setFont(first->font());
        copy->resize(first->size());
        copy->setEnabled(first->isEnabled());
        // Column is i mod 25 and row is i div 25. For i = 26 (button 27) that is column 1, row 1.
        // With the template at (5, 5), 25 px wide and tall, and 2 px gaps, it lands at x = 5 + 27
        // = 32, y = 5 + 27 = 32.
        const int column = i - 25 * platform::IntegerDivide(i, 25);
        const int row = platform::IntegerDivide(i, 25);
        copy->move(first->x() + (first->width() + 2) * column,
                   first->y() + (first->height() + 2) * row);
        copy->setText(platform::NumberToText(qint64{n}));
        copy->show();
        // Index i holds button number i + 1, so the array runs from number 1 at index 0 to number
        // 100 at index 99.
        quiz.QuestionButtons[static_cast<size_t>(i)] = copy;
    }

    // 2. to 4. The settings file and the database file, each written where it was missing,
    //    and the connection, opened while the window was built; no table is opened yet.
    StartupFiles files = startupFiles_.get();
    // get() blocks until the worker finishes and rethrows anything the worker threw. It can be
    // called only once, and the connection then moves into the window.
    databaseConnection = std::move(files.database);
    const QString bankPath = questionBankFilePath();
    QStringList problems;
    if (!files.settingsNotWritten.isEmpty())
        problems << QStringLiteral("设置文件“%1”无法创建（%2），这次运行使用默认设置。")
                        .arg(settingsFilePath(), files.settingsNotWritten);
    if (!files.bankNotWritten.isEmpty()) {
        databaseProblem_ = QStringLiteral("无法写入：") + files.bankNotWritten;
        problems << QStringLiteral("题库文件“%1”不存在，也无法写入（%2）。\r\n"
                                   "在它能写入之前，考试和练习里没有题目。")
                        .arg(bankPath, files.bankNotWritten);
    }
    // When both the write and the open failed, databaseProblem_ keeps the open's reason, because
    // it is assigned second.
    if (!files.bankNotOpened.isEmpty()) {
        databaseProblem_ = files.bankNotOpened;
        problems << QStringLiteral("题库文件“%1”无法打开：%2。\r\n"
                                   "这个文件不会被改动；在它能打开之前，考试和练习里没有题目。")
                        .arg(bankPath, databaseProblem_);
    }
    // Attached only after the move, so the record set refers to the window's own
    // databaseConnection. It is attached even when the bank could not be opened.
    recordSet.AttachRecordSet(&databaseConnection);
    // One box lists every problem, with a blank line between them, before the window itself is
    // shown.
    if (!problems.isEmpty())
        platform::ShowMessageBox(problems.join(QStringLiteral("\r\n\r\n")),
                                 platform::BoxButtons::Ok, platform::BoxIcon::Information);

    // 5. The running-score labels follow 显示即时得分, read at start-up only.
    scoreCaption->setVisible(files.showRunningScore);
    scoreLabel->setVisible(files.showRunningScore);

    // 6. The student name.
    quiz.StudentName = files.studentName;
}

} // namespace shell
