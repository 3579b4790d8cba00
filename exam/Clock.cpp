/*
 * Keeps the quiz clock as text in two labels: minutes with a trailing colon, and seconds. On each
 * tick it parses them back to integers and writes the next value.
 */
#include "Clock.h"

#include "QuizAccess.h"

#include "platform/GbkText.h"

namespace exam {

QString twoDigits(int n)
{
    return (QStringLiteral("0") + platform::NumberToText(qint64{n})).right(2);
}

void OnClockTick()
{
    shell::MainWindow& w = window();
    const int seconds = platform::TextToInteger(w.secondLabel->text());
    // The colon is removed before parsing, so "45:" reads as 45.
    const int minutes = platform::TextToInteger(w.minuteLabel->text().remove(u':'));
    if (quiz().PracticeMode == 0) {
        // At 00 seconds the minutes drop by one and the seconds wrap to 59. The minutes never go
        // below 00.
        if (seconds == 0) {
            w.secondLabel->setText(twoDigits(59));
            w.minuteLabel->setText(minutes >= 1 ? twoDigits(minutes - 1) + u':'
                                                : QStringLiteral("00:"));
        } else {
            w.secondLabel->setText(twoDigits(seconds - 1));
        }
    } else if (seconds == 59) {
        w.secondLabel->setText(QStringLiteral("00"));
        w.minuteLabel->setText(twoDigits(minutes + 1) + u':');
    } else {
        w.secondLabel->setText(twoDigits(seconds + 1));
    }
    // Counting up from 99:59 gives "00:" and "00", because twoDigits(100) is "00". So this same
    // check also stops practice.
    if (w.minuteLabel->text() == QStringLiteral("00:") && w.secondLabel->text() == QStringLiteral("00"))
        shell::setTimerInterval(*w.clock, 0);
}

} // namespace exam
