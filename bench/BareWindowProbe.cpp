// The yardstick of start-up: a plain Qt program that shows a window of the same size with
// the same widgets, captions and faces as the main window, read from the description that
// StartupBench.cpp writes, and nothing else: no settings, no database, no pictures, no
// translations. It ends after the first painted frame (see FirstFrame.h).
#include "FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVector>

#include <memory>

namespace {

// One line per widget, parents first: kind, parent's line (-1 for the window), x, y, width,
// height, shown (0 or 1), caption, font family, pixel size and bold (0 or 1), separated by
// tabs.
QWidget* makeWidget(const QString& kind, const QString& caption, QWidget* parent)
{
    if (kind == QLatin1String("button"))
        return new QPushButton(caption, parent);
    if (kind == QLatin1String("toolbutton")) {
        auto* button = new QToolButton(parent);
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        return button;
    }
    if (kind == QLatin1String("label"))
        return new QLabel(caption, parent);
    if (kind == QLatin1String("frame")) {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    }
    return new QWidget(parent);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);

    FirstFrameReporter reporter;
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Velomark"));
    window->setFixedSize(812, 528);
    QVector<QWidget*> made;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() < 11)
            return 2;
        const int parent = f[1].toInt();
        QWidget* widget = makeWidget(f[0], f[7], parent >= 0 ? made.value(parent) : window.get());
        widget->setGeometry(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
        QFont font(f[8]);
        if (f[9].toInt() > 0)
            font.setPixelSize(f[9].toInt());
        font.setBold(f[10] == QLatin1String("1"));
        widget->setFont(font);
        widget->setVisible(f[6] == QLatin1String("1"));
        made << widget;
    }
    window->show();
    return QApplication::exec();
}
