/*
 * Replays the predictor over a draw history to measure how often each output row's claim held
 * against what chance alone would give. Each pair of consecutive draws in the same stretch yields
 * one prediction, computed from the earlier draw and checked against the later draw's special
 * number, each in its own year's tables. check turns one row's text into a Try holding whether it
 * held and its chance. summarise folds a row's tries into totals, a sliding-window hold rate and a
 * p-value, and judge adjusts the p-values across rows before choosing verdicts. run drives replay,
 * then summarise, then judge, reporting progress and allowing cancellation.
 */
#include "predictor/backtest.h"

#include "model/lunaryear.h"
#include "model/numbertables.h"
#include "predictor/chancetest.h"
#include "predictor/predictortexts.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace BackTest {

namespace {

// The tables of each draw's year, built once per year.
class YearTables
{
public:
    // Held by reference, so the caller's tables must outlive this object; draws without a date use
    // them.
    explicit YearTables(const NumberTables &undated) : m_undated(undated) {}

    const NumberTables &of(const DrawHistory::Draw &draw)
    {
        if (!draw.date)
            return m_undated;
        // The clamp keeps the NumberTables year precondition: a year outside 1900..2100 takes the
        // nearest bound's tables.
        const int year =
            std::clamp(lunarYearOf(*draw.date), NumberTables::kFirstYear, NumberTables::kLastYear);
        auto it = m_byYear.find(year);
        // std::map never moves its nodes on insertion, so references handed out earlier stay
        // valid.
        if (it == m_byYear.end())
            it = m_byYear.emplace(year, NumberTables(year)).first;
        return it->second;
    }

private:
    const NumberTables &m_undated;
    std::map<int, NumberTables> m_byYear;
};

// What the box names, checked against the special number of a draw whose
// year's tables are given; nothing when it names nothing.
std::optional<Try> check(Named named, const QString &text, LottoNumber special,
                         const NumberTables &tables)
{
    // A category's share of the 49 numbers, its members divided by 49.
    const auto shareOf = [&tables](const NumberCategory &category) {
        return double(tables.membersOf(category).size()) / kNumberCount;
    };
    const NumberAttributes &drawn = tables.attributesOf(special);
    switch (named) {
    case Named::Parity:
        if (text == PredictorText::odd)
            return Try{drawn.odd, shareOf(NumberCategory::odd())};
        if (text == PredictorText::even)
            return Try{!drawn.odd, shareOf(NumberCategory::even())};
        return std::nullopt;
    case Named::Sign:
        for (ZodiacSign sign : kAllSigns) {
            // A named sign claims that sign will be missed: it holds when the drawn sign differs,
            // with chance 1 minus the sign's share, 45/49 for a sign of four numbers.
            if (text == signCharacter(sign))
                return Try{drawn.sign != sign, 1 - shareOf(NumberCategory::sign(sign))};
        }
        return std::nullopt;
    case Named::Tail: {
        // Only a single ASCII digit names a tail; "12" or "x" names nothing.
        if (text.size() != 1 || text[0] < u'0' || text[0] > u'9')
            return std::nullopt;
        const int tail = text[0].unicode() - u'0';
        return Try{drawn.tail != tail, 1 - shareOf(NumberCategory::tail(tail))};
    }
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

// The prediction is made in the earlier draw's year and checked in the
// later draw's, as the player would have made and checked it.
Pair replay(const DrawHistory &history, qsizetype earlier, YearTables &years)
{
    Pair pair;
    pair.earlier = earlier;
    const DrawHistory::Draw &made = history.draws[earlier];
    // Made with the earlier draw's year tables.
    pair.prediction = PredictorFormula::compute(inputsOf(made), years.of(made));
    // An incomplete prediction leaves every try empty; run counts it as failed.
    if (!pair.prediction.complete())
        return pair;
    const DrawHistory::Draw &checked = history.draws[earlier + 1];
    const NumberTables &tables = years.of(checked);
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const std::optional<QString> &text = pair.prediction[kRows[row].output];
        // A row with no text is left untried.
        if (text)
            pair.tries[row] = check(kRows[row].named, *text, checked.special, tables);
    }
    return pair;
}

Summary summarise(const QList<Pair> &pairs, std::size_t row)
{
    Summary summary;
    // Tries grouped by their chance, which is a whole number of the 49.
    std::array<int, kNumberCount + 1> triesByFavourable{};
    double chanceSum = 0;
    int windowTries = 0;
    int windowHolds = 0;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        if (const std::optional<Try> &t = pairs[i].tries[row]) {
            ++summary.tries;
            summary.holds += t->held ? 1 : 0;
            chanceSum += t->chance;
            ++triesByFavourable[std::size_t(std::lround(t->chance * kNumberCount))];
            ++windowTries;
            windowHolds += t->held ? 1 : 0;
        }
        // The window covers pairs rather than tries: once pair i has joined, pair i − kWindow
        // leaves, so pairs i − kWindow + 1 .. i remain.
        if (i >= kWindow) {
            if (const std::optional<Try> &gone = pairs[i - kWindow].tries[row]) {
                --windowTries;
                windowHolds -= gone->held ? 1 : 0;
            }
        }
        // The x value is the count of pairs seen; no point is added while the window holds no try.
        if (i + 1 >= kWindow && windowTries > 0)
            summary.window.append(QPointF(double(i + 1), double(windowHolds) / windowTries));
    }
    // A row without tries keeps its default rate, p-values and verdict.
    if (summary.tries == 0)
        return summary;

    summary.rate = double(summary.holds) / summary.tries;
    summary.chanceRate = chanceSum / summary.tries;
    // In percentage points: a rate of 0.6 against 0.5 gives 10.
    summary.difference = (summary.rate - summary.chanceRate) * 100;
    QList<ChanceTest::Group> groups;
    // Each distinct chance goes to the test with its number of tries, alongside the total holds.
    for (std::size_t favourable = 0; favourable < triesByFavourable.size(); ++favourable) {
        if (triesByFavourable[favourable] > 0)
            groups.append({double(favourable) / kNumberCount, triesByFavourable[favourable]});
    }
    summary.pValue = ChanceTest::twoSidedP(groups, summary.holds);
    return summary;
}

void judge(std::array<Summary, kRowCount> &rows)
{
    QList<double> pValues;
    // Filled in step with pValues, so adjusted[i] belongs to tried[i].
    QList<Summary *> tried;
    for (Summary &summary : rows) {
        if (summary.tries > 0) {
            pValues.append(summary.pValue);
            tried.append(&summary);
        }
    }
    const QList<double> adjusted = ChanceTest::holmAdjusted(pValues);
    for (qsizetype i = 0; i < tried.size(); ++i) {
        Summary &summary = *tried[i];
        summary.adjustedP = adjusted[i];
        // The adjusted p decides whether the row differs from chance; the rate then gives the
        // direction.
        if (summary.adjustedP >= kLevel)
            summary.verdict = Verdict::LikeChance;
        else if (summary.rate > summary.chanceRate)
            summary.verdict = Verdict::BetterThanChance;
        else
            summary.verdict = Verdict::WorseThanChance;
    }
}

} // namespace

PredictorFormula::Inputs inputsOf(const DrawHistory::Draw &draw)
{
    using PredictorFormula::Input;
    PredictorFormula::Inputs inputs;
    // kRegularInputs[i] takes regular number i as its two-digit text.
    for (std::size_t i = 0; i < PredictorFormula::kRegularInputs.size(); ++i)
        inputs[PredictorFormula::kRegularInputs[i]] = numberText(draw.regular[i]);
    inputs[Input::Special] = numberText(draw.special);
    inputs[Input::Issue] = draw.issue;
    return inputs;
}

std::optional<Report> run(const DrawHistory &history, const NumberTables &undated,
                          const Progress &progress)
{
    YearTables years(undated);
    QList<qsizetype> earlier;
    // A pair never crosses a stretch boundary, so the last draw of each stretch is never an
    // earlier draw.
    for (qsizetype i = 0; i + 1 < history.draws.size(); ++i) {
        if (history.draws[i].stretch == history.draws[i + 1].stretch)
            earlier.append(i);
    }

    Report report;
    report.pairs.reserve(earlier.size());
    // Progress is called with (0, total) first and again after each pair; a false return abandons
    // the run with nothing.
    if (progress && !progress(0, earlier.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < earlier.size(); ++i) {
        report.pairs.append(replay(history, earlier[i], years));
        // Failed runs still add their pair, so the pairs and the window positions stay in draw
        // order.
        if (!report.pairs.last().prediction.complete())
            ++report.failedRuns;
        if (progress && !progress(i + 1, earlier.size()))
            return std::nullopt;
    }

    // Summaries wait until every pair is in, since the window runs over them in order.
    for (std::size_t row = 0; row < kRowCount; ++row)
        report.rows[row] = summarise(report.pairs, row);
    judge(report.rows);
    return report;
}

QStringView verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NoTries:
        return PredictorText::verdictNoTries;
    case Verdict::LikeChance:
        return PredictorText::verdictLikeChance;
    case Verdict::BetterThanChance:
        return PredictorText::verdictBetter;
    case Verdict::WorseThanChance:
        return PredictorText::verdictWorse;
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace BackTest
