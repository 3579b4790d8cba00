/*
 * Times walking 题库 row by row, reading 编号 as an integer and six text fields from each row. The
 * bank from benchBank(900) is written and the database opened before the loop, so only the walk is
 * timed.
 */
#include "BenchBank.h"

#include "platform/Database.h"
#include "platform/RecordSet.h"

#include <benchmark/benchmark.h>

static void BM_OpenAndWalkBank(benchmark::State& state)
{
    TestFolder folder;
    folder.writeBank(benchBank(900));
    platform::Database db;
    db.OpenDatabase(folder.bankPath());
    platform::RecordSet rs(&db);
    const QString fields[] = {QStringLiteral("编号"), QStringLiteral("车型"), QStringLiteral("章节"),
                              QStringLiteral("题型"), QStringLiteral("问题"), QStringLiteral("答案1"),
                              QStringLiteral("正确答案")};
    for (auto _ : state) {
        // The table is reopened in each iteration, so every walk starts again at its first row.
        rs.OpenTable(QStringLiteral("题库"));
        rs.MoveFirst();
        for (int i = 0; i < rs.RecordCount(); ++i) {
            benchmark::DoNotOptimize(rs.ReadIntegerField(fields[0]));
            // f starts at 1 because fields[0], 编号, is read as an integer above; the other six are
            // read as text.
            for (int f = 1; f < 7; ++f)
                benchmark::DoNotOptimize(rs.ReadTextField(fields[f]));
            rs.MoveNext();
        }
    }
}
BENCHMARK(BM_OpenAndWalkBank)->Unit(benchmark::kMillisecond);
