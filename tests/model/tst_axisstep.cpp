/*
 * Checks axisStep, which returns the smallest step of the form 1, 2 or 5 times a power of ten that
 * is not below the requested least value. Zero, negative and fractional requests all give 1, and
 * an exact step value such as 5 or 1000 is returned unchanged.
 */
#include "model/axisstep.h"

#include <QTest>

#include <limits>

class TstAxisStep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallestRoundStepNotBelow_data();
    void smallestRoundStepNotBelow();
};

void TstAxisStep::smallestRoundStepNotBelow_data()
{
    QTest::addColumn<double>("least");
    QTest::addColumn<int>("step");

    QTest::newRow("nothing asked") << 0.0 << 1;
    QTest::newRow("below nothing") << -7.0 << 1;
    QTest::newRow("a fraction") << 0.3 << 1;
    QTest::newRow("exactly one") << 1.0 << 1;
    QTest::newRow("just above one") << 1.0001 << 2;
    QTest::newRow("exactly two") << 2.0 << 2;
    QTest::newRow("between two and five") << 3.0 << 5;
    QTest::newRow("exactly five") << 5.0 << 5;
    QTest::newRow("just above five") << 5.5 << 10;
    QTest::newRow("just above ten") << 11.0 << 20;
    QTest::newRow("just above twenty") << 20.1 << 50;
    QTest::newRow("just above fifty") << 51.0 << 100;
    QTest::newRow("a thousand exactly") << 1000.0 << 1000;
    QTest::newRow("just above a thousand") << 1001.0 << 2000;
    // 2e9 is 2 × 10^9, the largest 1-2-5 step an int can hold, because the next one, 5e9, is past
    // the int maximum 2147483647. So 3e9 and infinity come back as 2e9 too.
    QTest::newRow("the largest an int holds") << 2e9 << 2'000'000'000;
    QTest::newRow("past the largest") << 3e9 << 2'000'000'000;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2'000'000'000;
}

void TstAxisStep::smallestRoundStepNotBelow()
{
    QFETCH(double, least);
    QFETCH(int, step);

    QCOMPARE(axisStep(least), step);
}

QTEST_GUILESS_MAIN(TstAxisStep)
#include "tst_axisstep.moc"
