#include "predictor/predictorformula.h"

#include "model/numbertables.h"
#include "model/numbertext.h"
#include "predictor/predictortexts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace PredictorFormula {

namespace {

using R = GridRow;
constexpr QStringView kZero = PredictorText::numberPreset;

constexpr Box kBoxes[] = {
    {R::DrawOrder, 1, u"Text1", Input::Regular1, kZero},
    {R::DrawOrder, 2, u"Text2", Input::Regular2, kZero},
    {R::DrawOrder, 3, u"Text3", Input::Regular3, kZero},
    {R::DrawOrder, 4, u"Text4", Input::Regular4, kZero},
    {R::DrawOrder, 5, u"Text5", Input::Regular5, kZero},
    {R::DrawOrder, 6, u"Text6", Input::Regular6, kZero},
    // Column 7 holds the label of the special number.
    {R::DrawOrder, 8, u"Text7", Input::Special, kZero},
    {R::DrawOrder, 9, u"Text10", Input::Issue, PredictorText::issuePreset, true},

    {R::Ascending, 1, u"Text20", Unused(), kZero},
    {R::Ascending, 2, u"Text21", Unused(), kZero},
    {R::Ascending, 3, u"Text22", Unused(), kZero},
    {R::Ascending, 4, u"Text23", Unused(), kZero},
    {R::Ascending, 5, u"Text24", Unused(), kZero},
    {R::Ascending, 6, u"Text25", Unused(), kZero},

    {R::Parity, 1, u"Text8", Output::Parity},

    {R::KillTails, 1, u"Text9", Output::KillTail1},
    {R::KillTails, 2, u"Text11", Output::KillTail2},
    {R::KillTails, 3, u"Text15", Output::KillTail3},
    {R::KillTails, 4, u"Text16", Output::KillTail4},
    {R::KillTails, 5, u"Text17", Output::KillTail5},
    {R::KillTails, 6, u"Text18", Output::KillTail6},

    {R::KillSigns, 1, u"Text12", Output::KillSign1},
    {R::KillSigns, 2, u"Text14", Output::KillSign2},
    {R::KillSigns, 3, u"Text19", Unused()},
    {R::KillSigns, 4, u"Text13", Unused()},
    {R::KillSigns, 9, u"zh", Output::Sum, {}, false, true},
};

static_assert(std::size(kBoxes) == 26);

template <typename Role> QStringView nameOf(Role role)
{
    for (const Box &box : kBoxes) {
        if (const Role *held = std::get_if<Role>(&box.role); held && *held == role)
            return box.objectName;
    }
    return {};
}

// The sign the tail of the sum names. This is not the number-to-sign table:
// 1 to 9 run through the cycle from 鼠, and 0 takes the tenth sign.
constexpr std::array<ZodiacSign, 10> kSumTailSigns = {
    ZodiacSign::Rooster, // 0
    ZodiacSign::Rat,     // 1
    ZodiacSign::Ox,      // 2
    ZodiacSign::Tiger,   // 3
    ZodiacSign::Rabbit,  // 4
    ZodiacSign::Dragon,  // 5
    ZodiacSign::Snake,   // 6
    ZodiacSign::Horse,   // 7
    ZodiacSign::Goat,    // 8
    ZodiacSign::Monkey,  // 9
};

// Nearest whole number, a half to the even neighbour; nothing outside the
// signed 32-bit range. nearbyint rounds that way in the default rounding
// mode, which nothing in the program changes.
std::optional<std::int32_t> wholeNumber(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(std::numeric_limits<std::int32_t>::min()) &&
          rounded <= double(std::numeric_limits<std::int32_t>::max())))
        return std::nullopt;
    return std::int32_t(rounded);
}

std::optional<std::int32_t> wholeNumber(const QString &text)
{
    const std::optional<double> value = parseNumberText(text);
    if (!value)
        return std::nullopt;
    return wholeNumber(*value);
}

// Keeps the sign: -17 gives -7.
int tailOf(std::int32_t n)
{
    return n % 10;
}

// A sum of two tails brought back to one digit: 10 gives 0, 11 to 18 lose
// the ten; anything below 10, negative sums included, stays as it is.
int foldTail(int sum)
{
    return sum >= 10 ? sum - 10 : sum;
}

class Run
{
public:
    void write(Output box, QString text) { m_result.written[std::size_t(box)] = std::move(text); }
    void write(Output box, int value) { write(box, QString::number(value)); }
    void write(Output box, QStringView text) { write(box, text.toString()); }

    Result fail(int step)
    {
        m_result.failure = Failure{step, PredictorText::errorTitle, PredictorText::error};
        return std::move(m_result);
    }
    Result finish() { return std::move(m_result); }

private:
    Result m_result;
};

} // namespace

std::span<const Box> boxes()
{
    return kBoxes;
}

QStringView objectName(Input box)
{
    return nameOf(box);
}

QStringView objectName(Output box)
{
    // The status line is a label below the grid, not a box.
    return box == Output::Status ? Control::status : nameOf(box);
}

Result compute(const Inputs &in, const NumberTables &tables)
{
    Run run;

    // 1. The issue and the special number joined as one decimal number; one
    // more than it decides the parity.
    const std::optional<double> joined = parseNumberText(in[Input::Issue] + in[Input::Special]);
    const std::optional<std::int32_t> next = joined ? wholeNumber(*joined + 1) : std::nullopt;
    if (!next)
        return run.fail(1);
    run.write(Output::Parity, *next % 2 == 0 ? PredictorText::even : PredictorText::odd);

    // 2. to 4. The special number's tail gives two kill tails; the number
    // itself, when it is one of the 49, gives a kill sign.
    const std::optional<std::int32_t> special = wholeNumber(in[Input::Special]);
    if (!special)
        return run.fail(2);
    const int t = tailOf(*special);
    run.write(Output::KillTail1, foldTail(t + 2));
    run.write(Output::KillTail2, std::abs(t - 2));
    const bool lottoNumber = *special >= kFirstNumber && *special <= kLastNumber;
    run.write(Output::KillSign1,
              lottoNumber ? signCharacter(tables.attributesOf(*special).sign) : QString());

    // 5. Every regular number must be a number before any of them is used.
    std::array<double, kRegularInputs.size()> regular{};
    for (std::size_t i = 0; i < regular.size(); ++i) {
        const std::optional<double> value = parseNumberText(in[kRegularInputs[i]]);
        if (!value)
            return run.fail(5);
        regular[i] = *value;
    }

    // 6. to 9. The tails of the first and fourth regular numbers, alone and
    // with the special number's tail.
    const std::optional<std::int32_t> first = wholeNumber(regular[0]);
    if (!first)
        return run.fail(6);
    const int firstTail = tailOf(*first);
    run.write(Output::KillTail3, firstTail);

    const std::optional<std::int32_t> fourth = wholeNumber(regular[3]);
    if (!fourth)
        return run.fail(7);
    const int fourthTail = tailOf(*fourth);
    run.write(Output::KillTail4, fourthTail);
    run.write(Output::KillTail5, foldTail(fourthTail + t));
    run.write(Output::KillTail6, foldTail(firstTail + t));

    // 10. and 11. The sum goes to its box as text and is read back from that
    // text, so the sign follows what the box shows (a sum of 2.5000000000000004
    // shows and reads as 2.5).
    double sum = 0;
    for (double value : regular)
        sum += value;
    const QString sumText = formatNumber(sum);
    run.write(Output::Sum, sumText);
    const std::optional<std::int32_t> shownSum = wholeNumber(sumText);
    if (!shownSum)
        return run.fail(11);
    const int sumTail = tailOf(*shownSum);
    // A negative tail names no sign, and the box keeps its text.
    if (sumTail >= 0)
        run.write(Output::KillSign2, signCharacter(kSumTailSigns[std::size_t(sumTail)]));

    // 12. Complete: the window stops its timer.
    run.write(Output::Status, PredictorText::complete);
    return run.finish();
}

} // namespace PredictorFormula
