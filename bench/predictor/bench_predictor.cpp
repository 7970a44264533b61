// Cost of one run of the formula, as a replay over many past draws would pay
// it: 1000 made-up draws with their issue numbers, texts prepared in
// advance, computed in one block. Divide the block's time by 1000 for one
// run.
//
//   build/bench/predictor/bench_predictor [Qt Test options, e.g. -iterations 200]

#include "model/numbertables.h"
#include "predictor/predictorformula.h"

#include <QTest>

#include <random>
#include <vector>

using namespace PredictorFormula;

namespace {

std::vector<Inputs> madeUpDraws(int count)
{
    std::mt19937 random(2004);
    std::uniform_int_distribution<int> number(kFirstNumber, kLastNumber);
    const std::array<Input, 7> boxes = {Input::Regular1, Input::Regular2, Input::Regular3,
                                        Input::Regular4, Input::Regular5, Input::Regular6,
                                        Input::Special};
    std::vector<Inputs> draws(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Inputs &in = draws[std::size_t(i)];
        for (Input box : boxes)
            in[box] = numberText(number(random));
        in[Input::Issue] = QString::number(2004001 + i);
    }
    return draws;
}

} // namespace

class BenchPredictor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thousandRuns();
};

void BenchPredictor::thousandRuns()
{
    const std::vector<Inputs> draws = madeUpDraws(1000);
    int complete = 0;
    QBENCHMARK
    {
        for (const Inputs &in : draws)
            complete += compute(in, NumberTables::edition()).complete() ? 1 : 0;
    }
    QVERIFY(complete > 0);
}

QTEST_GUILESS_MAIN(BenchPredictor)
#include "bench_predictor.moc"
