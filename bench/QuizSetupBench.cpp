#include "BenchBank.h"

#include "exam/MenuCommands.h"
#include "exam/MockExamPaper.h"
#include "exam/QuestionView.h"
#include "exam/QuizBindings.h"
#include "exam/QuizStart.h"
#include "platform/RecordSet.h"
#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A started main window over a bank of the given size, with a small wrong-question book.
struct QuizBench
{
    explicit QuizBench(int questions)
    {
        folder.writeBank(benchBank(questions));
        folder.writeDefaultSettings();
        shell::InitQuizState();
        window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        platform::RecordSet book(&window->databaseConnection);
        book.OpenTable(QStringLiteral("错题"));
        for (int n = 1; n <= 20; ++n) {
            book.AddRecord();
            book.WriteTextField(QStringLiteral("错题编号"), QString::number(n * 7));
            book.WriteIntegerField(QStringLiteral("做错次数"), 1);
        }
    }
    ~QuizBench()
    {
        window.reset();
        shell::FreeQuizState();
    }

    TestFolder folder;
    std::unique_ptr<shell::MainWindow> window;
};

void runSetUp(benchmark::State& state, void (*setUp)())
{
    QuizBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.folder.boxes().shown.clear();
        setUp();
    }
}

} // namespace

static void BM_ComposeMockExam(benchmark::State& state)
{
    runSetUp(state, &exam::SetUpMockExam);
}
BENCHMARK(BM_ComposeMockExam)->Arg(900)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_SequentialSetUp(benchmark::State& state)
{
    runSetUp(state, &exam::SetUpSequentialPractice);
}
BENCHMARK(BM_SequentialSetUp)->Arg(900)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_WrongQuestionSetUp(benchmark::State& state)
{
    runSetUp(state, &exam::SetUpWrongQuestionPractice);
}
BENCHMARK(BM_WrongQuestionSetUp)->Arg(900)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_ShowQuestion(benchmark::State& state)
{
    QuizBench bench(900);
    exam::SetUpMockExam();
    exam::StartQuiz();
    for (auto _ : state)
        exam::ShowQuestion();
}
BENCHMARK(BM_ShowQuestion)->Unit(benchmark::kMicrosecond);
