#include "predictor/chancetest.h"

#include <QTest>

#include <cmath>

using ChanceTest::Group;

Q_DECLARE_METATYPE(ChanceTest::Group)

class TstChanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoSidedP_data();
    void twoSidedP();
    void holmAdjusted();
};

void TstChanceTest::twoSidedP_data()
{
    QTest::addColumn<QList<Group>>("groups");
    QTest::addColumn<int>("successes");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("tolerance");

    // Binomial cases worked out by hand: 7 or 9 heads in 10 tosses.
    QTest::newRow("7 of 10 at one half") << QList<Group>{{0.5, 10}} << 7 << 176.0 / 512 << 1e-12;
    QTest::newRow("9 of 10 at one half") << QList<Group>{{0.5, 10}} << 9 << 22.0 / 1024 << 1e-12;
    QTest::newRow("10 of 10 at one half") << QList<Group>{{0.5, 10}} << 10 << 2.0 / 1024 << 1e-12;
    // Mendel's 682 round peas of 925 against a 3:1 ratio, the textbook
    // example of the exact binomial test (p = 0.3825).
    QTest::newRow("682 of 925 at three quarters")
        << QList<Group>{{0.75, 925}} << 682 << 0.3825 << 5e-5;
    // Two tries at 0.5 and 0.9: none with 0.05, one with 0.5, two with 0.45.
    const QList<Group> mixed = {{0.5, 1}, {0.9, 1}};
    QTest::newRow("mixed chances, none") << mixed << 0 << 0.05 << 1e-12;
    QTest::newRow("mixed chances, both") << mixed << 2 << 0.5 << 1e-12;
    QTest::newRow("mixed chances, the likeliest") << mixed << 1 << 1.0 << 1e-12;
    QTest::newRow("sure tries, all") << QList<Group>{{1.0, 5}} << 5 << 1.0 << 1e-12;
    QTest::newRow("sure tries, one missing") << QList<Group>{{1.0, 5}} << 4 << 0.0 << 1e-12;
    QTest::newRow("no tries") << QList<Group>{} << 0 << 1.0 << 1e-12;
    // A long history does not under- or overflow: 2,500 tries at 44/49 and
    // as many at 45/49, exactly as many holds as expected.
    QTest::newRow("5000 tries, holds as expected")
        << QList<Group>{{44.0 / 49, 2500}, {45.0 / 49, 2500}} << 4541 << 1.0 << 1e-9;
}

void TstChanceTest::twoSidedP()
{
    QFETCH(QList<Group>, groups);
    QFETCH(int, successes);
    QFETCH(double, p);
    QFETCH(double, tolerance);

    const double found = ChanceTest::twoSidedP(groups, successes);
    QVERIFY2(std::abs(found - p) <= tolerance, qPrintable(QString::number(found, 'g', 12)));
}

void TstChanceTest::holmAdjusted()
{
    // Sorted: 0.005 x4 = 0.02, 0.01 x3 = 0.03, 0.03 x2 = 0.06, 0.04 x1 = 0.04
    // raised to 0.06 so the order holds.
    const QList<double> adjusted = ChanceTest::holmAdjusted({0.01, 0.04, 0.03, 0.005});
    const QList<double> expected = {0.03, 0.06, 0.06, 0.02};
    QCOMPARE(adjusted.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(qFuzzyCompare(adjusted[i], expected[i]), qPrintable(QString::number(i)));
    QCOMPARE(ChanceTest::holmAdjusted({0.5, 0.9}), (QList<double>{1.0, 1.0}));
}

QTEST_GUILESS_MAIN(TstChanceTest)
#include "tst_chancetest.moc"
