#pragma once

#include <QString>

#include <memory>

namespace platform {

// The open-a-file dialog. Like message boxes it goes through an installable chooser, so a
// test can pick the file without a modal dialog.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen path, or the empty text when the dialog was cancelled. The filter is
    // "label|pattern", as in "*.jpg|*.jpg".
    virtual QString chooseFileToOpen(const QString& filter) = 0;
};

QString ShowOpenFileDialog(const QString& filter);
std::unique_ptr<FileChooser> installFileChooser(std::unique_ptr<FileChooser> chooser);

} // namespace platform
