// Speed goals, measured with Google Benchmark (not asserted in tests):
//   walking the 900-question bank reading seven fields        < 2 ms
//   start-up to the first painted frame (the `ratio` counter) ≤ 1.15 × a bare window with the
//                                                               same widgets, captions and faces;
//                                                               a first start ≤ 1.25 ×
//   composing a paper / each set-up, 900 questions            < 16 ms
//   the same over 100,000 questions                           < 250 ms
//   错题巩固 over 100,000 questions with a book of 10,000       < 250 ms
//   showing a question with a picture                         < 1 ms
//   an answer or a navigation step                            < 1 ms
//   100 wrong answers, half of them new, into a 10,000-row book < 20 ms
//   a practice submission of 666 wrong answers, bank 100,000  < 250 ms
//   the duplicate check over 100,000 questions                < 500 ms
//   renumbering 100,000 questions                             < 250 ms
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
