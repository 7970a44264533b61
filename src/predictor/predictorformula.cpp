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

constexpr std::array<QStringView, kInputCount> kInputNames = {
    u"Text1", u"Text2", u"Text3", u"Text4", u"Text5", u"Text6", u"Text7", u"Text10"};
constexpr std::array<QStringView, kOutputCount> kOutputNames = {
    u"Text8",  u"Text9",  u"Text11", u"Text12", u"Text15", u"Text16",
    u"Text17", u"Text18", u"zh",     u"Text14", u"Label6"};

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

QStringView objectName(Input box)
{
    return kInputNames[std::size_t(box)];
}

QStringView objectName(Output box)
{
    return kOutputNames[std::size_t(box)];
}

Result compute(const Inputs &in)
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
              lottoNumber ? signCharacter(attributesOf(*special).sign) : QString());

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
