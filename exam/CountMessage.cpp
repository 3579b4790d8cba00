/*
 * Builds the count sentence from a total, a middle piece and two per-type counts, and shows it in
 * a plain message box. The total is passed on its own, so it need not equal choice plus
 * true-false.
 */
#include "CountMessage.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"

namespace exam {

QString countMessage(int total, const QString& middle, int choice, int trueFalse)
{
    using platform::NumberToText;
    return QStringLiteral("共有") + NumberToText(qint64{total}) + middle + NumberToText(qint64{choice})
           + QStringLiteral("道，判断题") + NumberToText(qint64{trueFalse}) + QStringLiteral("道。");
}

void ShowCountMessage(int total, const QString& middle, int choice, int trueFalse)
{
    platform::ShowMessageBox(countMessage(total, middle, choice, trueFalse));
}

} // namespace exam
