// Builds the question-bank file the program carries from the text sources under
// resources/bank/, checking every record on the way. See resources/bank/README.md.
//
//   bankc [--check] [--render-dir DIR] [--out FILE] SOURCE...
//
// Exits with 1 and "file:line: reason" lines when a source breaks a rule.

#include "platform/BankSchema.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/GbkText.h"
#include "platform/RecordSet.h"
#include "platform/SvgImage.h"
#include "shell/BankValues.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// These are references to the program's own lists, so the tool accepts exactly the vehicle
// categories and chapter titles the program uses.
const QStringList& kCategories = shell::vehicleCategories();
const QStringList& kChapters = shell::chapterTitles();

// One parsed question; file and line point at its 选择/判断 line, so every later error about it names
// that line.
struct Question
{
    QString file;
    int line = 0;
    QString category;
    std::optional<QString> chapter;
    QString type;
    QString answer;
    QString text;
    QStringList options;
    QString basis; // the rule the answer rests on; checked, not stored
    QString picturePath;
    QString symbolPath;
    QByteArray picture;
    QByteArray symbol;
};

// Collects questions from all sources and counts errors as it goes; main writes the database only
// when errors is still 0 after every source and the duplicate check.
class Builder
{
public:
    QString renderDir;
    int errors = 0;
    QVector<Question> questions;

    // Each reason is printed at once as "file:line: reason" on stderr, so one run reports every
    // problem rather than stopping at the first.
    void error(const QString& file, int line, const QString& reason)
    {
        ++errors;
        QTextStream(stderr) << file << ':' << line << ": " << reason << Qt::endl;
    }

    void readSource(const QString& path);
    void checkDuplicates();
    bool writeDatabase(const QString& out);
    void printSummary() const;
    bool printLongestOptionShare() const;
    bool printCueWordShare() const;

private:
    bool splitKey(const QString& line, QString* key, QString* value) const;
    void finishQuestion(Question& q);
    QByteArray loadPicture(const Question& q, const QString& relative, QSize expected,
                           const QString& what);
};

// Splits at whichever colon comes first, full-width or ASCII: in "问题：限速:60" the full-width colon
// wins, and the value keeps ":60".
bool Builder::splitKey(const QString& line, QString* key, QString* value) const
{
    qsizetype colon = line.indexOf(u'：');
    const qsizetype ascii = line.indexOf(u':');
    if (colon < 0 || (ascii >= 0 && ascii < colon))
        colon = ascii;
    // A colon at position 0 would leave an empty key, so such a line is not a key line.
    if (colon <= 0)
        return false;
    *key = line.left(colon).trimmed();
    *value = line.mid(colon + 1).trimmed();
    return true;
}

QByteArray Builder::loadPicture(const Question& q, const QString& relative, QSize expected,
                                const QString& what)
{
    // Picture paths are resolved relative to the folder of the source file that names them, not
    // the working directory.
    const QString path = QFileInfo(q.file).dir().filePath(relative);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error(q.file, q.line, what + QStringLiteral(" file not found: ") + relative);
        return {};
    }
    const QByteArray source = in.readAll();
    QByteArray jpeg;
    if (relative.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // SVG pictures are rasterised on a white background, so transparent areas do not turn
        // black in the JPEG.
        const QImage image = platform::renderSvg(source, {}, Qt::white);
        if (image.isNull()) {
            error(q.file, q.line, what + QStringLiteral(" does not render: ") + relative);
            return {};
        }
        // A wrong size is reported, but the picture is still converted so that later checks on it
        // still run.
        if (image.size() != expected)
            error(q.file, q.line,
                  QStringLiteral("%1 is %2 × %3, expected %4 × %5: %6")
                      .arg(what)
                      .arg(image.width())
                      .arg(image.height())
                      .arg(expected.width())
                      .arg(expected.height())
                      .arg(relative));
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // Converting to RGB32 drops any alpha channel before encoding as JPEG at quality 90.
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90);
    } else if (relative.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
        // JPEG files are stored byte for byte; decoding them only checks that they are readable.
        jpeg = source;
        if (QImage::fromData(jpeg, "JPG").isNull())
            error(q.file, q.line, what + QStringLiteral(" is not a JPEG picture: ") + relative);
    } else {
        error(q.file, q.line, what + QStringLiteral(" must be .svg or .jpg: ") + relative);
        return {};
    }
    // The rendered copy is named after the picture's base name with .jpg, so the stored bytes can
    // be inspected as files.
    if (!renderDir.isEmpty()) {
        QDir().mkpath(renderDir);
        const QString rendered = QDir(renderDir).filePath(QFileInfo(relative).completeBaseName()
                                                          + QStringLiteral(".jpg"));
        if (!platform::WriteFileBytes(rendered, jpeg))
            error(q.file, q.line, QStringLiteral("cannot write the rendered picture ") + rendered);
    }
    return jpeg;
}

void Builder::finishQuestion(Question& q)
{
    // An empty type means no question has started, so consecutive blank lines or a file that opens
    // with a blank line add nothing.
    if (q.type.isEmpty())
        return;
    if (q.text.isEmpty())
        error(q.file, q.line, QStringLiteral("question has no 问题 line"));
    if (q.basis.isEmpty())
        error(q.file, q.line, QStringLiteral("question has no 依据 line"));
    if (q.type == QStringLiteral("选择")) {
        if (q.options.size() != 4)
            error(q.file, q.line,
                  QStringLiteral("a 选择 question needs four option lines A. to D., found %1")
                      .arg(q.options.size()));
    } else if (!q.options.isEmpty()) {
        error(q.file, q.line, QStringLiteral("a 判断 question has no option lines"));
    }
    if (!q.picturePath.isEmpty() && !q.symbolPath.isEmpty())
        error(q.file, q.line, QStringLiteral("a question has a 图片 or a 题内图, not both"));
    // Expected sizes are 280 × 192 for a 图片 and 26 × 26 for a 题内图; any other size is an error.
    if (!q.picturePath.isEmpty())
        q.picture = loadPicture(q, q.picturePath, QSize(280, 192), QStringLiteral("图片"));
    if (!q.symbolPath.isEmpty()) {
        q.symbol = loadPicture(q, q.symbolPath, QSize(26, 26), QStringLiteral("题内图"));
        if (!q.text.contains(QStringLiteral("板上的")))
            error(q.file, q.line, QStringLiteral("a question with a 题内图 must contain 板上的"));
    }
    // Options and question text are the only texts checked for GBK; the answer and basis are not.
    QStringList texts = q.options;
    texts << q.text;
    for (const QString& text : std::as_const(texts))
        if (!platform::gbk::canEncode(text))
            error(q.file, q.line, QStringLiteral("text has characters GBK cannot hold: ") + text);
    // The question is kept even when it has errors, because the error count alone stops the
    // database from being written.
    questions << q;
}

void Builder::readSource(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error(path, 0, QStringLiteral("cannot read the file"));
        return;
    }
    // Opening in text mode turns CRLF into LF, so splitting on '\n' leaves no stray carriage
    // returns.
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    QString category;
    std::optional<QString> chapter;
    bool headerDone = false;
    Question q;
    const QString optionLetters = QStringLiteral("ABCD");

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        // Comment lines are skipped without ending the current question, so a '#' line may sit
        // inside one.
        if (line.startsWith(u'#'))
            continue;
        // A blank line closes the current question; the final one is closed after the loop in case
        // the file does not end with a blank line.
        if (line.isEmpty()) {
            finishQuestion(q);
            q = Question();
            continue;
        }
        // Option lines: "A." ... "D." — stored exactly as written.
        if (line.size() >= 2 && optionLetters.contains(line[0]) && line[1] == u'.') {
            // The letter must be the next one expected: with two options stored, only "C." is
            // accepted, and a fifth line is refused.
            if (q.type.isEmpty()) {
                error(path, lineNo, QStringLiteral("option line outside a question"));
            } else if (q.options.size() >= 4 || line[0] != optionLetters[q.options.size()]) {
                error(path, lineNo,
                      QStringLiteral("option lines must be A., B., C., D. in that order"));
            } else {
                q.options << line;
            }
            continue;
        }
        QString key, value;
        // A line is either an option line, a key line or an error; nothing else is allowed.
        if (!splitKey(line, &key, &value)) {
            error(path, lineNo, QStringLiteral("line is neither a key nor an option: ") + line);
            continue;
        }
        // 车型 and 章节 are header keys only before the first question; after that they fall through
        // to "unknown key".
        if (key == QStringLiteral("车型") && !headerDone) {
            if (!kCategories.contains(value))
                error(path, lineNo, QStringLiteral("unknown 车型: ") + value);
            category = value;
        } else if (key == QStringLiteral("章节") && !headerDone) {
            if (!kChapters.contains(value))
                error(path, lineNo, QStringLiteral("unknown 章节: ") + value);
            chapter = value;
        } else if (key == QStringLiteral("选择") || key == QStringLiteral("判断")) {
            // The header is checked once, at the first question: 汽车类 (the first category) needs a
            // 章节, and the special categories must not have one.
            if (!headerDone) {
                headerDone = true;
                if (category.isEmpty())
                    error(path, lineNo, QStringLiteral("the file has no 车型 line"));
                if (category == kCategories[0] && !chapter)
                    error(path, lineNo, QStringLiteral("汽车类 questions need a 章节 line"));
                if (category != kCategories[0] && chapter)
                    error(path, lineNo, QStringLiteral("special categories have no 章节"));
            }
            // A question that is still open when a new one starts is replaced without being
            // finished. The error already counted keeps it out of the output.
            if (!q.type.isEmpty())
                error(path, lineNo, QStringLiteral("a new question must follow a blank line"));
            q = Question();
            q.file = path;
            q.line = lineNo;
            q.category = category;
            q.chapter = chapter;
            q.type = key;
            q.answer = value;
            const bool choice = key == QStringLiteral("选择");
            const QStringList allowed = choice ? QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                             QStringLiteral("C"), QStringLiteral("D")}
                                               : QStringList{QStringLiteral("正确"), QStringLiteral("错误")};
            // The answer on the type line must be a letter A–D for 选择 or 正确/错误 for 判断; the summary
            // relies on this, since it runs only with no errors.
            if (!allowed.contains(value))
                error(path, lineNo, QStringLiteral("wrong answer for a %1 question: %2").arg(key, value));
        } else if (q.type.isEmpty()) {
            // Any key other than 车型, 章节, 选择 or 判断 needs an open question.
            error(path, lineNo, QStringLiteral("unexpected line outside a question: ") + line);
        } else if (key == QStringLiteral("问题")) {
            // A literal backslash-n in the source becomes a CRLF line break in the stored question
            // text.
            q.text = QString(value).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
        } else if (key == QStringLiteral("依据")) {
            q.basis = value;
        } else if (key == QStringLiteral("图片")) {
            q.picturePath = value;
        } else if (key == QStringLiteral("题内图")) {
            q.symbolPath = value;
        } else {
            // Any other key inside a question, including 车型 or 章节 after the header, is an error.
            error(path, lineNo, QStringLiteral("unknown key: ") + key);
        }
    }
    // Finishes the last question when the file does not end with a blank line; if it does, q is
    // already empty and this adds nothing.
    finishQuestion(q);
}

void Builder::checkDuplicates()
{
    // The pointers are safe to keep because questions is not changed during this loop.
    QHash<QString, const Question*> seen;
    for (const Question& q : std::as_const(questions)) {
        QString key = q.text;
        // Only ASCII spaces are removed, so two texts that differ only in spacing count as one
        // question.
        key.remove(u' ');
        // Each repeat names the first occurrence, and the repeat itself is not inserted, so a
        // third copy points at the first one too.
        if (const Question* first = seen.value(key)) {
            error(q.file, q.line,
                  QStringLiteral("question repeats %1:%2").arg(first->file).arg(first->line));
            continue;
        }
        seen.insert(key, &q);
    }
}

bool Builder::writeDatabase(const QString& out)
{
    // The old file is removed so that createFile starts from an empty database.
    QFile::remove(out);
    platform::Database db;
    if (!db.createFile(out) || !platform::createBankTables(db)) {
        QTextStream(stderr) << out << ": " << db.lastError() << Qt::endl;
        return false;
    }
    platform::RecordSet rs(&db);
    {
        platform::Database::Transaction transaction(db);
        rs.OpenTable(QStringLiteral("题库"));
        int number = 0;
        for (const Question& q : std::as_const(questions)) {
            rs.AddRecord();
            // 编号 runs from 1 in reading order: sources in command-line order, then questions
            // within each file.
            rs.WriteIntegerField(QStringLiteral("编号"), ++number);
            rs.WriteTextField(QStringLiteral("车型"), q.category);
            if (q.chapter)
                rs.WriteTextField(QStringLiteral("章节"), *q.chapter);
            rs.WriteTextField(QStringLiteral("题型"), q.type);
            rs.WriteTextField(QStringLiteral("问题"), q.text);
            const bool choice = q.type == QStringLiteral("选择");
            // A 判断 question has no option lines, so its 答案1 and 答案2 are always 正确 and 错误, matching
            // the allowed answers.
            const QStringList answers = choice ? q.options
                                               : QStringList{QStringLiteral("正确"), QStringLiteral("错误")};
            for (int i = 0; i < answers.size(); ++i)
                rs.WriteTextField(QStringLiteral("答案%1").arg(i + 1), answers[i]);
            rs.WriteTextField(QStringLiteral("正确答案"), q.answer);
            if (!q.picture.isEmpty())
                rs.WriteBytesField(QStringLiteral("图片"), q.picture);
            if (!q.symbol.isEmpty())
                rs.WriteBytesField(QStringLiteral("题内图"), q.symbol);
        }
        // All rows go in under one transaction, so a failed commit leaves no partly filled table.
        if (!transaction.commit()) {
            QTextStream(stderr) << out << ": " << db.lastError() << Qt::endl;
            return false;
        }
    }
    // VACUUM runs only after the transaction block has closed, compacting the finished file.
    if (!db.execute(QStringLiteral("VACUUM"))) {
        QTextStream(stderr) << out << ": " << db.lastError() << Qt::endl;
        return false;
    }
    return true;
}

void Builder::printSummary() const
{
    // file -> choice, true/false, pictures, symbols, right A to D, 正确, 错误
    QMap<QString, QVector<int>> counts;
    // QMap sorts by name, so order keeps the files in the order they were first read.
    QStringList order;
    for (const Question& q : questions) {
        const QString name = QFileInfo(q.file).fileName();
        if (!counts.contains(name)) {
            counts[name] = QVector<int>(10, 0);
            order << name;
        }
        QVector<int>& c = counts[name];
        const bool choice = q.type == QStringLiteral("选择");
        ++c[choice ? 0 : 1];
        c[2] += q.picture.isEmpty() ? 0 : 1;
        c[3] += q.symbol.isEmpty() ? 0 : 1;
        // Answers are already checked, so "C" adds to c[4 + 2] = c[6]; 正确 adds to c[8] and 错误 to
        // c[9].
        ++c[choice ? 4 + (q.answer.at(0).unicode() - u'A') : (q.answer == QStringLiteral("正确") ? 8 : 9)];
    }
    QTextStream out(stdout);
    for (const QString& name : std::as_const(order)) {
        const QVector<int>& c = counts[name];
        out << name << ": " << c[0] << " 选择 (A/B/C/D " << c[4] << '/' << c[5] << '/' << c[6] << '/'
            << c[7] << "), " << c[1] << " 判断 (正确/错误 " << c[8] << '/' << c[9] << "), " << c[2]
            << " 图片, " << c[3] << " 题内图" << Qt::endl;
    }
    out << questions.size() << " questions" << Qt::endl;
}

// In how many 选择 questions of each chapter or special category the right answer is the
// single longest option. A share above kMaxLongestSharePercent lets a learner guess by length.
constexpr int kMaxLongestSharePercent = 30;

bool Builder::printLongestOptionShare() const
{
    struct Share
    {
        int choice = 0;
        int longest = 0;
    };
    QMap<QString, Share> shares;
    QStringList order;
    for (const Question& q : questions) {
        if (q.type != QStringLiteral("选择") || q.options.size() != 4)
            continue;
        // Chapter questions are grouped by chapter, special-category questions by category.
        const QString group = q.chapter.value_or(q.category);
        if (!shares.contains(group))
            order << group;
        Share& share = shares[group];
        ++share.choice;
        // Every option keeps its "A."–"D." prefix, which has the same length in each, so comparing
        // lengths compares the option texts.
        const int right = q.answer.at(0).unicode() - u'A';
        const qsizetype rightLength = q.options[right].size();
        // Counts only when the right option is strictly longer than all others; a tie does not
        // count.
        bool single = true;
        for (int i = 0; i < q.options.size(); ++i)
            if (i != right && q.options[i].size() >= rightLength)
                single = false;
        share.longest += single ? 1 : 0;
    }
    bool within = true;
    QTextStream out(stdout);
    out << "right answer is the single longest option:" << Qt::endl;
    for (const QString& group : std::as_const(order)) {
        const Share& share = shares[group];
        // The shown percentage is rounded half up, for example (4 × 100 + 6) / 12 = 33 for 4 of
        // 12.
        const int percent = share.choice ? (share.longest * 100 + share.choice / 2) / share.choice : 0;
        // The limit is tested exactly, without rounding: 4 of 12 is 400 > 360, so it is over even
        // though it prints as 33%.
        const bool over = share.longest * 100 > share.choice * kMaxLongestSharePercent;
        within = within && !over;
        out << "  " << group << ": " << share.longest << " of " << share.choice << " 选择 ("
            << percent << "%)" << (over ? " — over 30%" : "") << Qt::endl;
    }
    return within;
}

// Words that make a statement sound absolute or careless. If statements carrying one are
// nearly always false (or nearly always true), a learner answers them by the word, not by
// the rule. Over at least kCueWordMinimum such statements of a chapter or category, or of
// the whole bank, the share that is 错误 must lie within the bounds below.
const QStringList kCueWords = {
    QStringLiteral("只要"), QStringLiteral("一律"), QStringLiteral("随意"), QStringLiteral("任意"),
    QStringLiteral("不需要"), QStringLiteral("不必"), QStringLiteral("无需"), QStringLiteral("可以不"),
    QStringLiteral("无论"), QStringLiteral("任何"), QStringLiteral("一定"), QStringLiteral("完全"),
    QStringLiteral("绝对"), QStringLiteral("总是"), QStringLiteral("只需"), QStringLiteral("都可以"),
    QStringLiteral("不用"),
};
constexpr int kCueWordMinimum = 10;
constexpr int kCueWordMinFalsePercent = 30;
constexpr int kCueWordMaxFalsePercent = 70;

bool Builder::printCueWordShare() const
{
    struct Share
    {
        int statements = 0;
        int falseOnes = 0;
    };
    // Besides each chapter or category, every cue-word statement is also counted in this bank-wide
    // group.
    const QString whole = QStringLiteral("whole bank");
    QMap<QString, Share> shares;
    QStringList order;
    for (const Question& q : questions) {
        if (q.type != QStringLiteral("判断"))
            continue;
        if (std::none_of(kCueWords.begin(), kCueWords.end(),
                         [&](const QString& word) { return q.text.contains(word); }))
            continue;
        const QString group = q.chapter.value_or(q.category);
        if (!shares.contains(group))
            order << group;
        // Each statement counts once in its own group and once in the whole-bank group.
        for (const QString& key : {group, whole}) {
            ++shares[key].statements;
            shares[key].falseOnes += q.answer == QStringLiteral("错误") ? 1 : 0;
        }
    }
    // The whole-bank line is always printed last, with zero counts if no statement has a cue word.
    order << whole;
    bool within = true;
    QTextStream out(stdout);
    out << "判断 statements with a cue word (" << kCueWords.join(u'、') << ") that are 错误:" << Qt::endl;
    for (const QString& group : std::as_const(order)) {
        const Share& share = shares[group];
        const int percent = share.statements ? (share.falseOnes * 100 + share.statements / 2) / share.statements : 0;
        // Groups under 10 statements never fail. Limits are exact cross-products: 8 of 10 false
        // gives 800 > 700 and fails, while 3 of 10 gives 300, which is not below 300 and passes.
        const bool outside = share.statements >= kCueWordMinimum
                             && (share.falseOnes * 100 > share.statements * kCueWordMaxFalsePercent
                                 || share.falseOnes * 100 < share.statements * kCueWordMinFalsePercent);
        within = within && !outside;
        out << "  " << group << ": " << share.falseOnes << " of " << share.statements << " ("
            << percent << "%)" << (outside ? " — outside 30% to 70%" : "") << Qt::endl;
    }
    return within;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the GUI application, needed for rendering pictures, start
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Builder builder;
    QString out;
    bool checkOnly = false;
    QStringList sources;
    // Options that take a value consume the next argument only if one is left; anything else,
    // including a trailing --out, is taken as a source.
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QStringLiteral("--check"))
            checkOnly = true;
        else if (arg == QStringLiteral("--render-dir") && !args.isEmpty())
            builder.renderDir = args.takeFirst();
        else if (arg == QStringLiteral("--out") && !args.isEmpty())
            out = args.takeFirst();
        else
            sources << arg;
    }
    // Without --check there must be an output file, and exit code 2 tells usage errors apart from
    // bank errors (1).
    if (out.isEmpty() && !checkOnly) {
        std::fputs("usage: bankc [--check] [--render-dir DIR] [--out FILE] SOURCE...\n", stderr);
        return 2;
    }
    for (const QString& source : std::as_const(sources))
        if (QFileInfo::exists(source))
            builder.readSource(source);
    builder.checkDuplicates();
    // Reading and duplicate errors stop the run before any summary, so the summary and balance
    // checks always see validated answers.
    if (builder.errors > 0) {
        QTextStream(stderr) << builder.errors << " error(s) in the question bank" << Qt::endl;
        return 1;
    }
    builder.printSummary();
    // Both balance reports are printed before either result is acted on, so one run shows every
    // group that is off.
    const bool lengthTellsNothing = builder.printLongestOptionShare();
    const bool wordingTellsNothing = builder.printCueWordShare();
    if (!lengthTellsNothing)
        std::fputs("the right answer is the longest option too often: rewrite the options so that "
                   "length tells nothing\n",
                   stderr);
    if (!wordingTellsNothing)
        std::fputs("a cue word tells the answer of a true/false statement too often: make the "
                   "statements true or false by the rule, not by their wording\n",
                   stderr);
    // Balance failures fail --check runs too, and no database is written.
    if (!lengthTellsNothing || !wordingTellsNothing)
        return 1;
    // In --check mode everything is checked and reported, but the database is never written.
    if (!checkOnly && !builder.writeDatabase(out))
        return 1;
    return 0;
}
