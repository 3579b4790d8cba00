#include "BenchWindow.h"

#include "exam/MenuCommands.h"
#include "exam/PracticeSelectionWindow.h"
#include "exam/QuestionView.h"
#include "exam/QuizStart.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

void runSetUp(benchmark::State& state, BenchWindow& bench, void (*setUp)())
{
    for (auto _ : state) {
        bench.folder.boxes().shown.clear();
        setUp();
    }
    state.counters["questions"] = static_cast<double>(shell::quizState().ChoiceQuestionList.size()
                                                      + shell::quizState().TrueFalseQuestionList.size());
}

} // namespace

static void BM_ComposeMockExam(benchmark::State& state)
{
    BenchWindow bench(static_cast<int>(state.range(0)));
    runSetUp(state, bench, &exam::SetUpMockExam);
}
BENCHMARK(BM_ComposeMockExam)->Arg(900)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_SequentialSetUp(benchmark::State& state)
{
    BenchWindow bench(static_cast<int>(state.range(0)));
    runSetUp(state, bench, &exam::SetUpSequentialPractice);
}
BENCHMARK(BM_SequentialSetUp)->Arg(900)->Arg(100000)->Unit(benchmark::kMillisecond);

// 错题巩固 over a bank of the first size with a book of the second.
static void BM_WrongQuestionSetUp(benchmark::State& state)
{
    BenchWindow bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    runSetUp(state, bench, &exam::SetUpWrongQuestionPractice);
}
BENCHMARK(BM_WrongQuestionSetUp)
    ->ArgNames({"bank", "book"})
    ->Args({900, 100})
    ->Args({100000, 100})
    ->Args({100000, 10000})
    ->Unit(benchmark::kMillisecond);

// 确定 in the practice-selection window: the questions of chapter 1 (a seventh of the bank).
static void BM_SingleItemSetUp(benchmark::State& state)
{
    BenchWindow bench(static_cast<int>(state.range(0)));
    exam::PracticeSelectionWindow selection;
    selection.byChapter->setChecked(true);
    selection.chapterBox->setCurrentIndex(0);
    for (auto _ : state) {
        bench.folder.boxes().shown.clear();
        selection.ConfirmPracticeSelection();
    }
    state.counters["questions"] = static_cast<double>(shell::quizState().ChoiceQuestionList.size()
                                                      + shell::quizState().TrueFalseQuestionList.size());
}
BENCHMARK(BM_SingleItemSetUp)->Arg(900)->Arg(100000)->Unit(benchmark::kMillisecond);

// A question with a picture put on the main window and painted; two such questions take
// turns, so every iteration decodes and draws a picture.
static void BM_ShowPictureQuestion(benchmark::State& state)
{
    BenchWindow bench(900, 0, 0, true);
    bench.window->show();
    exam::SetUpSequentialPractice();
    exam::StartQuiz();
    platform::RecordSet& rs = bench.window->recordSet;
    int position = 0;
    for (auto _ : state) {
        position = position == 0 ? 5 : 0; // rows 0 and 5 have pictures
        rs.MoveToPosition(position);
        exam::ShowQuestion();
        bench.window->questionFrame->repaint();
    }
    state.counters["picture"] = bench.window->picture->hasPicture() ? 1 : 0;
}
BENCHMARK(BM_ShowPictureQuestion)->Unit(benchmark::kMicrosecond);
