#include "BenchBank.h"

#include "exam/Answering.h"
#include "exam/MenuCommands.h"
#include "exam/Navigation.h"
#include "exam/QuizBindings.h"
#include "exam/QuizStart.h"
#include "exam/Submission.h"
#include "platform/Database.h"
#include "platform/RecordSet.h"
#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct StepBench
{
    StepBench()
    {
        folder.writeBank(benchBank(900));
        folder.writeDefaultSettings();
        shell::InitQuizState();
        window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        exam::SetUpMockExam();
        exam::StartQuiz();
    }
    ~StepBench()
    {
        window.reset();
        shell::FreeQuizState();
    }

    TestFolder folder;
    std::unique_ptr<shell::MainWindow> window;
};

} // namespace

static void BM_AnswerAndMoveOn(benchmark::State& state)
{
    StepBench bench;
    for (auto _ : state) {
        exam::ChooseAnswer(*bench.window->answerButtons[0]);
        if (shell::quizState().CurrentQuestionIndex == 100)
            exam::StartQuiz();
    }
}
BENCHMARK(BM_AnswerAndMoveOn)->Unit(benchmark::kMicrosecond);

static void BM_NavigationStep(benchmark::State& state)
{
    StepBench bench;
    bool forward = true;
    for (auto _ : state) {
        forward ? exam::NextQuestion() : exam::PreviousQuestion();
        const int k = shell::quizState().CurrentQuestionIndex;
        if (k == 100 || k == 1)
            forward = !forward;
    }
}
BENCHMARK(BM_NavigationStep)->Unit(benchmark::kMicrosecond);

// 100 wrong answers, half of them already in a book of 10,000 rows.
static void BM_SubmitIntoLargeBook(benchmark::State& state)
{
    StepBench bench;
    {
        platform::RecordSet book(&bench.window->databaseConnection);
        platform::Database::Transaction transaction(bench.window->databaseConnection);
        book.OpenTable(QStringLiteral("错题"));
        for (int n = 1; n <= 10000; ++n) {
            book.AddRecord();
            book.WriteTextField(QStringLiteral("错题编号"), QString::number(n * 2));
            book.WriteIntegerField(QStringLiteral("做错次数"), 1);
        }
        transaction.commit();
    }
    for (auto _ : state) {
        state.PauseTiming();
        exam::SetUpMockExam();
        exam::StartQuiz();
        QStringList wrong;
        for (int i = 0; i < 100; ++i)
            wrong << QString::number(100 + i);
        shell::quizState().AnsweredWrong = wrong;
        shell::quizState().CurrentQuestionIndex = 100;
        state.ResumeTiming();
        exam::ConfirmSubmit();
    }
}
BENCHMARK(BM_SubmitIntoLargeBook)->Unit(benchmark::kMillisecond)->Iterations(20);
