#include "BenchWindow.h"

#include "exam/Answering.h"
#include "exam/MenuCommands.h"
#include "exam/Navigation.h"
#include "exam/QuizStart.h"
#include "exam/Submission.h"

namespace {

shell::QuizState& quiz()
{
    return shell::quizState();
}

} // namespace

// An answer and the move to the next question; after question 100 the examination starts
// again, outside the timing.
static void BM_AnswerAndMoveOn(benchmark::State& state)
{
    BenchWindow bench(900);
    exam::SetUpMockExam();
    exam::StartQuiz();
    for (auto _ : state) {
        exam::ChooseAnswer(*bench.window->answerButtons[0]);
        if (quiz().CurrentQuestionIndex == 100) {
            state.PauseTiming();
            exam::StartQuiz();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AnswerAndMoveOn)->Unit(benchmark::kMicrosecond);

static void BM_NavigationStep(benchmark::State& state)
{
    BenchWindow bench(900);
    exam::SetUpMockExam();
    exam::StartQuiz();
    bool forward = true;
    for (auto _ : state) {
        forward ? exam::NextQuestion() : exam::PreviousQuestion();
        const int k = quiz().CurrentQuestionIndex;
        if (k == 100 || k == 1)
            forward = !forward;
    }
}
BENCHMARK(BM_NavigationStep)->Unit(benchmark::kMicrosecond);

namespace {

// Submits the running quiz with these wrong answers, from its last question. Before each
// submission the book is put back as it was, so every iteration does the same work.
void submitEachIteration(benchmark::State& state, BenchWindow& bench, void (*setUp)(),
                         const QStringList& wrong)
{
    for (auto _ : state) {
        state.PauseTiming();
        bench.restoreBook();
        setUp();
        exam::StartQuiz();
        quiz().AnsweredWrong = wrong;
        quiz().CurrentQuestionIndex = quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
        bench.folder.boxes().shown.clear();
        state.ResumeTiming();
        exam::ConfirmSubmit();
    }
    state.counters["book"] = bench.bookSize;
}

} // namespace

// A mock examination with 100 wrong answers, half of them already in a book of 10,000 rows
// (the book holds 1, 3, 5, …, the answers are 100 to 199).
static void BM_SubmitIntoLargeBook(benchmark::State& state)
{
    BenchWindow bench(900, 10000, 2);
    QStringList wrong;
    for (int i = 0; i < 100; ++i)
        wrong << QString::number(100 + i);
    submitEachIteration(state, bench, &exam::SetUpMockExam, wrong);
}
BENCHMARK(BM_SubmitIntoLargeBook)->Unit(benchmark::kMillisecond);

// Sequential practice over a bank of 100,000 with 666 wrong answers spread over the bank,
// none of them in the book yet: each copies its question's fields from the bank.
static void BM_PracticeSubmission(benchmark::State& state)
{
    BenchWindow bench(100000);
    QStringList wrong;
    for (int i = 0; i < 666; ++i)
        wrong << QString::number(1 + i * 150);
    submitEachIteration(state, bench, &exam::SetUpSequentialPractice, wrong);
}
BENCHMARK(BM_PracticeSubmission)->Unit(benchmark::kMillisecond);
