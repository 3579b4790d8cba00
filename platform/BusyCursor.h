#pragma once

#include <QApplication>

namespace platform {

// Shows the busy cursor over every window of the program while it lives, so a long piece of
// work never looks like a frozen window. Nested ones nest. A message box shown meanwhile has
// the normal cursor; work that ends in a message ends the busy cursor first.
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
