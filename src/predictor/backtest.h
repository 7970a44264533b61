#pragma once

// The formula predictor replayed over a draw history: for every two draws
// that follow one another, PredictorFormula::compute runs on the earlier one
// with the boxes filled as the player would fill them for 确定, and each
// thing it names is checked against the later draw's special number. Every
// output is then set against what chance alone would give the same kills:
// a kill of tail 0 holds for 45 of the 49 numbers whatever the formula, so
// a rate means something only beside that.
//
// The verdict is a two-sided exact test of the number of holds. Each try has
// its own chance (it depends on which tail or sign was named), so the count
// is tested against its Poisson-binomial distribution rather than a binomial
// at the mean chance. The nine outputs are tested together, with Holm's
// adjustment: with nine rows at 5 % each, one row in three would otherwise
// look better or worse than chance on purely random draws.

#include "predictor/drawhistory.h"
#include "predictor/predictorformula.h"
#include "predictor/predictortexts.h"

#include <QList>
#include <QPointF>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace BackTest {

using PredictorFormula::Output;

// What an output names, which decides how it is checked.
enum class Named { Parity, Tail, Sign };

// The outputs checked, one row of the report each, in the table's order. The
// sum and the status line name nothing a draw could bear out.
struct Row
{
    Output output;
    QStringView label;
    Named named;
};
inline constexpr std::size_t kRowCount = 9;
inline constexpr std::array<Row, kRowCount> kRows = {{
    {Output::Parity, PredictorText::parityRow, Named::Parity},
    {Output::KillTail1, PredictorText::killTail1Row, Named::Tail},
    {Output::KillTail2, PredictorText::killTail2Row, Named::Tail},
    {Output::KillTail3, PredictorText::killTail3Row, Named::Tail},
    {Output::KillTail4, PredictorText::killTail4Row, Named::Tail},
    {Output::KillTail5, PredictorText::killTail5Row, Named::Tail},
    {Output::KillTail6, PredictorText::killTail6Row, Named::Tail},
    {Output::KillSign1, PredictorText::killSign1Row, Named::Sign},
    {Output::KillSign2, PredictorText::killSign2Row, Named::Sign},
}};

// The row of an output; kRowCount for one that is not checked.
constexpr std::size_t rowOf(Output output)
{
    std::size_t row = 0;
    while (row < kRows.size() && kRows[row].output != output)
        ++row;
    return row;
}

// The window of the rates over time, in pairs of draws.
inline constexpr int kWindow = 50;
// The level of the test, for all outputs together.
inline constexpr double kLevel = 0.05;

// The input boxes as 确定 reads them for this draw: the six numbers in draw
// order, the special number, each in its two-digit form, and the issue as
// the file gives it.
PredictorFormula::Inputs inputsOf(const DrawHistory::Draw &draw);

struct Try
{
    bool held = false;
    double chance = 0; // that the kill named holds by chance alone
};

struct Pair
{
    qsizetype earlier = 0; // index into the history's draws; the later one follows it
    PredictorFormula::Result prediction;
    // By row; nothing for an output not tried: the run failed, or the box is
    // empty or names no parity, tail or sign.
    std::array<std::optional<Try>, kRowCount> tries;
};

enum class Verdict { NoTries, LikeChance, BetterThanChance, WorseThanChance };

struct Summary
{
    int tries = 0;
    int holds = 0;
    double rate = 0;       // holds / tries
    double chanceRate = 0; // mean chance over the tries
    double difference = 0; // rate less chance rate, in percentage points
    double pValue = 1;     // two-sided exact test of this output alone
    double adjustedP = 1;  // Holm-adjusted over the outputs tried
    Verdict verdict = Verdict::NoTries;
    // The rate over the last kWindow pairs: x is the number of the pair
    // ending the window (from 1), y the rate; only full windows with a try.
    QList<QPointF> window;
};

struct Report
{
    QList<Pair> pairs;
    int failedRuns = 0;
    std::array<Summary, kRowCount> rows;

    const Summary &operator[](Output output) const
    {
        Q_ASSERT(rowOf(output) < kRowCount);
        return rows[rowOf(output)];
    }
};

// Called with (0, total) before the first pair and after each one; false
// stops the run.
using Progress = std::function<bool(qsizetype done, qsizetype total)>;

// A draw's signs are those of its own lunar year where it has a date, and
// those of `undated` where it has none. Nothing when stopped through
// `progress`.
std::optional<Report> run(const DrawHistory &history, const NumberTables &undated,
                          const Progress &progress = {});

QStringView verdictText(Verdict verdict); // "与随机无异"

} // namespace BackTest
