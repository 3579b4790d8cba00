#pragma once

#include "RecordSet.h"

#include <QHash>

namespace platform {

// Where each value of a column first stands in the rows a record set has open: one walk over
// the set, after which finding the rows of a value costs nothing per row. Rows without a
// value (NULL) are left out; a value held by several rows maps to the first of them in
// table order. The walk leaves the set past its last row; an empty set stays where it was
// opened, before its first.
QHash<qint32, int> firstRowOfEachInteger(RecordSet& rs, const QString& column);
QHash<QString, int> firstRowOfEachText(RecordSet& rs, const QString& column);

} // namespace platform
