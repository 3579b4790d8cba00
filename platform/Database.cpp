#include "Database.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace platform {

Database::~Database()
{
    close();
}

void Database::close()
{
    for (sqlite3_stmt* stmt : std::as_const(statements_))
        sqlite3_finalize(stmt);
    statements_.clear();
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

bool Database::OpenDatabase(const QString& path, const QString& /*password*/,
                            const QStringList& requiredTables)
{
    close();
    if (!QFileInfo(path).isFile()) {
        lastError_ = QStringLiteral("文件不存在");
        return false;
    }
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);

    // Look before writing anything: a file that is not ours must stay as it is.
    QStringList tables;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table'", -1, &stmt,
                           nullptr)
        != SQLITE_OK) {
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
        close();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    if (rc != SQLITE_DONE)
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        close();
        return false;
    }
    QStringList missing;
    for (const QString& table : requiredTables)
        if (!tables.contains(table))
            missing << table;
    if (!missing.isEmpty()) {
        lastError_ = QStringLiteral("缺少数据表 ") + missing.join(QStringLiteral("、"));
        close();
        return false;
    }

    execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
    lastError_.clear();
    return true;
}

bool Database::createFile(const QString& path)
{
    close();
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
        close();
        return false;
    }
    return true;
}

bool Database::execute(const QString& sql)
{
    if (!db_)
        return false;
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        lastError_ = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        ++failures_;
        return false;
    }
    return true;
}

sqlite3_stmt* Database::statement(const QString& sql)
{
    if (!db_)
        return nullptr;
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
    ++failures_;
    if (db_)
        lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
}

void Database::allTablesChanged()
{
    for (auto it = generations_.begin(); it != generations_.end(); ++it)
        ++it.value();
}

Database::Transaction::Transaction(Database& db) : db_(db), failuresAtStart_(db.failures_)
{
    active_ = db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

Database::Transaction::~Transaction()
{
    if (active_) {
        db_.execute(QStringLiteral("ROLLBACK"));
        db_.allTablesChanged();
    }
}

bool Database::Transaction::commit()
{
    if (!active_)
        return false;
    active_ = false;
    if (db_.failures_ == failuresAtStart_ && db_.execute(QStringLiteral("COMMIT")))
        return true;
    db_.execute(QStringLiteral("ROLLBACK"));
    db_.allTablesChanged();
    return false;
}

} // namespace platform
