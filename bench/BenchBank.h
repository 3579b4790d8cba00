#pragma once

#include "TestFolder.h"

// Banks of the sizes the goals speak of: 900 questions (120 per chapter, 20 per special
// category) and about 100,000 (14,000 per chapter, 667 per special category).
inline QVector<BankRow> benchBank(int questions)
{
    return questions <= 900 ? generatedBank(120, 20) : generatedBank(14000, 667);
}
