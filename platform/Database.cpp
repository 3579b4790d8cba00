/*
 * Wraps one SQLite connection. OpenDatabase checks the file's tables and columns before anything
 * is written. statement() hands out prepared statements cached per SQL text, and execute() runs
 * plain SQL. Every failure from run(), statement() or noteFailure() raises failures_. A
 * Transaction records that count at BEGIN, and refusing() compares against it, so after the first
 * failure later statements fail unrun and lastError_ keeps the first reason. Per-table generations
 * count writes so cursors know when to reread. A move hands over the handle, the statement cache,
 * the error, the failure count and the generations.
 */
#include "Database.h"

#include <QFileInfo>

#include <optional>
#include <utility>

#include <sqlite3.h>

namespace platform {

Database::~Database()
{
    // close() finalizes the cached statements before it closes the connection.
    close();
}

Database::Database(Database&& other) noexcept
{
    *this = std::move(other);
}

Database& Database::operator=(Database&& other) noexcept
{
    // A self-move must return here; otherwise close() would free the handle it is about to take
    // back.
    if (this == &other)
        return *this;
    close();
    db_ = std::exchange(other.db_, nullptr);
    lastError_ = std::exchange(other.lastError_, QString());
    failures_ = std::exchange(other.failures_, 0);
    // The cached statements belong to the connection, so they move with it; left behind, the
    // source's close() would finalize statements now used here.
    statements_ = std::exchange(other.statements_, {});
    generations_ = std::exchange(other.generations_, {});
    return *this;
}

void Database::close()
{
    // sqlite3_close fails while prepared statements are unfinalized, so they go first. lastError_
    // and generations_ survive close(), so a failure message stays readable after the connection
    // is gone.
    for (sqlite3_stmt* stmt : std::as_const(statements_))
        sqlite3_finalize(stmt);
    statements_.clear();
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

namespace {

// The names of one query's first column, or nullopt when the query fails.
std::optional<QStringList> names(sqlite3* db, const char* sql, const QString& argument = {})
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    // The bytes must outlive every step because SQLITE_STATIC tells SQLite not to copy them. An
    // empty argument binds nothing.
    const QByteArray bound = argument.toUtf8();
    if (!argument.isEmpty())
        sqlite3_bind_text(stmt, 1, bound.constData(), static_cast<int>(bound.size()), SQLITE_STATIC);
    QStringList result;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        result << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    // Any ending other than SQLITE_DONE discards the rows gathered so far and counts as a failure.
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return result;
}

} // namespace

bool Database::OpenDatabase(const QString& path, const QString& /*password*/,
                            const QList<RequiredTable>& requiredTables)
{
    // Reopening drops the previous connection first, cached statements included.
    close();
    const QFileInfo info(path);
    if (!info.exists()) {
        lastError_ = QStringLiteral("文件不存在");
        return false;
    }
    if (!info.isFile()) {
        lastError_ = QStringLiteral("这不是一个普通文件");
        return false;
    }
    // Without SQLITE_OPEN_CREATE a missing file is never created. SQLite opens a write-protected
    // file read-only instead of failing.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        // db_ may hold a handle even on failure, so its message is read before close() frees it.
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
        close();
        return false;
    }
    // Waits up to 2000 ms for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);

    // Look before writing anything: a file that is not ours must stay as it is.
    const auto fail = [this](const QString& reason) {
        lastError_ = reason;
        close();
        return false;
    };
    const auto tables = names(db_, "SELECT name FROM sqlite_master WHERE type='table'");
    if (!tables)
        return fail(QString::fromUtf8(sqlite3_errmsg(db_)));
    QStringList missing;
    for (const RequiredTable& table : requiredTables) {
        // A missing table is reported whole and its columns are not checked. For example, a
        // required table q with columns id and text, where q lacks text, adds "数据表 q 的列 text".
        // Every gap is collected, so one message names them all.
        if (!tables->contains(table.name)) {
            missing << QStringLiteral("数据表 ") + table.name;
            continue;
        }
        const auto columns = names(db_, "SELECT name FROM pragma_table_info(?)", table.name);
        if (!columns)
            return fail(QString::fromUtf8(sqlite3_errmsg(db_)));
        for (const QString& column : table.columns)
            if (!columns->contains(column))
                missing << QStringLiteral("数据表 %1 的列 %2").arg(table.name, column);
    }
    if (!missing.isEmpty())
        return fail(QStringLiteral("缺少") + missing.join(QStringLiteral("、")));

    // A file last opened in write-ahead-log mode goes back to the rollback journal, which
    // needs no files beside it until something is written. Where it cannot be written the
    // file stays as it is.
    const auto mode = names(db_, "PRAGMA journal_mode");
    if (mode && mode->value(0) == QStringLiteral("wal") && !sqlite3_db_readonly(db_, "main"))
        execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    execute(QStringLiteral("PRAGMA synchronous=FULL"));
    lastError_.clear();
    return true;
}

bool Database::createFile(const QString& path)
{
    close();
    // Unlike OpenDatabase, this checks no tables and sets no journal mode.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
        close();
        return false;
    }
    return true;
}

bool Database::refusing() const
{
    // Example: a transaction begins with failures_ at 5; a statement fails and raises it to 6, so
    // every later statement is refused until the transaction ends.
    return refusingTransactions_ > 0 || (inTransaction_ && failures_ != failuresAtTransactionStart_);
}

bool Database::execute(const QString& sql)
{
    // With no connection the check is skipped, and run() returns false without counting a failure.
    if (db_ && refusing()) {
        ++failures_; // lastError_ still names the failure that stopped the transaction
        return false;
    }
    return run(sql.toUtf8().constData());
}

bool Database::run(const char* sql)
{
    if (!db_)
        return false;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    // While refusing, lastError_ keeps the failure that started the refusal, even if the
    // transaction's own ROLLBACK fails.
    if (!refusing())
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
    ++failures_;
    return false;
}

sqlite3_stmt* Database::statement(const QString& sql)
{
    if (!db_)
        return nullptr;
    if (refusing()) {
        ++failures_; // lastError_ still names the failure that stopped the transaction
        return nullptr;
    }
    // Cached statements are keyed by the exact SQL text. Resetting and clearing bindings keeps the
    // last use's rows and values from leaking into the next.
    if (sqlite3_stmt* cached = statements_.value(sql)) {
        sqlite3_reset(cached);
        sqlite3_clear_bindings(cached);
        return cached;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr)
        != SQLITE_OK) {
        noteFailure();
        return nullptr;
    }
    statements_.insert(sql, stmt);
    return stmt;
}

void Database::noteFailure()
{
    if (db_ && !refusing())
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
    ++failures_;
}

void Database::noteFailure(const QString& reason)
{
    if (!refusing())
        lastError_ = reason;
    ++failures_;
}

// Only tables already in generations_ are raised; a table never marked changed stays at generation
// 0.
void Database::allTablesChanged()
{
    for (auto it = generations_.begin(); it != generations_.end(); ++it)
        ++it.value();
}

Database::Transaction::Transaction(Database& db) : db_(db)
{
    if (!db_.isOpen())
        return;
    // BEGIN IMMEDIATE takes the write lock at the start, so a file locked elsewhere fails here,
    // after the busy timeout, rather than midway.
    active_ = db_.run("BEGIN IMMEDIATE");
    refusing_ = !active_;
    if (refusing_) {
        // A counter rather than a flag, since several transactions that could not begin may be
        // alive at once.
        ++db_.refusingTransactions_;
        return;
    }
    db_.inTransaction_ = true;
    // This baseline is what refusing() compares failures_ against.
    db_.failuresAtTransactionStart_ = db_.failures_;
}

Database::Transaction::~Transaction()
{
    if (refusing_)
        --db_.refusingTransactions_;
    // A transaction that was never committed rolls back here; commit() clears active_ so this does
    // not run twice.
    if (active_)
        rollBack();
}

void Database::Transaction::rollBack()
{
    // After a full disk or an I/O error SQLite may have rolled the transaction back itself;
    // a ROLLBACK then would only fail and hide the real cause.
    if (!sqlite3_get_autocommit(db_.db_))
        db_.run("ROLLBACK");
    db_.inTransaction_ = false;
    // Rows read inside the transaction may have been undone, so every cursor must reread.
    db_.allTablesChanged();
}

bool Database::Transaction::commit()
{
    // Fails when BEGIN failed or commit() has already run.
    if (!active_)
        return false;
    active_ = false;
    // A transaction SQLite ended by itself has nothing left to commit.
    if (sqlite3_get_autocommit(db_.db_))
        db_.noteFailure(QStringLiteral("事务已被数据库中止"));
    if (!db_.refusing() && db_.run("COMMIT")) {
        db_.inTransaction_ = false;
        return true;
    }
    rollBack();
    return false;
}

} // namespace platform
