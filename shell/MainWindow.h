#pragma once

#include "StartupFiles.h"
#include "platform/Database.h"
#include "platform/RecordSet.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <future>

namespace platform {
class PictureBox;
class RollUpMenu;
} // namespace platform

namespace shell {

// The start window: the banner, the roll-up menu, the question frame with its labels and
// quiz buttons, and the frame of 100 question-number buttons. It owns the one database
// connection and the shared record set 记录集1 through which the quiz works. Each control
// carries its designed name as objectName.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    platform::PictureBox* banner = nullptr;        // 图片框2
    platform::RollUpMenu* menu = nullptr;          // 卷帘式菜单1
    QFrame* questionFrame = nullptr;               // 外形框1
    QFrame* numberFrame = nullptr;                 // 外形框2
    QLabel* questionLabel = nullptr;               // 问题标签
    platform::PictureBox* inlineSymbol = nullptr;  // 题内图框
    QLabel* answerLabel = nullptr;                 // 答案标签
    platform::PictureBox* picture = nullptr;       // 图片框1
    QLabel* timeCaption = nullptr;                 // 时间标签1
    QLabel* minuteLabel = nullptr;                 // 分标签
    QLabel* secondLabel = nullptr;                 // 秒标签
    QLabel* chooseCaption = nullptr;               // 透明标签4
    std::array<QPushButton*, 4> answerButtons{};   // 答案标签1 … 答案标签4
    QLabel* scoreCaption = nullptr;                // 透明标签3
    QLabel* scoreLabel = nullptr;                  // 得分
    QPushButton* startButton = nullptr;            // 开始
    QPushButton* previousButton = nullptr;         // 上一题
    QPushButton* nextButton = nullptr;             // 下一题
    QPushButton* submitButton = nullptr;           // 交卷
    QPushButton* numberButtonTemplate = nullptr;   // 题号超级按钮
    QTimer* clock = nullptr;                       // 时钟1

    platform::Database databaseConnection;          // 数据库连接1
    platform::RecordSet recordSet;                  // 记录集1

    // Why the database could not be opened at start-up; empty when it is open.
    QString databaseProblem() const { return databaseProblem_; }

protected:
    // Closing the main window ends the program, also when other windows are still open.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void InitMainWindow();

    QString databaseProblem_;
    std::future<StartupFiles> startupFiles_;
};

// The one main window while it exists (the routines of the quiz reach it here).
MainWindow* mainWindow();

// Sets a timer's tick interval in ms; 0 stops it.
void setTimerInterval(QTimer& timer, int interval);

} // namespace shell
