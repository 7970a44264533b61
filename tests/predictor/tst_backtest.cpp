#include "generatedhistory.h"
#include "handmadehistory.h"
#include "predictor/backtest.h"
#include "predictor/predictorformula.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using BackTest::Output;
using BackTest::Verdict;

Q_DECLARE_METATYPE(PredictorFormula::Output)
Q_DECLARE_METATYPE(BackTest::Verdict)

namespace {

// The texts of the boxes a pair is checked on, in the report's row order:
// the parity, the kill tails 1 to 6, the kill signs 1 and 2.
QString predicted(const PredictorFormula::Result &result)
{
    QStringList texts;
    for (const BackTest::Row &row : BackTest::kRows)
        texts.append(result[row.output].value_or(u"-"_s));
    return texts.join(u' ');
}

// "1" for a hold, "0" for a miss, "-" for no try, in row order.
QString holds(const BackTest::Pair &pair)
{
    QString marks;
    for (const std::optional<BackTest::Try> &t : pair.tries)
        marks += !t ? u'-' : t->held ? u'1' : u'0';
    return marks;
}

// The sign of a number in the 2004 table counted out by hand: 01 is 猴 and
// each next number takes the sign before in the cycle.
QString signOf(LottoNumber n)
{
    const int monkey = 8;
    return signCharacter(kAllSigns[std::size_t(((monkey - (n - 1)) % 12 + 12) % 12)]);
}

BackTest::Report reportOf(const QByteArray &csv)
{
    const std::optional<BackTest::Report> report =
        BackTest::run(DrawHistory::fromCsv(csv), NumberTables::edition());
    if (!report)
        qFatal("a run without a progress callback stopped");
    return *report;
}

} // namespace

class TstBackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handMadePairs_data();
    void handMadePairs();
    void handMadeRates_data();
    void handMadeRates();
    void agreesWithThePredictorOnEveryDraw();
    void randomDrawsShowNoEdge();
    void riggedDrawsShowOne_data();
    void riggedDrawsShowOne();
    void failedRunsAreNotTried();
    void stopsWhenAsked();
    void signsFollowEachDrawsYear_data();
    void signsFollowEachDrawsYear();
};

void TstBackTest::handMadePairs_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("predicted");
    QTest::addColumn<QString>("holds");

    // Worked out from the formula's rules on the earlier draw; checked
    // against the later special number 13 (odd, tail 3, 猴), 20 (even,
    // tail 0, 牛) and 32 (even, tail 2, 牛).
    QTest::newRow("2004001 against 13") << 0 << u"双 9 5 5 4 1 2 虎 虎"_s << u"011111111"_s;
    QTest::newRow("2004002 against 20") << 1 << u"双 5 1 0 1 4 3 猴 蛇"_s << u"111011111"_s;
    QTest::newRow("2004003 against 32") << 2 << u"单 2 2 5 2 2 5 牛 龙"_s << u"000100101"_s;
}

void TstBackTest::handMadePairs()
{
    QFETCH(int, pair);
    QFETCH(QString, predicted);
    QFETCH(QString, holds);

    const BackTest::Report report = reportOf(kHandMadeHistory);
    QCOMPARE(report.pairs.size(), 3);
    QCOMPARE(report.pairs[pair].earlier, pair);
    QCOMPARE(::predicted(report.pairs[pair].prediction), predicted);
    QCOMPARE(::holds(report.pairs[pair]), holds);
}

void TstBackTest::handMadeRates_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<int>("holds");
    QTest::addColumn<int>(
        "favourable"); // numbers of 1..49 for which it holds, added over the tries

    // Tail 0 has four numbers, the others five; 猴 has five numbers, the
    // other signs four; 25 numbers are odd and 24 even.
    QTest::newRow("parity 双 双 单") << Output::Parity << 1 << 24 + 24 + 25;
    QTest::newRow("kill tail 1: 9 5 2") << Output::KillTail1 << 2 << 44 * 3;
    QTest::newRow("kill tail 2: 5 1 2") << Output::KillTail2 << 2 << 44 * 3;
    QTest::newRow("kill tail 3: 5 0 5") << Output::KillTail3 << 2 << 44 + 45 + 44;
    QTest::newRow("kill tail 4: 4 1 2") << Output::KillTail4 << 2 << 44 * 3;
    QTest::newRow("kill tail 5: 1 4 2") << Output::KillTail5 << 2 << 44 * 3;
    QTest::newRow("kill tail 6: 2 3 5") << Output::KillTail6 << 3 << 44 * 3;
    QTest::newRow("kill sign 1: 虎 猴 牛") << Output::KillSign1 << 2 << 45 + 44 + 45;
    QTest::newRow("kill sign 2: 虎 蛇 龙") << Output::KillSign2 << 3 << 45 * 3;
}

void TstBackTest::handMadeRates()
{
    QFETCH(Output, output);
    QFETCH(int, holds);
    QFETCH(int, favourable);

    const BackTest::Report report = reportOf(kHandMadeHistory);
    const BackTest::Summary &s = report[output];
    const double rate = holds / 3.0;
    const double chance = favourable / (3.0 * 49);
    QCOMPARE(s.tries, 3);
    QCOMPARE(s.holds, holds);
    QVERIFY(std::abs(s.rate - rate) < 1e-12);
    QVERIFY(std::abs(s.chanceRate - chance) < 1e-12);
    QVERIFY(std::abs(s.difference - (rate - chance) * 100) < 1e-9);
    // Three tries cannot tell anything from chance.
    QCOMPARE(s.verdict, Verdict::LikeChance);
    QVERIFY(s.window.isEmpty());
}

// Each pair holds what PredictorFormula::compute gives for the earlier draw
// typed into the boxes, and each check agrees with the later draw.
void TstBackTest::agreesWithThePredictorOnEveryDraw()
{
    const std::vector<GeneratedDraw> draws = generatedDraws(400, 7);
    const BackTest::Report report = reportOf(csvOf(draws));
    QCOMPARE(report.pairs.size(), qsizetype(draws.size() - 1));
    QCOMPARE(report.failedRuns, 0);

    using PredictorFormula::Input;
    const std::array<Input, 6> drawOrder = {Input::Regular1, Input::Regular2, Input::Regular3,
                                            Input::Regular4, Input::Regular5, Input::Regular6};
    for (qsizetype i = 0; i < report.pairs.size(); ++i) {
        const BackTest::Pair &pair = report.pairs[i];
        const GeneratedDraw &earlier = draws[std::size_t(i)];
        const LottoNumber later = draws[std::size_t(i) + 1].special;
        QCOMPARE(pair.earlier, i);

        PredictorFormula::Inputs typed;
        for (std::size_t k = 0; k < 6; ++k)
            typed[drawOrder[k]] = numberText(earlier.regular[k]);
        typed[Input::Special] = numberText(earlier.special);
        typed[Input::Issue] = earlier.issue;
        QCOMPARE(pair.prediction.written,
                 PredictorFormula::compute(typed, NumberTables::edition()).written);

        for (const BackTest::Row &row : BackTest::kRows) {
            const Output output = row.output;
            const QString text = *pair.prediction[output];
            const std::optional<BackTest::Try> &t = pair.tries[BackTest::rowOf(output)];
            QVERIFY(t);
            bool held = false;
            int favourable = 0;
            if (output == Output::Parity) {
                held = (later % 2 == 1) == (text == u"单");
                favourable = text == u"单" ? 25 : 24;
            } else if (output == Output::KillSign1 || output == Output::KillSign2) {
                held = signOf(later) != text;
                favourable = text == u"猴" ? 44 : 45;
            } else {
                held = QString::number(later % 10) != text;
                favourable = text == u"0" ? 45 : 44;
            }
            QVERIFY2(t->held == held, qPrintable(u"pair %1, %2"_s.arg(i).arg(text)));
            QVERIFY(std::abs(t->chance - favourable / 49.0) < 1e-12);
        }
    }
    // A window of 50 pairs ends at each pair from the 50th on.
    const BackTest::Summary &parity = report[Output::Parity];
    QCOMPARE(parity.window.size(), report.pairs.size() - 49);
    QCOMPARE(parity.window.first().x(), 50.0);
    QCOMPARE(parity.window.last().x(), double(report.pairs.size()));
    int firstHolds = 0;
    for (int i = 0; i < 50; ++i)
        firstHolds += report.pairs[i].tries[0]->held ? 1 : 0;
    QCOMPARE(parity.window.first().y(), firstHolds / 50.0);
}

// Draws that know nothing of the one before: no formula can beat chance on
// them, and the verdicts must say so.
void TstBackTest::randomDrawsShowNoEdge()
{
    const BackTest::Report report = reportOf(csvOf(generatedDraws(3000, 2004)));
    for (const BackTest::Row &row : BackTest::kRows) {
        const BackTest::Summary &s = report[row.output];
        const QByteArray name = row.label.toString().toUtf8();
        QCOMPARE(s.tries, 2999);
        QVERIFY2(s.verdict == Verdict::LikeChance, name);
        QVERIFY2(std::abs(s.difference) < 3, name);
    }
}

void TstBackTest::riggedDrawsShowOne_data()
{
    QTest::addColumn<bool>("alternateParity"); // else: hit kill tail 1 every time
    QTest::addColumn<Output>("output");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("parity always right") << true << Output::Parity << Verdict::BetterThanChance;
    QTest::newRow("kill tail 1 always wrong")
        << false << Output::KillTail1 << Verdict::WorseThanChance;
}

// Draws made to follow one formula's rule: the verdict must see it.
void TstBackTest::riggedDrawsShowOne()
{
    QFETCH(bool, alternateParity);
    QFETCH(Output, output);
    QFETCH(Verdict, verdict);

    std::vector<GeneratedDraw> draws = generatedDraws(200, 11);
    for (std::size_t i = 1; i < draws.size(); ++i) {
        const LottoNumber before = draws[i - 1].special;
        LottoNumber &special = draws[i].special;
        // The next number of the right kind that is not among the regular
        // numbers: parity opposite to the one before, or the tail kill
        // tail 1 names ((t + 2) mod 10).
        const auto fits = [&](LottoNumber n) {
            if (alternateParity)
                return n % 2 != before % 2;
            return n % 10 == (before % 10 + 2) % 10;
        };
        for (LottoNumber n = special;; n = n % 49 + 1) {
            if (fits(n) && std::find(draws[i].regular.begin(), draws[i].regular.end(), n) ==
                               draws[i].regular.end()) {
                special = n;
                break;
            }
        }
    }
    const BackTest::Report report = reportOf(csvOf(draws));
    const BackTest::Summary &s = report[output];
    QCOMPARE(s.holds, alternateParity ? s.tries : 0);
    QCOMPARE(s.verdict, verdict);
    QVERIFY(s.adjustedP < 0.05);
}

// A run that fails (an issue that is no number) names nothing; its pair is
// counted but tried for no output.
void TstBackTest::failedRunsAreNotTried()
{
    const BackTest::Report report = reportOf("2004-001,05,12,23,34,41,48,07\n"
                                             "2004002,10,20,30,01,02,03,13\n"
                                             "2004003,45,44,43,42,41,40,20\n");
    QCOMPARE(report.pairs.size(), 2);
    QCOMPARE(report.failedRuns, 1);
    QCOMPARE(holds(report.pairs[0]), u"---------"_s);
    QCOMPARE(holds(report.pairs[1]), u"111011111"_s);
    for (const BackTest::Row &row : BackTest::kRows)
        QCOMPARE(report[row.output].tries, 1);
}

void TstBackTest::stopsWhenAsked()
{
    const DrawHistory history = DrawHistory::fromCsv(csvOf(generatedDraws(100, 3)));
    QList<qsizetype> seen;
    QList<qsizetype> totals;
    const std::optional<BackTest::Report> stopped =
        BackTest::run(history, NumberTables::edition(), [&](qsizetype done, qsizetype total) {
            seen.append(done);
            totals.append(total);
            return done < 10;
        });
    QVERIFY(!stopped);
    QCOMPARE(totals, QList<qsizetype>(11, 99));
    QCOMPARE(seen.size(), 11);
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), 10);
}

void TstBackTest::signsFollowEachDrawsYear_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("undatedYear");
    QTest::addColumn<QString>("killSigns"); // kill sign 1 of each pair
    QTest::addColumn<QString>("signHolds"); // whether kill sign 1 held

    // 07 is 猪 in 2025 (蛇年) and 鼠 in 2026 (马年); 08 is 狗 in 2025 and 猪
    // in 2026; 25 is 马 in 2026. The first pair is made on the eve of 马年
    // and checked after it, where the kill of 猪 fails.
    const QByteArray acrossNewYear = "期号,日期,平1,平2,平3,平4,平5,平6,特码\n"
                                     "2026014,2026-02-14,01,02,03,04,05,06,07\n"
                                     "2026015,2026-02-19,11,12,14,15,16,17,08\n"
                                     "2026016,2026-02-21,21,22,23,24,26,27,25\n";
    QTest::newRow("dated: each draw's own year") << acrossNewYear << 2004 << u"猪 猪"_s << u"01"_s;
    QByteArray undated = acrossNewYear;
    undated.replace(",2026-02-14", "").replace(",2026-02-19", "").replace(",2026-02-21", "");
    undated.replace("期号,日期,", "期号,");
    QTest::newRow("undated: the chosen year") << undated << 2026 << u"鼠 猪"_s << u"11"_s;
    QTest::newRow("undated: the edition") << undated << 2004 << u"虎 牛"_s << u"11"_s;
}

void TstBackTest::signsFollowEachDrawsYear()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, undatedYear);
    QFETCH(QString, killSigns);
    QFETCH(QString, signHolds);

    const DrawHistory history = DrawHistory::fromCsv(csv);
    QCOMPARE(history.badLines.size(), 0);
    const std::optional<BackTest::Report> report =
        BackTest::run(history, NumberTables(undatedYear));
    QVERIFY(report);
    QStringList signs;
    QString held;
    for (const BackTest::Pair &pair : report->pairs) {
        signs.append(pair.prediction[Output::KillSign1].value_or(u"-"_s));
        const std::optional<BackTest::Try> &t = pair.tries[BackTest::rowOf(Output::KillSign1)];
        held += !t ? u'-' : t->held ? u'1' : u'0';
    }
    QCOMPARE(signs.join(u' '), killSigns);
    QCOMPARE(held, signHolds);
}

QTEST_GUILESS_MAIN(TstBackTest)
#include "tst_backtest.moc"
