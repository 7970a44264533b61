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

#include <QList>
#include <QPointF>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace BackTest {

// The outputs checked, one row each.
enum class Output {
    Parity, // does the special number have the parity named
    KillTail1,
    KillTail2,
    KillTail3,
    KillTail4,
    KillTail5,
    KillTail6, // did the special number escape the tail named
    KillSign1,
    KillSign2 // did it escape the sign named
};
inline constexpr std::size_t kOutputCount = 9;
inline constexpr std::array<Output, kOutputCount> kAllOutputs = {
    Output::Parity,    Output::KillTail1, Output::KillTail2, Output::KillTail3, Output::KillTail4,
    Output::KillTail5, Output::KillTail6, Output::KillSign1, Output::KillSign2};

// The window of the rates over time, in pairs of draws.
inline constexpr int kWindow = 50;
// The level of the test, for all outputs together.
inline constexpr double kLevel = 0.05;

QStringView label(Output output); // "本期单双", "杀尾1", "杀肖2"
PredictorFormula::Output box(Output output);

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
    // Nothing for an output not tried: the run failed, or the box is empty
    // or names no parity, tail or sign.
    std::array<std::optional<Try>, kOutputCount> tries;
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
    std::array<Summary, kOutputCount> outputs;

    const Summary &operator[](Output output) const { return outputs[std::size_t(output)]; }
};

// Called with (0, total) before the first pair and after each one; false
// stops the run.
using Progress = std::function<bool(qsizetype done, qsizetype total)>;

// Nothing when stopped through `progress`.
std::optional<Report> run(const DrawHistory &history, const Progress &progress = {});

QStringView verdictText(Verdict verdict); // "与随机无异"

} // namespace BackTest
