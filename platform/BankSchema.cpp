/*
 * Builds the bank schema in a single execute call and returns its result. 错题编号 is a VARCHAR, while
 * 题库's 编号 is INTEGER, so the two tables match question numbers as text against integers.
 */
#include "BankSchema.h"

#include "Database.h"

namespace platform {

bool createBankTables(Database& db)
{
    return db.execute(QStringLiteral(
        "CREATE TABLE 题库 ("
        " 编号 INTEGER DEFAULT 0, 题号 TEXT, 车型 TEXT, 章节 TEXT, 题型 TEXT, 图片 BLOB,"
        " 问题 TEXT, 答案1 TEXT, 答案2 TEXT, 答案3 TEXT, 答案4 TEXT, 正确答案 TEXT, 题内图 BLOB);"
        "CREATE TABLE 错题 ("
        " 编号 INTEGER PRIMARY KEY AUTOINCREMENT, 学员姓名 VARCHAR(50), 错题编号 VARCHAR(50),"
        " 车型 VARCHAR(50), 章节 VARCHAR(50), 题型 VARCHAR(50), 做错次数 INTEGER DEFAULT 0);"
        "CREATE TABLE 成绩 ("
        " 编号 INTEGER PRIMARY KEY AUTOINCREMENT, 学员姓名 VARCHAR(50), 成绩 INTEGER DEFAULT 0,"
        " 是否合格 VARCHAR(50));"));
}

} // namespace platform
