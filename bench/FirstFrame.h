#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>

// For the start-up probes: once the first window has been painted, says "painted" on
// standard output and ends the event loop. The word goes out after the whole paint pass, so
// the time until it arrives covers the first complete frame: drawn into the window's backing
// store and, on a real display, flushed to the screen (the offscreen platform shows nothing).
class FirstFrameReporter : public QObject
{
public:
    FirstFrameReporter() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            reported_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool reported_ = false;
};
