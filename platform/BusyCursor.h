#pragma once

#include <QApplication>

namespace platform {

// Shows the busy cursor over every window of the program while it lives, so a long piece of
// work never looks like a frozen window. Nested ones nest. End it before a message box is
// shown, so the box gets the normal cursor.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { end(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void end()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

} // namespace platform
