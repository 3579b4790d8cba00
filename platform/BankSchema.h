#pragma once

namespace platform {

class Database;

// Creates the three tables of the question-bank file in an empty database: 题库 (the
// questions, in the order they are added), 错题 (the wrong-question book) and 成绩 (the
// mock-examination scores), the last two keyed by an auto-numbered 编号.
bool createBankTables(Database& db);

} // namespace platform
