#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A table the program needs in its database file, with the columns it reads or writes.
struct RequiredTable
{
    RequiredTable(QString name, QStringList columns = {})
        : name(std::move(name)), columns(std::move(columns))
    {
    }
    QString name;
    QStringList columns;
};

// The one connection to the program's database file. Every window works on it through its
// own RecordSet, so one window's cursor never moves another's.
//
// Writes are stored at once (autocommit) unless a Transaction is open. A failed statement
// is remembered, so a Transaction can tell whether everything inside it went through, and
// lastError() names the first failure of a transaction, not what followed from it.
class Database
{
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Hands an open connection over (from the thread that opened it to the one that uses it);
    // the source is left closed. Neither may have a RecordSet attached or a Transaction open.
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // Opens an existing regular file; it is never created, repaired or overwritten here.
    // Fails, with lastError() saying why, when the file is missing or not a regular file, is
    // not a database or lacks one of the required tables or columns. A file that cannot be
    // written (read-only, or in a read-only folder) opens for reading; its writes fail and
    // say so. The rollback journal is used with full syncs, so opening the file never
    // creates other files beside it. The password is accepted for the file format's sake;
    // SQLite files carry none.
    bool OpenDatabase(const QString& path, const QString& password = {},
                      const QList<RequiredTable>& requiredTables = {});
    // Creates a new, empty database file (the bank builder's use).
    bool createFile(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString lastError() const { return lastError_; }

    // Runs statements without results (schema, pragmas). Returns false on failure.
    bool execute(const QString& sql);

    // A statement prepared once and kept for the connection's life, reset and cleared of its
    // bindings before it is handed out again.
    sqlite3_stmt* statement(const QString& sql);
    // Records the failure of the last statement (for lastError() and open transactions).
    void noteFailure();
    // Records a failure that SQLite did not report, such as a write that stored nothing.
    void noteFailure(const QString& reason);
    quint64 failureCount() const { return failures_; }

    // Each write to a table raises its generation, so a cursor holding rows of the table can
    // tell that another cursor changed it and read its rows afresh.
    quint64 generation(const QString& table) const { return generations_.value(table); }
    void tableChanged(const QString& table) { ++generations_[table]; }
    void allTablesChanged();

    sqlite3* handle() const { return db_; }

    // All writes between construction and commit() land together or not at all. Once a
    // statement inside it has failed, or when it could not begin (another program holds the
    // file locked), every later statement fails at once until it ends: on a full disk SQLite
    // may already have rolled the whole transaction back, and a statement run then would be
    // stored on its own. Its end rolls back whatever is still open.
    class Transaction
    {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // True when every statement since the start succeeded and the commit went through;
        // otherwise everything is rolled back.
        bool commit();

    private:
        void rollBack();

        Database& db_;
        bool active_ = false;
        bool refusing_ = false;
    };

private:
    // Whether statements must fail unrun: a transaction could not begin, or one of its
    // statements has already failed.
    bool refusing() const;
    // Runs SQL without the refusal check (execute() and the transaction's own BEGIN, COMMIT
    // and ROLLBACK); on failure, sets lastError() unless it already names an earlier failure.
    bool run(const char* sql);

    sqlite3* db_ = nullptr;
    QString lastError_;
    quint64 failures_ = 0;
    QHash<QString, sqlite3_stmt*> statements_;
    int refusingTransactions_ = 0; // transactions that could not begin and are still alive
    bool inTransaction_ = false;
    quint64 failuresAtTransactionStart_ = 0;
    QHash<QString, quint64> generations_;
};

} // namespace platform
