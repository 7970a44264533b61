/*
 * Tests the pure text and chart-layout functions that turn a back-test result into what the
 * back-test window shows. Each check is a data-driven QTest pair: the `_data` slot lists inputs
 * and expected strings or numbers, and the matching slot builds a minimal `DrawHistory`,
 * `BackTest::Report` or `BackTest::Summary` from them and compares one `BackTestDisplay`
 * function's output. The whole run happens under a German default locale, set in `initTestCase`
 * and restored in `cleanupTestCase`, so every expected string also checks that the formatting
 * ignores the locale.
 */
#include "predictor/backtestdisplay.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using BackTest::Verdict;

// Registers `Verdict` with the meta-type system so it can be a `QTest::addColumn` type and be
// fetched with `QFETCH` in the row-text test.
Q_DECLARE_METATYPE(BackTest::Verdict)

namespace {

// A window rate of `share` at every pair from `first` to `last`.
QList<QPointF> flat(int first, int last, double share)
{
    QList<QPointF> points;
    // The range is inclusive at both ends, so `flat(50, 50, s)` gives one point and `flat(50, 299,
    // s)` gives 250.
    for (int pair = first; pair <= last; ++pair)
        points.append(QPointF(pair, share));
    return points;
}

} // namespace

class TstBackTestDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void percent_data();
    void percent();
    void signedPoints_data();
    void signedPoints();
    void pValue_data();
    void pValue();
    void summaryLine_data();
    void summaryLine();
    void badLines_data();
    void badLines();
    void rowTexts_data();
    void rowTexts();
    void rateChart_data();
    void rateChart();

private:
    // Holds the default locale from before the test case so `cleanupTestCase` can put it back for
    // anything that runs afterwards in the process.
    QLocale m_savedLocale;
};

// A decimal comma in the default locale would show any locale-bound
// conversion in the table.
void TstBackTestDisplay::initTestCase()
{
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TstBackTestDisplay::cleanupTestCase()
{
    // Restores the locale saved in `initTestCase`; without this the German default would outlive
    // the test case.
    QLocale::setDefault(m_savedLocale);
}

void TstBackTestDisplay::percent_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");

    // Shares are fractions in [0, 1] and come out as percentages with exactly one decimal and a
    // point, never a comma: for example 73/147 ≈ 0.4966 gives "49.7%".
    QTest::newRow("none") << 0.0 << u"0.0%"_s;
    QTest::newRow("a third, one decimal") << 1.0 / 3 << u"33.3%"_s;
    QTest::newRow("two thirds round up") << 2.0 / 3 << u"66.7%"_s;
    QTest::newRow("73 of 147") << 73.0 / 147 << u"49.7%"_s;
    QTest::newRow("all") << 1.0 << u"100.0%"_s;
}

void TstBackTestDisplay::percent()
{
    QFETCH(double, share);
    QFETCH(QString, text);
    QCOMPARE(BackTestDisplay::percent(share), text);
}

void TstBackTestDisplay::signedPoints_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");

    // A plus sign appears only when the value rounded to one decimal is above zero, and a minus
    // only when it is below: -0.04 rounds to zero and shows as "0.0" rather than "-0.0", while
    // ±0.06 rounds to ±0.1 and keeps its sign.
    QTest::newRow("above chance carries a plus") << 10.204 << u"+10.2"_s;
    QTest::newRow("below chance carries a minus") << -16.33 << u"-16.3"_s;
    QTest::newRow("zero") << 0.0 << u"0.0"_s;
    QTest::newRow("a hair above zero") << 0.04 << u"0.0"_s;
    QTest::newRow("a hair below zero is no -0.0") << -0.04 << u"0.0"_s;
    QTest::newRow("just over the rounding up") << 0.06 << u"+0.1"_s;
    QTest::newRow("just over the rounding down") << -0.06 << u"-0.1"_s;
    QTest::newRow("rounds to a whole point") << 2.96 << u"+3.0"_s;
}

void TstBackTestDisplay::signedPoints()
{
    QFETCH(double, points);
    QFETCH(QString, text);
    QCOMPARE(BackTestDisplay::signedPoints(points), text);
}

void TstBackTestDisplay::pValue_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("text");

    // Values under 0.001 collapse to "<0.001". From 0.001 upward they get three decimals, so
    // 0.04996 rounds to "0.050".
    QTest::newRow("vanishing") << 1e-12 << u"<0.001"_s;
    QTest::newRow("just below a thousandth") << 0.00099 << u"<0.001"_s;
    QTest::newRow("a thousandth") << 0.001 << u"0.001"_s;
    QTest::newRow("three decimals, rounded") << 0.04996 << u"0.050"_s;
    QTest::newRow("one") << 1.0 << u"1.000"_s;
}

void TstBackTestDisplay::pValue()
{
    QFETCH(double, p);
    QFETCH(QString, text);
    QCOMPARE(BackTestDisplay::pValue(p), text);
}

void TstBackTestDisplay::summaryLine_data()
{
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("newestFirst");
    QTest::addColumn<int>("failedRuns");
    QTest::addColumn<QString>("line");

    // The expected line is built from up to four sentences in a fixed order: the counts, then the
    // newest-first note, then the failed-run note, then the too-few note. The failed-run note is
    // left out when the count is zero.
    const QString read = u"读入%1期开奖，回测%2次（每次用上一期算出的结果对照下一期特码）。"_s;
    const QString newestFirst = u"文件按新到旧排列，已从最早一期开始回测。"_s;
    const QString tooFew = u"有效开奖不足两期相连，无法回测。"_s;

    QTest::newRow("plain") << 5 << 3 << false << 0 << read.arg(5).arg(3);
    QTest::newRow("newest first") << 3 << 2 << true << 0 << read.arg(3).arg(2) + newestFirst;
    QTest::newRow("a failed run") << 3 << 2 << false << 1
                                  << read.arg(3).arg(2) +
                                         u"有1次公式无法计算（期号不是数字或位数太多），不计入。"_s;
    QTest::newRow("newest first, then the failed runs")
        << 300 << 299 << true << 12
        << read.arg(300).arg(299) + newestFirst +
               u"有12次公式无法计算（期号不是数字或位数太多），不计入。"_s;
    QTest::newRow("one draw") << 1 << 0 << false << 0 << read.arg(1).arg(0) + tooFew;
    QTest::newRow("no draw") << 0 << 0 << false << 0 << read.arg(0).arg(0) + tooFew;
    // Four draws with no pairs shows that the too-few note follows the pair count, not the draw
    // count, and that it comes after the newest-first note.
    QTest::newRow("draws that never follow one another")
        << 4 << 0 << true << 0 << read.arg(4).arg(0) + newestFirst + tooFew;
}

void TstBackTestDisplay::summaryLine()
{
    QFETCH(int, draws);
    QFETCH(int, pairs);
    QFETCH(bool, newestFirst);
    QFETCH(int, failedRuns);
    QFETCH(QString, line);

    // Only the sizes of `draws` and `pairs` and the two flags reach the line, so default-built
    // draws and pairs are enough.
    DrawHistory history;
    history.draws.resize(draws);
    history.newestFirst = newestFirst;
    BackTest::Report report;
    report.pairs.resize(pairs);
    report.failedRuns = failedRuns;
    QCOMPARE(BackTestDisplay::summaryLine(history, report), line);
}

void TstBackTestDisplay::badLines_data()
{
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QString>("text");

    // An empty list shows a placeholder instead of an empty box.
    QTest::newRow("none") << QStringList() << u"（没有）"_s;
    QTest::newRow("one") << QStringList{u"第3行：没有期号"_s} << u"第3行：没有期号"_s;
    // Reasons are joined by newlines in list order, with no separator after the last one.
    QTest::newRow("one a line, in file order")
        << QStringList{u"第3行：没有期号"_s, u"第9行：号码50超出1到49"_s}
        << u"第3行：没有期号\n第9行：号码50超出1到49"_s;
}

void TstBackTestDisplay::badLines()
{
    QFETCH(QStringList, reasons);
    QFETCH(QString, text);

    DrawHistory history;
    for (const QString &reason : reasons)
        history.badLines.append({0, reason});
    QCOMPARE(BackTestDisplay::badLines(history), text);
}

void TstBackTestDisplay::rowTexts_data()
{
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("holds");
    QTest::addColumn<double>("chanceRate");
    QTest::addColumn<double>("pValue");
    QTest::addColumn<double>("adjustedP");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("standsOut");

    // With no tries, the rate, chance and difference cells are dashes whatever the other fields
    // hold, the tip is empty and the verdict is not highlighted.
    QTest::newRow("nothing tried") << 0 << 0 << 0.0 << 1.0 << 1.0 << Verdict::NoTries //
                                   << u"0 0 — — — 无数据"_s << QString() << false;
    QTest::newRow("like chance") << 3 << 1 << 73.0 / 147 << 0.5 << 1.0 << Verdict::LikeChance
                                 << u"3 1 33.3% 49.7% -16.3 与随机无异"_s
                                 << u"p = 0.500（九项一起校正后 1.000）"_s << false;
    // Both verdicts that differ from chance are highlighted. The tip formats the raw and the
    // adjusted p-value with the same rule, so 0.0036 shows as 0.004 next to "<0.001".
    QTest::newRow("better than chance stands out")
        << 200 << 150 << 0.5 << 1e-9 << 9e-9 << Verdict::BetterThanChance
        << u"200 150 75.0% 50.0% +25.0 优于随机"_s << u"p = <0.001（九项一起校正后 <0.001）"_s
        << true;
    QTest::newRow("worse than chance stands out")
        << 200 << 160 << 0.9 << 0.0004 << 0.0036 << Verdict::WorseThanChance
        << u"200 160 80.0% 90.0% -10.0 差于随机"_s << u"p = <0.001（九项一起校正后 0.004）"_s
        << true;
    // The rate is 500/1000 = 0.5 and the chance is 0.5004, so the difference is -0.04 points. That
    // rounds to zero and shows as "0.0" with no sign, even though the rate is below chance.
    QTest::newRow("a hair under chance shows no sign")
        << 1000 << 500 << 0.5004 << 0.98 << 1.0 << Verdict::LikeChance
        << u"1000 500 50.0% 50.0% 0.0 与随机无异"_s << u"p = 0.980（九项一起校正后 1.000）"_s
        << false;
}

void TstBackTestDisplay::rowTexts()
{
    QFETCH(int, tries);
    QFETCH(int, holds);
    QFETCH(double, chanceRate);
    QFETCH(double, pValue);
    QFETCH(double, adjustedP);
    QFETCH(Verdict, verdict);
    QFETCH(QString, cells);
    QFETCH(QString, tip);
    QFETCH(bool, standsOut);

    BackTest::Summary summary;
    summary.tries = tries;
    summary.holds = holds;
    // Derives the rate and the difference in points the same way the row expects them, leaving a
    // zero rate when nothing was tried so there is no division by zero.
    summary.rate = tries > 0 ? double(holds) / tries : 0;
    summary.chanceRate = chanceRate;
    summary.difference = (summary.rate - chanceRate) * 100;
    summary.pValue = pValue;
    summary.adjustedP = adjustedP;
    summary.verdict = verdict;

    const BackTestDisplay::RowTexts texts = BackTestDisplay::rowTexts(summary);
    // The six cell texts are joined with single spaces so that one string per data row covers the
    // whole row.
    QCOMPARE(QStringList({texts.tries, texts.holds, texts.rate, texts.chanceRate, texts.difference,
                          texts.verdict})
                 .join(u' '),
             cells);
    QCOMPARE(texts.verdictTip, tip);
    QCOMPARE(texts.verdictStandsOut, standsOut);
}

void TstBackTestDisplay::rateChart_data()
{
    QTest::addColumn<QList<QPointF>>("window");
    QTest::addColumn<double>("chanceRate");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("firstPair");
    QTest::addColumn<double>("lastPair");
    QTest::addColumn<double>("pairStep");
    QTest::addColumn<double>("lowestRate");
    QTest::addColumn<double>("highestRate");

    const QString title = u"杀肖2：每50次滑动准确率"_s;

    // An empty window list, from fewer than 50 tries, changes the title to say the chart cannot be
    // drawn and leaves every axis bound at 0.
    QTest::newRow("too few tries for one window")
        << QList<QPointF>() << 0.9 << u"杀肖2：不足50次，画不出滑动准确率"_s //
        << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // One point at pair 50 still gets an axis from 50 to 51, so the x axis never has zero span.
    QTest::newRow("one window spans one pair")
        << flat(50, 50, 0.5) << 0.5 << title << 50.0 << 51.0 << 10.0 << 45.0 << 55.0;
    // The expected steps fit a span of 100 → 10, 101 → 20, 249 → 50 and 5000 → 500. Each step
    // keeps the span within ten intervals of 10, 20, 50, 100, 200 or 500.
    QTest::newRow("a hundred pairs keep marks ten apart")
        << flat(50, 150, 0.5) << 0.5 << title << 50.0 << 150.0 << 10.0 << 45.0 << 55.0;
    QTest::newRow("a hundred and one take twenty")
        << flat(50, 151, 0.5) << 0.5 << title << 50.0 << 151.0 << 20.0 << 45.0 << 55.0;
    QTest::newRow("the sample's 250 windows take fifty")
        << flat(50, 299, 0.5) << 0.5 << title << 50.0 << 299.0 << 50.0 << 45.0 << 55.0;
    QTest::newRow("a long history takes five hundred")
        << flat(50, 5050, 0.5) << 0.5 << title << 50.0 << 5050.0 << 500.0 << 45.0 << 55.0;
    // Rates are scaled to percent. 33.3 floors to 30 and drops one more step of five to 25, and
    // 72.1 ceils to 75 and rises one more step to 80. An exact 50 becomes 45 and 55.
    QTest::newRow("rates off the grain widen to the next five and one more")
        << QList<QPointF>{{50, 0.333}, {51, 0.721}} << 0.5 << title //
        << 50.0 << 51.0 << 10.0 << 25.0 << 80.0;
    // The chance line counts toward the bounds: 30 for chance gives a lowest value of 25, below
    // the lowest window rate of 60.
    QTest::newRow("the chance rate widens the axis too")
        << QList<QPointF>{{50, 0.6}, {51, 0.7}} << 0.3 << title //
        << 50.0 << 51.0 << 10.0 << 25.0 << 75.0;
    // Even with the extra step of five, the bounds are clamped to the 0–100 range.
    QTest::newRow("rates at the ends stay within 0 and 100")
        << QList<QPointF>{{50, 0.0}, {51, 1.0}} << 0.5 << title //
        << 50.0 << 51.0 << 10.0 << 0.0 << 100.0;
}

void TstBackTestDisplay::rateChart()
{
    QFETCH(QList<QPointF>, window);
    QFETCH(double, chanceRate);
    QFETCH(QString, title);
    QFETCH(double, firstPair);
    QFETCH(double, lastPair);
    QFETCH(double, pairStep);
    QFETCH(double, lowestRate);
    QFETCH(double, highestRate);

    BackTest::Summary summary;
    summary.window = window;
    summary.chanceRate = chanceRate;
    const BackTestDisplay::RateChart chart = BackTestDisplay::rateChart(u"杀肖2", summary);
    QCOMPARE(chart.title, title);
    // The rate series keeps one point per window, with x unchanged and y scaled from a share to a
    // percent.
    QCOMPARE(chart.rate.size(), window.size());
    if (window.isEmpty()) {
        // With no windows there is no chance line either, so the test returns before the bounds,
        // which the data row gives as zero.
        QVERIFY(chart.chance.isEmpty());
        return;
    }
    for (qsizetype i = 0; i < window.size(); ++i)
        QCOMPARE(chart.rate[i], QPointF(window[i].x(), window[i].y() * 100));
    // The chance line runs under the windows, not to the axis's end.
    QCOMPARE(chart.chance, QList<QPointF>({{window.first().x(), chanceRate * 100},
                                           {window.last().x(), chanceRate * 100}}));
    QCOMPARE(chart.firstPair, firstPair);
    QCOMPARE(chart.lastPair, lastPair);
    QCOMPARE(chart.pairStep, pairStep);
    QCOMPARE(chart.lowestRate, lowestRate);
    QCOMPARE(chart.highestRate, highestRate);
}

QTEST_GUILESS_MAIN(TstBackTestDisplay)
#include "tst_backtestdisplay.moc"
