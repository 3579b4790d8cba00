#pragma once

#include "BenchBank.h"

#include "exam/QuizBindings.h"
#include "platform/Database.h"
#include "platform/RecordSet.h"
#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// A main window with its handlers bound, over a bank of the given size and a wrong-question
// book of `bookRows` rows whose 错题编号 are 1, 1 + step, 1 + 2 × step, … with the step
// `numberStep`, or one that spreads them evenly over the bank.
struct BenchWindow
{
    explicit BenchWindow(int questions, int bookRows = 0, int numberStep = 0,
                         bool pictures = false)
    {
        folder.writeBank(benchBank(questions, pictures));
        folder.writeDefaultSettings();
        shell::InitQuizState();
        window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        if (bookRows > 0)
            fillBook(bookRows, numberStep > 0 ? numberStep : std::max(1, questions / bookRows));
        bookSize = bookRows;
    }
    ~BenchWindow()
    {
        window.reset();
        shell::FreeQuizState();
    }

    platform::Database& db() { return window->databaseConnection; }

    // Puts the book back as it was built: rows added later go, and every count is 1 again.
    void restoreBook()
    {
        db().execute(QStringLiteral("DELETE FROM 错题 WHERE 编号 > %1; UPDATE 错题 SET 做错次数 = 1")
                         .arg(bookSize));
        db().allTablesChanged();
    }

    TestFolder folder;
    std::unique_ptr<shell::MainWindow> window;
    int bookSize = 0;

private:
    void fillBook(int rows, int step)
    {
        platform::RecordSet book(&db());
        platform::Database::Transaction transaction(db());
        book.OpenTable(QStringLiteral("错题"));
        for (int n = 1; n <= rows; ++n) {
            book.AddRecord();
            book.WriteTextField(QStringLiteral("错题编号"), QString::number(1 + (n - 1) * step));
            book.WriteIntegerField(QStringLiteral("做错次数"), 1);
        }
        transaction.commit();
    }
};
