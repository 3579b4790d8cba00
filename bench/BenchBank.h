#pragma once

#include "TestFolder.h"

// Banks of the sizes the goals speak of: 900 questions (120 in each chapter, 20 in each
// special category) and about 100,000 (14,000 in each chapter, 667 in each special category).
inline QVector<BankRow> benchBank(int questions)
{
    return questions <= 900 ? generatedBank(120, 20) : generatedBank(14000, 667);
}
