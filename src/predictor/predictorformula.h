#pragma once

// The formula predictor's computation. It takes the texts of the input boxes
// (the last draw and its issue number) and returns what a run writes to the
// output boxes, in step order, stopping at the first value it cannot read.
// It is a pure function of those texts: the window owns the timer, the
// status line's pending text and the error box, and shows what it gets back;
// anything that replays past draws calls the same function.
//
// Reading a text as a number uses parseNumberText (plain decimal form, no
// locale); reading it as a whole number rounds a fraction to the nearest
// whole number, a half to the even one, and fails outside the signed 32-bit
// range. Tails keep the sign of their number (-17 has the tail -7).

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace PredictorFormula {

// The boxes a run reads. The ascending row Text20 .. Text25 is read by nothing.
enum class Input { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text10 };
inline constexpr std::size_t kInputCount = 8;

// The boxes a run may write, in the order it writes them. Text19 and Text13
// are never written.
enum class Output {
    Text8,  // parity to play
    Text9,  // kill tail 1
    Text11, // kill tail 2
    Text12, // kill sign 1
    Text15, // kill tail 3
    Text16, // kill tail 4
    Text17, // kill tail 5
    Text18, // kill tail 6
    Zh,     // sum of the six regular numbers
    Text14, // kill sign 2
    Label6  // status line, written only by a complete run
};
inline constexpr std::size_t kOutputCount = 11;

inline constexpr std::array<Input, kInputCount> kAllInputs = {
    Input::Text1, Input::Text2, Input::Text3, Input::Text4,
    Input::Text5, Input::Text6, Input::Text7, Input::Text10};
inline constexpr std::array<Output, kOutputCount> kAllOutputs = {
    Output::Text8,  Output::Text9,  Output::Text11, Output::Text12, Output::Text15, Output::Text16,
    Output::Text17, Output::Text18, Output::Zh,     Output::Text14, Output::Label6};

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

Result compute(const Inputs &inputs);

} // namespace PredictorFormula
