#include "BenchBank.h"

#include "exam/QuizBindings.h"
#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

// Start-up to the first painted frame, with the settings and the bank already in the folder.
static void BM_StartupToFirstFrame(benchmark::State& state)
{
    TestFolder folder;
    folder.writeBank(benchBank(900));
    folder.writeDefaultSettings();
    for (auto _ : state) {
        shell::InitQuizState();
        auto window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        window->show();
        benchmark::DoNotOptimize(window->grab());
        QApplication::processEvents();
        state.PauseTiming(); // closing down is not part of starting up
        window.reset();
        shell::FreeQuizState();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// The yardstick: a bare window with as many widgets as the main window (half labels, half
// buttons), shown and painted.
static void BM_BareWindowSameWidgets(benchmark::State& state)
{
    int widgets = 0;
    {
        TestFolder folder;
        folder.writeBank(benchBank(900));
        shell::InitQuizState();
        widgets = static_cast<int>(shell::MainWindow().findChildren<QWidget*>().size());
        shell::FreeQuizState();
    }
    state.counters["widgets"] = widgets;
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(812, 528);
        for (int i = 0; i < widgets; ++i) {
            QWidget* child = i % 2 ? static_cast<QWidget*>(new QLabel(QStringLiteral("标签"), window.get()))
                                   : new QPushButton(QString::number(i), window.get());
            child->setGeometry(5 + 27 * (i % 25), 60 + 27 * (i / 25), 25, 25);
        }
        window->show();
        benchmark::DoNotOptimize(window->grab());
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindowSameWidgets)->Unit(benchmark::kMillisecond);
