/*
 * Turns a back-test report and its draw history into the texts and numbers the back-test window
 * puts in place: the cells of each table row, the line above the table, the list of lines left
 * out, and the points and axis ranges of one row's chart. Each function reads only its arguments
 * and keeps no state, so they can be called in any order and on any report.
 */
#include "predictor/backtestdisplay.h"

#include "model/axisstep.h"
#include "predictor/predictortexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace BackTestDisplay {

namespace {

// The pairs' axis marks stay on round numbers of at least ten pairs, with
// no more than ten steps between the first window and the last.
constexpr double kLeastPairStep = 10;
constexpr double kMostPairSteps = 10;
// The rate axis runs on multiples of five points with one of them to spare
// on each side, inside 0 to 100.
constexpr double kRateGrain = 5;

} // namespace

QString percent(double share)
{
    return QString::number(share * 100, 'f', 1) + u'%';
}

QString signedPoints(double points)
{
    // A tenth of a point either side of zero shows as "0.0", never "-0.0".
    const double rounded = std::round(points * 10) / 10;
    const QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 1);
    // Only a positive value gets a sign added, since QString::number already writes the minus of a
    // negative one: 10.24 rounds to 10.2 and shows as "+10.2".
    return rounded > 0 ? u'+' + text : text;
}

QString pValue(double p)
{
    // Three decimals alone would show 0.0004 as "0.000", which reads as no chance at all.
    return p < 0.001 ? QStringLiteral("<0.001") : QString::number(p, 'f', 3);
}

QString summaryLine(const DrawHistory &history, const BackTest::Report &report)
{
    // The first %1 takes the number of draws read, the next the number of pairs replayed.
    QString line =
        PredictorText::summary.toString().arg(history.draws.size()).arg(report.pairs.size());
    if (history.newestFirst)
        line += PredictorText::summaryNewestFirst;
    if (report.failedRuns > 0)
        line += PredictorText::summaryFailedRuns.toString().arg(report.failedRuns);
    // No pair was replayed, so every row is left untried.
    if (report.pairs.isEmpty())
        line += PredictorText::summaryTooFew;
    return line;
}

QString badLines(const DrawHistory &history)
{
    if (history.badLines.isEmpty())
        return PredictorText::noBadLines.toString();
    QStringList reasons;
    for (const DrawHistory::BadLine &line : history.badLines)
        reasons.append(line.reason);
    return reasons.join(u'\n');
}

RowTexts rowTexts(const BackTest::Summary &summary)
{
    RowTexts texts;
    texts.tries = QString::number(summary.tries);
    texts.holds = QString::number(summary.holds);
    texts.verdict = BackTest::verdictText(summary.verdict).toString();
    texts.verdictStandsOut = summary.verdict == BackTest::Verdict::BetterThanChance ||
                             summary.verdict == BackTest::Verdict::WorseThanChance;
    // A row never tried keeps the Summary defaults for rate, chance and difference, so those cells
    // show the not-tried text instead, and its tip stays empty.
    if (summary.tries == 0) {
        const QString none = PredictorText::notTried.toString();
        texts.rate = none;
        texts.chanceRate = none;
        texts.difference = none;
        return texts;
    }
    texts.rate = percent(summary.rate);
    texts.chanceRate = percent(summary.chanceRate);
    texts.difference = signedPoints(summary.difference);
    texts.verdictTip =
        PredictorText::pValueTip.toString().arg(pValue(summary.pValue), pValue(summary.adjustedP));
    return texts;
}

RateChart rateChart(QStringView label, const BackTest::Summary &summary)
{
    RateChart chart;
    if (summary.window.isEmpty()) {
        chart.title = PredictorText::chartTooShort.toString().arg(label);
        return chart;
    }
    chart.title = PredictorText::chartTitle.toString().arg(label);

    // The low and high bounds start from the chance rate, so the rate axis always takes in the
    // chance line as well as every window's rate.
    const double chance = summary.chanceRate * 100;
    double low = chance;
    double high = chance;
    for (const QPointF &point : summary.window) {
        const double rate = point.y() * 100;
        chart.rate.append(QPointF(point.x(), rate));
        low = std::min(low, rate);
        high = std::max(high, rate);
    }
    chart.chance = {QPointF(summary.window.first().x(), chance),
                    QPointF(summary.window.last().x(), chance)};

    chart.firstPair = summary.window.first().x();
    // With a single window the first and last pair are the same; moving the end one pair further
    // keeps the pairs' axis from having no width.
    chart.lastPair = std::max(summary.window.last().x(), chart.firstPair + 1);
    // For windows ending at pairs 50 to 400 the span is 350, a tenth of it 35; that is above the
    // least step of 10, so 35 goes to axisStep.
    chart.pairStep =
        axisStep(std::max(kLeastPairStep, (chart.lastPair - chart.firstPair) / kMostPairSteps));
    // With rates from 23 to 61 the axis runs from 20 less 5, so 15, up to 65 plus 5, so 70; the
    // ends are then held inside 0 and 100.
    chart.lowestRate = std::max(0.0, std::floor(low / kRateGrain) * kRateGrain - kRateGrain);
    chart.highestRate = std::min(100.0, std::ceil(high / kRateGrain) * kRateGrain + kRateGrain);
    return chart;
}

} // namespace BackTestDisplay
