#pragma once

#include <functional>

namespace shell {

class MainWindow;

// Runs the program: sets up the quiz state, creates and shows the main window, lets the
// caller connect the window's controls to their handlers, and runs the event loop until
// the window closes. Returns the exit code, 0. A QApplication must exist.
int ProgramStart(const std::function<void(MainWindow&)>& bindHandlers);

} // namespace shell
