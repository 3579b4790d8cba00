/*
 * Maps each distinct non-NULL value of a column to the 0-based position of the first row holding
 * it, in one pass over the record set. The two public functions differ only in the field reader
 * they hand the template.
 */
#include "RowIndex.h"

namespace platform {
namespace {

template <typename Key, typename Read>
QHash<Key, int> firstRowOfEach(RecordSet& rs, const QString& column, Read read)
{
    QHash<Key, int> rows;
    const int n = rs.RecordCount();
    rows.reserve(n);
    rs.MoveFirst();
    // The counter and cursor advance together, so i is always the current row's position; the row
    // count is read once, before the walk.
    for (int i = 0; i < n; ++i, rs.MoveNext()) {
        if (rs.isNull(column))
            continue;
        const Key key = read(column);
        if (!rows.contains(key)) // a later row with the same value is left out
            rows.insert(key, i);
    }
    return rows;
}

} // namespace

QHash<qint32, int> firstRowOfEachInteger(RecordSet& rs, const QString& column)
{
    return firstRowOfEach<qint32>(rs, column, [&rs](const QString& c) { return rs.ReadIntegerField(c); });
}

QHash<QString, int> firstRowOfEachText(RecordSet& rs, const QString& column)
{
    return firstRowOfEach<QString>(rs, column, [&rs](const QString& c) { return rs.ReadTextField(c); });
}

} // namespace platform
