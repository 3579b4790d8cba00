#pragma once

#include <QPushButton>

// A push button whose caption breaks onto further lines when it is wider than the button,
// instead of being cut at both ends.
namespace bankedit {

class WrappingButton : public QPushButton
{
    Q_OBJECT
  public:
    WrappingButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bankedit
