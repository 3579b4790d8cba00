#pragma once

namespace shell {
class MainWindow;
}

namespace exam {

// Connects the main window's menu, quiz buttons and clock to their handlers.
void BindQuizHandlers(shell::MainWindow& window);

} // namespace exam
