#pragma once

#include <QString>
#include <QVector>

#include <memory>

namespace platform {

// The kinds of box the program shows. None has a title of its own.
enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Information };
enum class BoxAnswer { Ok, Yes, No };

// Every message box goes through the installed shower, so a test can answer the boxes and
// read what they said instead of blocking on a modal dialog.
class MessageBoxShower
{
public:
    virtual ~MessageBoxShower() = default;
    virtual BoxAnswer show(const QString& text, BoxButtons buttons, BoxIcon icon) = 0;
};

BoxAnswer ShowMessageBox(const QString& text, BoxButtons buttons = BoxButtons::Ok,
                         BoxIcon icon = BoxIcon::None);
// Installs a shower (nullptr restores the Qt one) and returns the previous one.
std::unique_ptr<MessageBoxShower> installMessageBoxShower(std::unique_ptr<MessageBoxShower> shower);

// A shower for tests: records every box and answers Yes/No from a queue (Yes when empty).
class ScriptedMessageBoxes : public MessageBoxShower
{
public:
    struct Shown
    {
        QString text;
        BoxButtons buttons;
        BoxIcon icon;
    };
    BoxAnswer show(const QString& text, BoxButtons buttons, BoxIcon icon) override;

    QVector<Shown> shown;
    QVector<BoxAnswer> answers;
};

} // namespace platform
