// Cost of the profit-and-loss chart over a folder of 10,000 issue files (and
// 1,000 for scale): listing and reading the files alone; the window from its
// construction until its chart holds every bar and the line (reading on the
// pooled thread included); and the same with the first frame painted. The
// files are settled sheets against all 49 special numbers in turn, so wins
// and losses alternate as in a real ledger. Row names stay ASCII because
// benchmark results print them as Latin-1.
//
//   QT_QPA_PLATFORM=offscreen build/bench/ledger/bench_profitchart [Qt Test options]

#include "ledger/madeupissues.h"
#include "ledger/profitchartwindow.h"
#include "ledger/profithistory.h"
#include "model/datafolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

class BenchProfitChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFolder_data();
    void readFolder();
    void openChart_data();
    void openChart();
};

void BenchProfitChart::readFolder_data()
{
    QTest::addColumn<int>("files");
    QTest::newRow("1000 issue files") << 1000;
    QTest::newRow("10000 issue files") << 10000;
}

void BenchProfitChart::readFolder()
{
    QFETCH(int, files);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeSettledIssues(DataFolder(dir.path()), files));
    const DataFolder folder(dir.path());

    ProfitHistory history;
    QBENCHMARK
    {
        history = ProfitHistoryFiles::read(folder, ProfitHistoryFiles::issueNames(folder));
    }
    QCOMPARE(history.issues.size(), files);
    QCOMPARE(history.unreadable.size(), 0);
}

void BenchProfitChart::openChart_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("paint");
    QTest::newRow("1000 issue files, chart built") << 1000 << false;
    QTest::newRow("10000 issue files, chart built") << 10000 << false;
    QTest::newRow("10000 issue files, chart built and painted") << 10000 << true;
}

void BenchProfitChart::openChart()
{
    QFETCH(int, files);
    QFETCH(bool, paint);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeSettledIssues(DataFolder(dir.path()), files));
    const DataFolder folder(dir.path());

    // Timed by hand from the window's construction, so that tearing down
    // the previous window is no part of the figure; the median of five.
    constexpr int kRuns = 5;
    QList<qint64> times;
    QString summary;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<ProfitChartWindow>(folder);
        QSignalSpy shown(window.get(), &ProfitChartWindow::historyShown);
        if (paint)
            window->show();
        QVERIFY(shown.wait(10000));
        if (paint) {
            // The issue numbers are placed once the plot's width is known.
            QCoreApplication::processEvents();
            window->grab();
        }
        times.append(timer.elapsed());
        summary = window->findChild<QLabel *>(QStringLiteral("summary"))->text();
    }
    std::sort(times.begin(), times.end());
    QTest::setBenchmarkResult(qreal(times.at(kRuns / 2)), QTest::WalltimeMilliseconds);
    QVERIFY(summary.startsWith(QStringLiteral("共 %1 期").arg(files)));
}

QTEST_MAIN(BenchProfitChart)
#include "bench_profitchart.moc"
