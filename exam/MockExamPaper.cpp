/*
 * Composes a mock-examination paper from the licence-class group stored in the settings file.
 * ComposeMockExam narrows the record set to one chapter at a time, then to the special category,
 * and asks one PaperDraw to bring the paper up to that step's running total. Every step shares the
 * draw's set of positions already on the paper, so no question is drawn twice. The first step that
 * cannot be met stops the draw and clears both lists.
 */
#include "MockExamPaper.h"

#include "QuizAccess.h"

#include "shell/BankValues.h"
#include "shell/Settings.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/Random.h"

#include <QSet>

#include <algorithm>

namespace exam {
namespace {

const QVector<ChapterQuota>& quotaTable()
{
    // The targets are running totals. For the first group, chapter 1 brings the paper to 30 and
    // chapter 2 adds 20 more to reach 50, until chapter 7 reaches 100. Groups with a special
    // category reach 95 after chapter 7, and that category supplies the last 5.
    static const QVector<ChapterQuota> table = {
        {shell::kDefaultLicenceClassGroup, {30, 50, 70, 80, 90, 95, 100}, QString()},
        {QStringLiteral("A1、A3、B1"), {30, 45, 65, 75, 85, 90, 95}, QStringLiteral("客车专用")},
        {QStringLiteral("A2、B2"), {30, 45, 65, 75, 85, 90, 95}, QStringLiteral("货车专用")},
        {QStringLiteral("M"), {30, 45, 65, 75, 85, 90, 95}, QStringLiteral("轮式自行机械车专用")},
        {QStringLiteral("D、E、F"), {30, 55, 80, 90, 95, 96, 100}, QString()},
    };
    return table;
}

// Draws from the rows the record set holds until the paper reaches the target. Before the
// draws it makes sure the rows hold enough questions that are not on the paper yet, so the
// draws always end.
class PaperDraw
{
public:
    bool drawUntil(int target, const QString& source)
    {
        platform::RecordSet& rs = records();
        // The generator is seeded once per draw, not once per chapter.
        if (!seeded_) {
            platform::SeedRandom();
            seeded_ = true;
        }
        // For example, a paper at 30 with a target of 50 needs 20 more, and a paper already at its
        // target needs none.
        const int needed = target - size();
        if (needed <= 0)
            return true;
        // Distinct 编号 − 1 values in the current rows that are not yet on the paper. Counting a set
        // means duplicate 编号 rows count once.
        QSet<qint32> available;
        rs.MoveFirst();
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
            const qint32 n = rs.ReadIntegerField(QStringLiteral("编号")) - 1;
            if (!onPaper_.contains(n))
                available.insert(n);
        }
        if (available.size() < needed) {
            platform::ShowMessageBox(
                QStringLiteral("%1只有%2道可用的题，组卷还需要%3道，无法组成模拟试卷。\r\n"
                               "请在题库中补足题目后再试。")
                    .arg(source)
                    .arg(available.size())
                    .arg(needed));
            return false;
        }
        // Random rows are drawn, and any already on the paper is rejected. The availability check
        // above guarantees enough unused values for the loop to finish.
        while (size() < target) {
            rs.MoveToPosition(platform::RandomInRange(0, rs.RecordCount() - 1));
            const qint32 n = rs.ReadIntegerField(QStringLiteral("编号")) - 1;
            if (onPaper_.contains(n))
                continue;
            onPaper_.insert(n);
            // Any 题型 other than exactly "选择" goes to the true-false list.
            if (rs.ReadTextField(QStringLiteral("题型")) == QStringLiteral("选择"))
                quiz().ChoiceQuestionList.append(n);
            else
                quiz().TrueFalseQuestionList.append(n);
        }
        return true;
    }

private:
    int size() const
    {
        return quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
    }

    QSet<qint32> onPaper_;
    bool seeded_ = false;
};

} // namespace

const ChapterQuota& quotaForGroup(const QString& group)
{
    for (const ChapterQuota& row : quotaTable())
        if (row.group == group)
            return row;
    // Unknown or empty text falls back to the first row.
    return quotaTable().first();
}

bool ComposeMockExam()
{
    const ChapterQuota& quota = quotaForGroup(shell::readSetting(shell::kKeyLicenceClassGroup));
    platform::RecordSet& rs = records();
    PaperDraw draw;
    bool complete = true;
    // The loop stops at the first chapter that cannot be filled, and its message names that
    // chapter.
    for (int k = 0; k < 7 && complete; ++k) {
        rs.OpenTableWhere(QStringLiteral("题库"), QStringLiteral("章节"), shell::chapterTitles()[k]);
        complete = draw.drawUntil(quota.cumulativeTargets[k],
                                  QStringLiteral("第%1章“%2”").arg(k + 1).arg(shell::chapterTitles()[k]));
    }
    // Only groups with a special category draw again, always up to 100.
    if (complete && !quota.specialCategory.isEmpty()) {
        rs.OpenTableWhere(QStringLiteral("题库"), QStringLiteral("车型"), quota.specialCategory);
        complete = draw.drawUntil(100, QStringLiteral("“%1”类").arg(quota.specialCategory));
    }
    if (!complete) {
        quiz().ChoiceQuestionList = {};
        quiz().TrueFalseQuestionList = {};
        return false;
    }
    // Drawing order is random; sorting puts each list in ascending position order.
    std::sort(quiz().ChoiceQuestionList.begin(), quiz().ChoiceQuestionList.end());
    std::sort(quiz().TrueFalseQuestionList.begin(), quiz().TrueFalseQuestionList.end());
    return true;
}

} // namespace exam
