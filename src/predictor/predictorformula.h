#pragma once

// The formula predictor's computation. It takes the texts of the input boxes
// (the last draw and its issue number) and returns what a run writes to the
// output boxes, in step order, stopping at the first value it cannot read.
// It is a pure function of those texts: the window owns the timer, the
// status line's pending text and the error box, and shows what it gets back;
// anything that replays past draws calls the same function. Which box
// stands where in Form7, and under which control name, is here too (boxes()),
// so the window only builds what the table says.
//
// Reading a text as a number uses parseNumberText (plain decimal form, no
// locale); reading it as a whole number rounds a fraction to the nearest
// whole number, a half to the even one, and fails outside the signed 32-bit
// range. Tails keep the sign of their number (-17 has the tail -7).

#include "model/numbertables.h"
#include "predictor/predictortexts.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>

namespace PredictorFormula {

// The boxes a run reads: the six regular numbers in draw order, the
// special number and the issue. The ascending row is read by nothing.
enum class Input { Regular1, Regular2, Regular3, Regular4, Regular5, Regular6, Special, Issue };
inline constexpr std::size_t kInputCount = 8;

// The boxes a run may write, in the order it writes them. The last two kill
// sign boxes are never written.
enum class Output {
    Parity, // the parity to play, 单 or 双
    KillTail1,
    KillTail2,
    KillSign1,
    KillTail3,
    KillTail4,
    KillTail5,
    KillTail6,
    Sum, // of the six regular numbers, in a hidden box
    KillSign2,
    Status // the status line, written only by a complete run
};
inline constexpr std::size_t kOutputCount = 11;

inline constexpr std::array<Input, kInputCount> kAllInputs = {
    Input::Regular1, Input::Regular2, Input::Regular3, Input::Regular4,
    Input::Regular5, Input::Regular6, Input::Special,  Input::Issue};
inline constexpr std::array<Input, 6> kRegularInputs = {Input::Regular1, Input::Regular2,
                                                        Input::Regular3, Input::Regular4,
                                                        Input::Regular5, Input::Regular6};
inline constexpr std::array<Output, kOutputCount> kAllOutputs = {
    Output::Parity,    Output::KillTail1, Output::KillTail2, Output::KillSign1,
    Output::KillTail3, Output::KillTail4, Output::KillTail5, Output::KillTail6,
    Output::Sum,       Output::KillSign2, Output::Status};

// Form7's boxes as the window lays them out, on a grid of five rows with
// each row's label in column 0: one row of the table per box, in the order
// the window makes them (so also the order Tab moves through them), with
// its control name and what it is to a run. The window builds every box
// from this table, and the control names of the inputs and outputs are
// read from it.
enum class GridRow { DrawOrder, Ascending, Parity, KillTails, KillSigns };
inline constexpr std::array<QStringView, 5> kGridRowLabels = {
    PredictorText::drawOrderLabel, PredictorText::ascendingOrderLabel, PredictorText::parityLabel,
    PredictorText::killTailsLabel, PredictorText::killSignsLabel};

// A box the run neither reads nor writes: the ascending row and the last
// two kill signs are for the player's own use.
using Unused = std::monostate;

struct Box
{
    GridRow row;
    int column; // from 1
    QStringView objectName;
    std::variant<Unused, Input, Output> role;
    QStringView preset = {}; // the text the window opens with
    bool wide = false;       // the issue, longer than a number
    bool hidden = false;     // the sum, a step between two results
};

std::span<const Box> boxes();

// The controls besides the boxes.
namespace Control {
inline constexpr QStringView window = u"Form7";
inline constexpr QStringView heading = u"Label1";
inline constexpr QStringView status = u"Label6"; // Output::Status
inline constexpr QStringView confirm = u"Command1";
inline constexpr QStringView backtest = u"backtestButton";
inline constexpr QStringView timer = u"Timer1";
} // namespace Control

// The control names ("Text1", "zh", "Label6"), for finding the boxes.
QStringView objectName(Input box);
QStringView objectName(Output box);

struct Inputs
{
    std::array<QString, kInputCount> texts;

    QString &operator[](Input box) { return texts[std::size_t(box)]; }
    const QString &operator[](Input box) const { return texts[std::size_t(box)]; }
};

// The box a failed run shows.
struct Failure
{
    int step;          // 1 to 11, the step whose value could not be read
    QStringView title; // "错误提示"
    QStringView text;
};

struct Result
{
    // The new text of each box the run wrote; nothing for a box that keeps
    // the text it had (from an earlier run, or its initial text).
    std::array<std::optional<QString>, kOutputCount> written;
    // Set when the run stopped part-way; the run then stays pending.
    std::optional<Failure> failure;

    const std::optional<QString> &operator[](Output box) const { return written[std::size_t(box)]; }
    bool complete() const { return !failure; }
};

// Kill sign 1 is the special number's sign in the year's tables.
Result compute(const Inputs &inputs, const NumberTables &tables);

} // namespace PredictorFormula
