#pragma once

#include <QString>
#include <QVector>

namespace exam {

// How a licence-class group's paper is drawn: the running totals the paper reaches after
// chapters 1 to 7, and the special category that fills it up to 100, if any.
struct ChapterQuota
{
    QString group;
    int cumulativeTargets[7];
    QString specialCategory;
};

// The row for a 报考车型 text; any text that is none of the five groups gets the first.
const ChapterQuota& quotaForGroup(const QString& group);

// Draws a paper of 100 distinct questions for the licence-class group in the settings file
// into the two question lists (0-based record positions, each list ascending). When a chapter
// or the special category has too few questions for its quota, says which, leaves both lists
// empty and returns false.
bool ComposeMockExam();

} // namespace exam
