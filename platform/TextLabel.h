#pragma once

#include <QLabel>

namespace platform {

// A transparent label for running text. It wraps long lines and breaks at "\n", and sets
// its lines a quarter of the font size apart, which the Song face needs to keep Chinese
// lines from touching.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
