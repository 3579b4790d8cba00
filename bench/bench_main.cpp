// Speed goals, measured with Google Benchmark (not asserted in tests):
//   walking the 900-question bank reading seven fields   < 2 ms
//   start-up to the first painted frame                   ≤ 1.25 × a bare window of as many widgets
//   composing a paper / each set-up, 900 questions        < 16 ms
//   the same over 100,000 questions                       < 250 ms
//   showing a question                                    < 1 ms
//   an answer or a navigation step                        < 1 ms
//   a submission of 100 wrong answers into a 10,000-row book < 50 ms
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
