/*
 * Routes ShowOpenFileDialog through one replaceable chooser kept in a function-local static, by
 * default a Qt file dialog; installFileChooser swaps it and returns the previous one.
 */
#include "FileDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

class QtFileChooser : public FileChooser
{
public:
    QString chooseFileToOpen(const QString& filter) override
    {
        const qsizetype bar = filter.indexOf(u'|');
        const QString label = bar < 0 ? filter : filter.left(bar);
        // "Images|*.jpg" gives the Qt filter "Images (*.jpg)"; text without a bar serves as both
        // parts, so "*.jpg" gives "*.jpg (*.jpg)".
        const QString pattern = bar < 0 ? filter : filter.mid(bar + 1);
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            label + QStringLiteral(" (") + pattern + u')');
    }
};

std::unique_ptr<FileChooser>& current()
{
    static std::unique_ptr<FileChooser> chooser = std::make_unique<QtFileChooser>();
    return chooser;
}

} // namespace

QString ShowOpenFileDialog(const QString& filter)
{
    return current()->chooseFileToOpen(filter);
}

std::unique_ptr<FileChooser> installFileChooser(std::unique_ptr<FileChooser> chooser)
{
    std::unique_ptr<FileChooser> previous = std::move(current());
    // A null chooser restores the Qt dialog, so current() never holds null.
    current() = chooser ? std::move(chooser) : std::make_unique<QtFileChooser>();
    return previous;
}

} // namespace platform
