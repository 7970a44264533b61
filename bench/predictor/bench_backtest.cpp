// What the player waits for after choosing a history in the back-test
// window: reading 5,000 made-up draws from CSV bytes, replaying the formulas
// over every pair and testing the nine outputs against chance. Each part is
// also timed alone.
//
//   build/bench/predictor/bench_backtest [Qt Test options, e.g. -iterations 20]

#include "predictor/backtest.h"
#include "predictor/generatedhistory.h"

#include <QTest>

class BenchBacktest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readAndReplay5000Draws();
    void read5000Draws();
    void replay5000Draws();

private:
    QByteArray m_csv;
};

void BenchBacktest::initTestCase()
{
    m_csv = csvOf(generatedDraws(5000, 2004));
}

void BenchBacktest::readAndReplay5000Draws()
{
    qsizetype pairs = 0;
    QBENCHMARK
    {
        pairs = BackTest::run(DrawHistory::fromCsv(m_csv), NumberTables::edition())->pairs.size();
    }
    QCOMPARE(pairs, 4999);
}

void BenchBacktest::read5000Draws()
{
    qsizetype draws = 0;
    QBENCHMARK
    {
        draws = DrawHistory::fromCsv(m_csv).draws.size();
    }
    QCOMPARE(draws, 5000);
}

void BenchBacktest::replay5000Draws()
{
    const DrawHistory history = DrawHistory::fromCsv(m_csv);
    qsizetype pairs = 0;
    QBENCHMARK
    {
        pairs = BackTest::run(history, NumberTables::edition())->pairs.size();
    }
    QCOMPARE(pairs, 4999);
}

QTEST_GUILESS_MAIN(BenchBacktest)
#include "bench_backtest.moc"
