#include "RecordSet.h"

#include "Database.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace platform {
namespace {

QString quoted(const QString& name)
{
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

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

void RecordSet::reset()
{
    table_.clear();
    columns_.clear();
    selectList_.clear();
    rowids_.clear();
    values_.clear();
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
    QStringList selected;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Column column;
        column.name = columnValue(stmt, 1).toString();
        const QString type = columnValue(stmt, 2).toString().toUpper();
        column.isBlob = type.contains(QStringLiteral("BLOB"));
        if (type.contains(QStringLiteral("CHAR")))
            column.maxLength = lengthPattern.match(type).captured(1).toInt();
        if (!column.isBlob)
            selected << quoted(column.name);
        columns_ << column;
    }
    sqlite3_reset(stmt);
    selectList_ = selected.isEmpty() ? QStringLiteral("NULL") : selected.join(u',');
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

void RecordSet::open(const QString& table, const QString& column, const QVariant& value,
                     bool where)
{
    reset();
    if (!db_ || !db_->isOpen() || !loadColumns(table))
        return;
    table_ = table;
    generation_ = db_->generation(table);
    QString sql = QStringLiteral("SELECT rowid,") + selectList_ + QStringLiteral(" FROM ")
                  + quoted(table);
    if (where) {
        if (columnIndex(column) < 0)
            return; // no such column: no row meets the condition
        sql += QStringLiteral(" WHERE ") + quoted(column) + QStringLiteral("=?");
    }
    sql += QStringLiteral(" ORDER BY rowid");
    sqlite3_stmt* stmt = db_->statement(sql);
    if (!stmt)
        return;
    if (where)
        bind(stmt, 1, value);
    const int valueColumns = sqlite3_column_count(stmt) - 1;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rowids_ << sqlite3_column_int64(stmt, 0);
        QVector<QVariant> row(valueColumns);
        for (int i = 0; i < valueColumns; ++i)
            row[i] = columnValue(stmt, i + 1);
        values_ << row;
    }
    if (rc != SQLITE_DONE)
        db_->noteFailure();
    sqlite3_reset(stmt);
    position_ = rowids_.isEmpty() ? -1 : 0;
}

int RecordSet::columnIndex(const QString& column) const
{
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
    if (position < 0 || position >= rowids_.size())
        return;
    currentDeleted_ = false;
    position_ = position;
}

void RecordSet::refreshIfChangedElsewhere()
{
    const quint64 now = db_->generation(table_);
    if (now == generation_)
        return;
    generation_ = now;
    for (QVector<QVariant>& row : values_)
        row.clear();
}

void RecordSet::loadRow(int position)
{
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("SELECT ") + selectList_
                                        + QStringLiteral(" FROM ") + quoted(table_)
                                        + QStringLiteral(" WHERE rowid=?"));
    QVector<QVariant> row(columns_.size());
    if (stmt) {
        sqlite3_bind_int64(stmt, 1, rowids_[position]);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                row[i] = columnValue(stmt, i);
        sqlite3_reset(stmt);
    }
    values_[position] = row;
}

const QVariant* RecordSet::currentValue(const QString& column)
{
    if (!hasCurrentRecord())
        return nullptr;
    refreshIfChangedElsewhere();
    const int index = columnIndex(column);
    if (index < 0 || columns_[index].isBlob)
        return nullptr;
    if (values_[position_].isEmpty())
        loadRow(position_);
    const int slot = cacheSlot(index);
    return slot < values_[position_].size() ? &values_[position_][slot] : nullptr;
}

int RecordSet::cacheSlot(int columnIndex) const
{
    // Blob columns are left out of the cached row, so count only the others before it.
    int slot = 0;
    for (int i = 0; i < columnIndex; ++i)
        slot += columns_[i].isBlob ? 0 : 1;
    return slot;
}

bool RecordSet::markChanged()
{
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
    if (value->typeId() == QMetaType::LongLong)
        return QString::number(value->toLongLong());
    return value->toString();
}

qint32 RecordSet::ReadIntegerField(const QString& column)
{
    const QVariant* value = currentValue(column);
    if (!value || !value->isValid())
        return 0;
    if (value->typeId() == QMetaType::QString)
        return value->toString().trimmed().toInt();
    return static_cast<qint32>(value->toLongLong());
}

QByteArray RecordSet::ReadBytesField(const QString& column)
{
    const int index = columnIndex(column);
    if (!hasCurrentRecord() || index < 0)
        return {};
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
    if (index >= 0 && columns_[index].isBlob)
        return ReadBytesField(column).isNull();
    const QVariant* value = currentValue(column);
    return !value || !value->isValid();
}

bool RecordSet::writeValue(const QString& column, const QVariant& value)
{
    const int index = columnIndex(column);
    if (!hasCurrentRecord() || index < 0)
        return false;
    sqlite3_stmt* stmt = db_->statement(QStringLiteral("UPDATE ") + quoted(table_)
                                        + QStringLiteral(" SET ") + quoted(column)
                                        + QStringLiteral("=? WHERE rowid=?"));
    if (!stmt)
        return false;
    bind(stmt, 1, value);
    sqlite3_bind_int64(stmt, 2, rowids_[position_]);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok)
        db_->noteFailure();
    sqlite3_reset(stmt);
    const bool cacheWasCurrent = markChanged();
    if (ok && cacheWasCurrent && !columns_[index].isBlob && !values_[position_].isEmpty())
        values_[position_][cacheSlot(index)] = value;
    return ok;
}

bool RecordSet::WriteTextField(const QString& column, const QString& value)
{
    const int index = columnIndex(column);
    const int limit = index >= 0 ? columns_[index].maxLength : 0;
    return writeValue(column, limit > 0 ? value.left(limit) : value);
}

bool RecordSet::WriteIntegerField(const QString& column, qint32 value)
{
    return writeValue(column, QVariant::fromValue<qint64>(value));
}

bool RecordSet::WriteBytesField(const QString& column, const QByteArray& value)
{
    // An empty picture is stored as an empty value, never as "no value" turned into text.
    return writeValue(column, value.isNull() ? QVariant(QByteArray("")) : QVariant(value));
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
    rowids_ << sqlite3_last_insert_rowid(db_->handle());
    values_ << QVector<QVariant>();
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
    rowids_.remove(position_);
    values_.remove(position_);
    currentDeleted_ = true;
    markChanged();
    return true;
}

} // namespace platform
