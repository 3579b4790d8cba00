#include "BenchBank.h"

#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

QString besideThisProgram(const char* name)
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name);
}

QString widgetKind(const QWidget* widget)
{
    if (qobject_cast<const QToolButton*>(widget))
        return QStringLiteral("toolbutton");
    if (qobject_cast<const QPushButton*>(widget))
        return QStringLiteral("button");
    if (qobject_cast<const QLabel*>(widget))
        return QStringLiteral("label");
    if (qobject_cast<const QFrame*>(widget))
        return QStringLiteral("frame");
    return QStringLiteral("widget");
}

// Describes the main window's widgets for the bare-window probe (BareWindowProbe.cpp): one
// line per widget, parents first, with its kind, parent, geometry, whether it is shown, its
// caption and the face it is drawn in (family, pixel size, bold), so the bare window shows
// the same captions in the same faces.
bool describeMainWindow(const QString& path)
{
    TestFolder folder;
    folder.writeBank(benchBank(900));
    folder.writeDefaultSettings();
    shell::InitQuizState();
    QStringList lines;
    {
        shell::MainWindow window;
        window.show(); // lays out the roll-up menu
        QVector<const QWidget*> order{&window};
        for (int i = 0; i < order.size(); ++i) {
            for (const QObject* child : order[i]->children()) {
                const auto* widget = qobject_cast<const QWidget*>(child);
                if (!widget || widget->isWindow())
                    continue;
                QString caption;
                if (const auto* label = qobject_cast<const QLabel*>(widget))
                    caption = label->text();
                else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                    caption = button->text();
                caption.replace(u'\t', u' ').replace(u'\n', u' ');
                const QRect g = widget->geometry();
                lines << QStringList{widgetKind(widget), QString::number(i - 1),
                                     QString::number(g.x()), QString::number(g.y()),
                                     QString::number(g.width()), QString::number(g.height()),
                                     widget->isHidden() ? QStringLiteral("0") : QStringLiteral("1"),
                                     caption, widget->font().family(),
                                     QString::number(widget->font().pixelSize()),
                                     widget->font().bold() ? QStringLiteral("1") : QStringLiteral("0")}
                             .join(u'\t');
                order << widget;
            }
        }
    }
    shell::FreeQuizState();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(lines.join(u'\n').toUtf8()) >= 0
           && file.flush();
}

// Starts a probe and waits for its first painted frame: the milliseconds from the start of
// the process until it says so, or nothing when it never does. Closing down is not timed.
std::optional<double> msToFirstFrame(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return std::nullopt;
    while (!process.canReadLine())
        if (!process.waitForReadyRead(20000))
            return std::nullopt;
    const auto painted = std::chrono::steady_clock::now();
    const bool saidPainted = process.readLine().trimmed() == "painted";
    process.waitForFinished(20000);
    if (!saidPainted)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(painted - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// The whole program, from the start of its process to its first painted frame, against a
// bare Qt program with the same widgets and captions, run in pairs. The time reported is the
// program's; `ratio` is the program's median over the bare window's. A later start finds the
// settings and the bank in its folder (the program wrote them on a start before); a first
// start has an empty folder and writes both.
static void BM_StartupToFirstFrame(benchmark::State& state)
{
    const bool firstStart = state.range(0) == 1;
    const QString program = besideThisProgram("velomark_startup_probe");
    const QString bare = besideThisProgram("velomark_bare_window");
    QTemporaryDir work;
    const QString description = work.filePath(QStringLiteral("widgets.txt"));
    const QString laterFolder = work.filePath(QStringLiteral("program"));
    if (!work.isValid() || !describeMainWindow(description) || !QDir().mkpath(laterFolder)) {
        state.SkipWithError("no work folder");
        return;
    }
    // One start of each beforehand: the libraries and fonts are in the cache for both, and
    // the later start's folder has its files.
    if (!msToFirstFrame(bare, {description}) || !msToFirstFrame(program, {laterFolder})) {
        state.SkipWithError("a probe did not paint its first frame");
        return;
    }

    std::vector<double> programTimes, bareTimes;
    bool programFirst = false;
    for (auto _ : state) {
        std::optional<QTemporaryDir> empty;
        if (firstStart)
            empty.emplace();
        const QString folder = firstStart ? empty->path() : laterFolder;
        std::optional<double> programTime, bareTime;
        programFirst = !programFirst; // alternate, so neither always runs second
        if (programFirst)
            programTime = msToFirstFrame(program, {folder});
        bareTime = msToFirstFrame(bare, {description});
        if (!programFirst)
            programTime = msToFirstFrame(program, {folder});
        if (!programTime || !bareTime) {
            state.SkipWithError("a probe did not paint its first frame");
            return;
        }
        state.SetIterationTime(*programTime / 1000);
        programTimes.push_back(*programTime);
        bareTimes.push_back(*bareTime);
    }
    const double programMedian = median(programTimes);
    const double bareMedian = median(bareTimes);
    state.counters["program_ms"] = programMedian;
    state.counters["bare_ms"] = bareMedian;
    state.counters["ratio"] = bareMedian > 0 ? programMedian / bareMedian : 0;
}
BENCHMARK(BM_StartupToFirstFrame)
    ->ArgName("first_start")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
