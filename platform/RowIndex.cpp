#include "RowIndex.h"

namespace platform {
namespace {

template <typename Key>
void addFirst(QHash<Key, int>& rows, const Key& key, int row)
{
    if (!rows.contains(key))
        rows.insert(key, row);
}

} // namespace

QHash<qint32, int> firstRowOfEachInteger(RecordSet& rs, const QString& column)
{
    QHash<qint32, int> rows;
    const int n = rs.RecordCount();
    rows.reserve(n);
    rs.MoveFirst();
    for (int i = 0; i < n; ++i, rs.MoveNext())
        if (!rs.isNull(column))
            addFirst(rows, rs.ReadIntegerField(column), i);
    return rows;
}

QHash<QString, int> firstRowOfEachText(RecordSet& rs, const QString& column)
{
    QHash<QString, int> rows;
    const int n = rs.RecordCount();
    rows.reserve(n);
    rs.MoveFirst();
    for (int i = 0; i < n; ++i, rs.MoveNext())
        if (!rs.isNull(column))
            addFirst(rows, rs.ReadTextField(column), i);
    return rows;
}

} // namespace platform
