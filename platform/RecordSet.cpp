#include "RecordSet.h"

#include "Database.h"

#include <QRegularExpression>

#include <algorithm>

#include <sqlite3.h>

namespace platform {
namespace {

// Any double quote inside the name is doubled, so a"b becomes "a""b" and the name cannot close the
// identifier early.
QString quoted(const QString& name)
{
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// SQL NULL and unknown storage types give an invalid QVariant, which every reader treats as no
// value. Text is decoded from UTF-8 using its byte count rather than a terminator.
QVariant columnValue(sqlite3_stmt* stmt, int index)
{
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, index);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                                 sqlite3_column_bytes(stmt, index));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)),
                          sqlite3_column_bytes(stmt, index));
    default:
        return {};
    }
}

// The binding follows the variant's type: an invalid variant binds NULL, int and long long bind a
// 64-bit integer, and a byte array binds a blob. Anything else, doubles included, is bound as its
// UTF-8 text. SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because the local
// arrays die when this function returns.
bool bind(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    case QMetaType::Int:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(stmt, index, bytes.constData(),
                                   static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT)
               == SQLITE_OK;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, text.constData(),
                                   static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8)
               == SQLITE_OK;
    }
    }
}

} // namespace

void RecordSet::AttachRecordSet(Database* db)
{
    db_ = db;
    reset();
}

// Position -1 together with an empty rowid list means no row is current. generation_ is left as it
// is, because open sets it again.
void RecordSet::reset()
{
    table_.clear();
    columns_.clear();
    rowids_.clear();
    cache_.clear();
    hotColumns_.clear();
    position_ = -1;
    currentDeleted_ = false;
}

QString RecordSet::FieldName(int index) const
{
    return index >= 0 && index < columns_.size() ? columns_[index].name : QString();
}

bool RecordSet::loadColumns(const QString& table)
{
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("SELECT * FROM pragma_table_info(?)"));
    if (!stmt)
        return false;
    bind(stmt, 1, table);
    static const QRegularExpression lengthPattern(QStringLiteral("\\((\\d+)\\)"));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Column column;
        column.name = columnValue(stmt, 1).toString();
        const QString type = columnValue(stmt, 2).toString().toUpper();
        column.isBlob = type.contains(QStringLiteral("BLOB"));
        if (type.contains(QStringLiteral("CHAR")))
            column.maxLength = lengthPattern.match(type).captured(1).toInt();
        columns_ << column;
    }
    sqlite3_reset(stmt);
    // Both per-column vectors are sized to the column list so they share columnIndex's indexes.
    cache_.resize(columns_.size());
    hotColumns_.fill(false, columns_.size());
    return !columns_.isEmpty();
}

void RecordSet::OpenTable(const QString& table)
{
    open(table, {}, {}, false);
}

void RecordSet::OpenTableWhere(const QString& table, const QString& column, const QVariant& value)
{
    open(table, column, value, true);
}

// Resetting first means a failed open leaves an empty set with no current row. The generation is
// taken before the rowids are read.
void RecordSet::open(const QString& table, const QString& column, const QVariant& value,
                     bool where)
{
    reset();
    if (!db_ || !db_->isOpen() || !loadColumns(table))
        return;
    table_ = table;
    generation_ = db_->generation(table);
    QString sql = QStringLiteral("SELECT rowid FROM ") + quoted(table);
    if (where) {
        if (columnIndex(column) < 0)
            return; // no such column: no row meets the condition
        sql += QStringLiteral(" WHERE ") + quoted(column) + QStringLiteral("=?");
    }
    // Ascending rowid order is what loadBlock's merge relies on.
    sql += QStringLiteral(" ORDER BY rowid");
    sqlite3_stmt* stmt = db_->statement(sql);
    if (!stmt)
        return;
    // A null QVariant binds NULL, and "=NULL" never matches, so such a set stays empty.
    if (where)
        bind(stmt, 1, value);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rowids_ << sqlite3_column_int64(stmt, 0);
    // A failed step is noted on the connection, and the rowids read before it stay in the set.
    if (rc != SQLITE_DONE)
        db_->noteFailure();
    sqlite3_reset(stmt);
    position_ = rowids_.isEmpty() ? -1 : 0;
}

int RecordSet::columnIndex(const QString& column) const
{
    // Column names are compared exactly, with case mattering.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == column)
            return i;
    return -1;
}

bool RecordSet::hasCurrentRecord() const
{
    return !currentDeleted_ && position_ >= 0 && position_ < rowids_.size();
}

void RecordSet::MoveFirst()
{
    currentDeleted_ = false;
    position_ = rowids_.isEmpty() ? -1 : 0;
}

void RecordSet::MoveNext()
{
    if (currentDeleted_) {
        currentDeleted_ = false; // the following row already stands at this position
        return;
    }
    // From -1 the next position is 0; after the last row, position stops at RecordCount().
    if (position_ < rowids_.size())
        ++position_;
}

void RecordSet::MovePrevious()
{
    currentDeleted_ = false;
    if (position_ >= 0)
        --position_;
}

void RecordSet::MoveToPosition(int position)
{
    // Out-of-range positions are ignored, and a pending delete flag is left as it was.
    if (position < 0 || position >= rowids_.size())
        return;
    currentDeleted_ = false;
    position_ = position;
}

void RecordSet::dropCache()
{
    // The list for each column is kept but emptied, so every value is read again on next use.
    for (QVector<QVector<QVariant>>& blocks : cache_)
        blocks.clear();
}

void RecordSet::refreshIfChangedElsewhere()
{
    const quint64 now = db_->generation(table_);
    if (now == generation_)
        return;
    generation_ = now;
    dropCache();
}

// The block list grows on demand; a block shorter than its row count counts as unread.
QVector<QVariant>& RecordSet::cachedBlock(int column, int block)
{
    QVector<QVector<QVariant>>& blocks = cache_[column];
    if (blocks.size() <= block)
        blocks.resize(block + 1);
    return blocks[block];
}

void RecordSet::loadBlock(int column, int block)
{
    // For example, with 600 rows, block 2 covers positions 512 to 599 and block 1 covers 256 to
    // 511.
    const int first = block * kBlockRows;
    const int last = std::min(first + kBlockRows, static_cast<int>(rowids_.size())) - 1;
    // Every column read before on this set is read again for a new block, in the same
    // statement: a walk that reads several fields costs one statement a block.
    hotColumns_[column] = true;
    QVector<int> columns;
    QStringList names;
    for (int c = 0; c < columns_.size(); ++c) {
        // The requested column always qualifies, because currentValue calls this only when its
        // block is too short to hold the wanted offset.
        if (hotColumns_[c] && cachedBlock(c, block).size() < last - first + 1) {
            columns << c;
            names << quoted(columns_[c].name);
        }
    }
    // Entries start as invalid variants, so rows the SELECT does not return read as no value.
    QVector<QVector<QVariant>> values(columns.size(), QVector<QVariant>(last - first + 1));
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("SELECT rowid,") + names.join(u',')
                                        + QStringLiteral(" FROM ") + quoted(table_)
                                        + QStringLiteral(" WHERE rowid BETWEEN ? AND ? ORDER BY rowid"));
    if (stmt) {
        // The block's first and last rowids bound a range that covers every rowid between them,
        // because the list is ascending.
        sqlite3_bind_int64(stmt, 1, rowids_[first]);
        sqlite3_bind_int64(stmt, 2, rowids_[last]);
        // Both sides are in rowid order; rows of the range outside this set are skipped, and
        // rows of the set that are gone read as no value.
        int i = first;
        while (i <= last && sqlite3_step(stmt) == SQLITE_ROW) {
            const qint64 rowid = sqlite3_column_int64(stmt, 0);
            while (i <= last && rowids_[i] < rowid)
                ++i;
            if (i <= last && rowids_[i] == rowid) {
                for (int k = 0; k < columns.size(); ++k)
                    values[k][i - first] = columnValue(stmt, k + 1);
                ++i;
            }
        }
        sqlite3_reset(stmt);
    }
    // Each fetched column's block is replaced by a full-length vector, so it counts as read until
    // the cache is dropped.
    for (int k = 0; k < columns.size(); ++k)
        cachedBlock(columns[k], block) = values[k];
}

// Blob columns are never cached and give null here, as do unknown columns and the no-row state.
// The change check runs before the lookup so values changed elsewhere are not served. For example,
// position 300 is offset 44 in block 1.
const QVariant* RecordSet::currentValue(const QString& column)
{
    if (!hasCurrentRecord())
        return nullptr;
    refreshIfChangedElsewhere();
    const int index = columnIndex(column);
    if (index < 0 || columns_[index].isBlob)
        return nullptr;
    const int block = position_ / kBlockRows;
    const int offset = position_ % kBlockRows;
    if (cachedBlock(index, block).size() <= offset)
        loadBlock(index, block);
    return &cachedBlock(index, block)[offset];
}

bool RecordSet::markChanged()
{
    // If the cache matched the table before this cursor's own change, taking the new generation
    // keeps the cache valid for the caller to patch. Otherwise the table also changed elsewhere,
    // and the cache is dropped.
    const bool cacheWasCurrent = db_->generation(table_) == generation_;
    db_->tableChanged(table_);
    if (cacheWasCurrent)
        generation_ = db_->generation(table_);
    else
        refreshIfChangedElsewhere();
    return cacheWasCurrent;
}

QString RecordSet::ReadTextField(const QString& column)
{
    const QVariant* value = currentValue(column);
    if (!value || !value->isValid())
        return {};
    // Integers become decimal text, and floats use QVariant's own text form.
    if (value->typeId() == QMetaType::LongLong)
        return QString::number(value->toLongLong());
    return value->toString();
}

qint32 RecordSet::ReadIntegerField(const QString& column)
{
    const QVariant* value = currentValue(column);
    if (!value || !value->isValid())
        return 0;
    // Stored text is trimmed and parsed, so text that does not parse gives 0. Integers keep only
    // their low 32 bits.
    if (value->typeId() == QMetaType::QString)
        return value->toString().trimmed().toInt();
    return static_cast<qint32>(value->toLongLong());
}

QByteArray RecordSet::ReadBytesField(const QString& column)
{
    const int index = columnIndex(column);
    if (!hasCurrentRecord() || index < 0)
        return {};
    // The value is read straight from the row each time, by rowid, for any column type.
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("SELECT ") + quoted(column)
                                        + QStringLiteral(" FROM ") + quoted(table_)
                                        + QStringLiteral(" WHERE rowid=?"));
    if (!stmt)
        return {};
    sqlite3_bind_int64(stmt, 1, rowids_[position_]);
    QByteArray bytes;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        bytes = columnValue(stmt, 0).toByteArray();
    sqlite3_reset(stmt);
    return bytes;
}

bool RecordSet::isNull(const QString& column)
{
    const int index = columnIndex(column);
    // Blob columns cannot go through currentValue, so their value is read in full to test it.
    if (index >= 0 && columns_[index].isBlob)
        return ReadBytesField(column).isNull();
    const QVariant* value = currentValue(column);
    return !value || !value->isValid();
}

sqlite3_stmt* RecordSet::updateStatement(const QString& column, int index)
{
    if (index < 0) {
        db_->noteFailure(QStringLiteral("数据表 %1 没有列 %2").arg(table_, column));
        return nullptr;
    }
    return db_->statement(QStringLiteral("UPDATE ") + quoted(table_) + QStringLiteral(" SET ")
                          + quoted(column) + QStringLiteral("=? WHERE rowid=?"));
}

bool RecordSet::stepUpdate(sqlite3_stmt* stmt)
{
    bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) {
        db_->noteFailure();
    } else if (sqlite3_changes(db_->handle()) == 0) {
        ok = false; // another program deleted the row meanwhile
        db_->noteFailure(QStringLiteral("要改的那一行已经不在数据表 %1 里了").arg(table_));
    }
    sqlite3_reset(stmt);
    return ok;
}

bool RecordSet::writeValue(const QString& column, const QVariant& value)
{
    // With no current row, the write returns false without noting anything on the connection.
    if (!hasCurrentRecord())
        return false;
    // From here on a write that stores nothing is a failure of the enclosing transaction.
    const int index = columnIndex(column);
    sqlite3_stmt* stmt = updateStatement(column, index);
    if (!stmt)
        return false;
    if (!bind(stmt, 1, value)) {
        db_->noteFailure();
        return false;
    }
    sqlite3_bind_int64(stmt, 2, rowids_[position_]);
    const bool ok = stepUpdate(stmt);
    const bool cacheWasCurrent = markChanged();
    // The cache is patched only when the update succeeded, nothing else had changed the table, the
    // column is not a blob, and the row's block is already loaded. In every other case the value
    // is fetched again later.
    if (ok && cacheWasCurrent && !columns_[index].isBlob) {
        QVector<QVariant>& block = cachedBlock(index, position_ / kBlockRows);
        if (block.size() > position_ % kBlockRows)
            block[position_ % kBlockRows] = value;
    }
    return ok;
}

bool RecordSet::WriteTextField(const QString& column, const QString& value)
{
    const int index = columnIndex(column);
    // Text is cut to the declared length; for example, 15 characters written to VARCHAR(10) keep
    // the first 10. An unknown column gets no limit here and fails in writeValue.
    const int limit = index >= 0 ? columns_[index].maxLength : 0;
    return writeValue(column, limit > 0 ? value.left(limit) : value);
}

bool RecordSet::WriteIntegerField(const QString& column, qint32 value)
{
    // Widening to qint64 makes bind take its 64-bit integer case.
    return writeValue(column, QVariant::fromValue<qint64>(value));
}

bool RecordSet::WriteBytesField(const QString& column, const QByteArray& value)
{
    // An empty picture is stored as an empty value, never as "no value" turned into text.
    return writeValue(column, value.isNull() ? QVariant(QByteArray("")) : QVariant(value));
}

bool RecordSet::WriteIntegerSequence(const QString& column, qint32 first)
{
    // An empty set succeeds without checking that the column exists.
    if (rowids_.isEmpty())
        return true;
    const int index = columnIndex(column);
    sqlite3_stmt* stmt = updateStatement(column, index);
    if (!stmt)
        return false;
    bool ok = true;
    // The counter is 64-bit, so starting near the qint32 maximum keeps counting upward instead of
    // wrapping. For example, first = 5 over three rows writes 5, 6 and 7.
    qint64 value = first;
    for (const qint64 rowid : std::as_const(rowids_)) {
        sqlite3_bind_int64(stmt, 1, value++);
        sqlite3_bind_int64(stmt, 2, rowid);
        ok = stepUpdate(stmt);
        // The loop stops at the first failing row, and the rows before it stay written.
        if (!ok)
            break;
    }
    markChanged();
    // The column's cache is cleared whether or not every row was written; other columns keep
    // theirs if markChanged found them current.
    cache_[index].clear();
    return ok;
}

bool RecordSet::AddRecord()
{
    if (!db_ || table_.isEmpty())
        return false;
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("INSERT INTO ") + quoted(table_)
                                        + QStringLiteral(" DEFAULT VALUES"));
    if (!stmt)
        return false;
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    if (!ok) {
        db_->noteFailure();
        return false;
    }
    // The new row joins the set at the end and becomes current there.
    rowids_ << sqlite3_last_insert_rowid(db_->handle());
    position_ = static_cast<int>(rowids_.size()) - 1;
    currentDeleted_ = false;
    markChanged();
    return true;
}

bool RecordSet::DeleteRecord()
{
    if (!hasCurrentRecord())
        return false;
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("DELETE FROM ") + quoted(table_)
                                        + QStringLiteral(" WHERE rowid=?"));
    if (!stmt)
        return false;
    sqlite3_bind_int64(stmt, 1, rowids_[position_]);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    if (!ok) {
        db_->noteFailure();
        return false;
    }
    // Removing the rowid makes this position name the following row. currentDeleted_ hides it
    // until the next move.
    rowids_.remove(position_);
    currentDeleted_ = true;
    markChanged();
    dropCache(); // the rows after it have moved up
    return true;
}

} // namespace platform
