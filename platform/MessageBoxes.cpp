/*
 * Every message box goes through one process-wide shower held in a function-local static, which
 * starts as the Qt implementation. ShowMessageBox forwards to whatever shower is installed, and
 * installMessageBoxShower swaps it, handing back the old one so a test can restore it afterwards.
 * ScriptedMessageBoxes records each box it is asked for and replies from its answer queue without
 * showing anything.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

class QtMessageBoxes : public MessageBoxShower
{
public:
    BoxAnswer show(const QString& text, BoxButtons buttons, BoxIcon icon) override
    {
        // The box is parented to the active window, or has no parent when none is active. CR LF
        // pairs in the text become plain LF before the text is shown.
        QMessageBox box(icon == BoxIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                        QApplication::applicationDisplayName(),
                        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                        buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                        QApplication::activeWindow());
        // A box shown in the middle of long work (under a BusyCursor) still gets the
        // normal cursor while it waits for its answer.
        const bool busy = QApplication::overrideCursor() != nullptr;
        // Pushing an arrow cursor onto Qt's override stack and popping it after exec() leaves the
        // busy cursor in place once the box closes.
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int pressed = box.exec();
        if (busy)
            QApplication::restoreOverrideCursor();
        // An Ok box reports Ok however it was closed; in a Yes/No box, anything other than
        // pressing Yes counts as No.
        if (buttons == BoxButtons::Ok)
            return BoxAnswer::Ok;
        return pressed == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    }
};

std::unique_ptr<MessageBoxShower>& current()
{
    static std::unique_ptr<MessageBoxShower> shower = std::make_unique<QtMessageBoxes>();
    return shower;
}

} // namespace

BoxAnswer ShowMessageBox(const QString& text, BoxButtons buttons, BoxIcon icon)
{
    return current()->show(text, buttons, icon);
}

std::unique_ptr<MessageBoxShower> installMessageBoxShower(std::unique_ptr<MessageBoxShower> shower)
{
    // Moving out of current() leaves the static empty until the next line fills it, so no box may
    // be shown in between.
    std::unique_ptr<MessageBoxShower> previous = std::move(current());
    current() = shower ? std::move(shower) : std::make_unique<QtMessageBoxes>();
    return previous;
}

BoxAnswer ScriptedMessageBoxes::show(const QString& text, BoxButtons buttons, BoxIcon icon)
{
    // The box is recorded before it is answered, so shown also lists the boxes whose answer came
    // from an empty queue.
    shown.push_back({text, buttons, icon});
    if (buttons == BoxButtons::Ok)
        return BoxAnswer::Ok;
    return answers.isEmpty() ? BoxAnswer::Yes : answers.takeFirst();
}

} // namespace platform
