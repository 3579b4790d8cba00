#include "BenchWindow.h"

#include "bankedit/BankChecks.h"
#include "bankedit/QuestionBankEditorWindow.h"

#include <QRadioButton>

namespace {

// The question-bank editor open on a bank of 100,000 questions.
struct EditorBench
{
    EditorBench() : bench(100000), editor(std::make_unique<bankedit::QuestionBankEditorWindow>())
    {
    }
    ~EditorBench() { editor.reset(); }

    BenchWindow bench;
    std::unique_ptr<bankedit::QuestionBankEditorWindow> editor;
};

} // namespace

// The duplicate check over the whole bank (it has no duplicates, so no message waits).
static void BM_DuplicateCheck(benchmark::State& state)
{
    EditorBench b;
    b.editor->openWholeBank();
    for (auto _ : state)
        bankedit::CheckDuplicateQuestions(*b.editor);
    state.counters["messages"] = static_cast<double>(b.bench.folder.boxes().shown.size());
}
BENCHMARK(BM_DuplicateCheck)->Unit(benchmark::kMillisecond);

// Renumbering a bank whose every 编号 is one too high: each run writes all 100,000.
static void BM_Renumber(benchmark::State& state)
{
    EditorBench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.bench.db().execute(QStringLiteral("UPDATE 题库 SET 编号 = 编号 + 1"));
        b.bench.db().allTablesChanged();
        state.ResumeTiming();
        bankedit::RenumberQuestions(*b.editor);
    }
}
BENCHMARK(BM_Renumber)->Unit(benchmark::kMillisecond);

// The count of one chapter's questions (14,000 of the 100,000).
static void BM_CountByChapter(benchmark::State& state)
{
    EditorBench b;
    b.editor->byChapterButton->setChecked(true);
    for (auto _ : state) {
        b.bench.folder.boxes().shown.clear();
        bankedit::CountQuestionsByCategory(*b.editor);
    }
}
BENCHMARK(BM_CountByChapter)->Unit(benchmark::kMillisecond);
