#pragma once

#include <QPointer>
#include <QWidget>

namespace shell {

// Shows a window that stays open beside the main window, one of each kind at a time: while
// `open` still points at one, that window is brought to the front; otherwise a new one is
// created, shown, and deleted again when it closes. Returns true when an open window was
// brought forward, so the caller can bring its contents up to date.
template <typename Window> bool showWindowBeside(QPointer<Window>& open)
{
    if (open) {
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return true;
    }
    open = new Window;
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
    return false;
}

} // namespace shell
