#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace platform {

class Database;

// A cursor over the rows of one table, or of the rows of a table whose column holds a value.
// Rows come in table order (the order they were added in) and are addressed by 0-based
// position. The set is fixed when it is opened: rows that others add later are not in it.
//
// Reads when no row is current (an empty set, before the first or after the last row, right
// after a delete) give the empty text, 0 or an empty byte array; writes, moves and deletes
// then do nothing. Writes are stored at once. Conditions are bound values: nothing read from
// a control or from the database is ever spliced into SQL.
class RecordSet
{
public:
    RecordSet() = default;
    explicit RecordSet(Database* db) { AttachRecordSet(db); }

    void AttachRecordSet(Database* db);
    Database* database() const { return db_; }

    void OpenTable(const QString& table);
    // The rows whose column equals the value. A null QVariant matches no row.
    void OpenTableWhere(const QString& table, const QString& column, const QVariant& value);
    QString tableName() const { return table_; }

    int RecordCount() const { return static_cast<int>(rowids_.size()); }
    int FieldCount() const { return static_cast<int>(columns_.size()); }
    QString FieldName(int index) const;
    // The current row's position; -1 before the first row, RecordCount() after the last.
    int CurrentPosition() const { return position_; }
    bool hasCurrentRecord() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveToPosition(int position);

    QString ReadTextField(const QString& column);
    qint32 ReadIntegerField(const QString& column);
    QByteArray ReadBytesField(const QString& column);
    // Whether the current row holds no value (SQL NULL) in the column.
    bool isNull(const QString& column);

    bool WriteTextField(const QString& column, const QString& value);
    bool WriteIntegerField(const QString& column, qint32 value);
    bool WriteBytesField(const QString& column, const QByteArray& value);
    // Writes first, first + 1, … into the column of the set's rows, in set order, as a walk
    // writing each row would: one prepared UPDATE run per row, without the walk's moves and
    // reads, and the position stays. Returns false, having noted the failure, when a row could
    // not be written.
    bool WriteIntegerSequence(const QString& column, qint32 first);

    // Appends a row with the column defaults (and a new key where the table numbers its
    // rows) and makes it current.
    bool AddRecord();
    // Deletes the current row; the next MoveNext makes the following row current.
    bool DeleteRecord();

private:
    struct Column
    {
        QString name;
        bool isBlob = false;
        int maxLength = 0; // characters a text column holds; 0 for no limit
    };

    // Values are read a column and a block of rows at a time, so a walk over a large set
    // costs a few statements, and a jump to one row reads only its neighbourhood.
    static constexpr int kBlockRows = 256;

    void reset();
    bool loadColumns(const QString& table);
    void open(const QString& table, const QString& column, const QVariant& value, bool where);
    int columnIndex(const QString& column) const;
    const QVariant* currentValue(const QString& column);
    QVector<QVariant>& cachedBlock(int column, int block);
    void loadBlock(int column, int block);
    void dropCache();
    void refreshIfChangedElsewhere();
    bool writeValue(const QString& column, const QVariant& value);
    // The UPDATE of one row's column (value and rowid to bind); an unknown column (index -1)
    // fails the enclosing transaction.
    sqlite3_stmt* updateStatement(const QString& column, int index);
    // Runs a prepared UPDATE of one row and resets it; an UPDATE that changed no row (another
    // program deleted it) fails like one SQLite refused.
    bool stepUpdate(sqlite3_stmt* stmt);
    // Tells the connection that this cursor changed its table; returns whether the cached
    // values were current before, so the caller may update them in place.
    bool markChanged();

    Database* db_ = nullptr;
    QString table_;
    QVector<Column> columns_;
    QVector<qint64> rowids_; // ascending, as the rows were added
    // cache_[column][block]: the column's values for the block's rows; shorter than the
    // block (usually empty) until it is read.
    QVector<QVector<QVector<QVariant>>> cache_;
    QVector<bool> hotColumns_; // the columns read so far on this set
    int position_ = -1;
    bool currentDeleted_ = false;
    quint64 generation_ = 0;
};

} // namespace platform
