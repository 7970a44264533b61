/*
 * Works out the sheet's stakes, payouts and balance by reading field texts as numbers and writing
 * each result back through setNumber. calculate and settle both start with applyTotals. settle
 * then fills in the drawn-number stake, the three payouts and the total payout, and ends with
 * balance. Both work on the sheet held inside a LedgerOutcome, so a failure hands back that sheet
 * with the earlier steps' writes, together with the matching box.
 */
#include "ledger/settlement.h"

#include "ledger/ledgersheet.h"
#include "ledger/ledgertexts.h"

#include <cmath>
#include <utility>

namespace Settlement {

namespace {

using F = LedgerField;

bool applyTotals(LedgerSheet &sheet)
{
    // Every amount field from kFirstNumber to kLastNumber must convert; the first one that does
    // not stops applyTotals before anything is written.
    double sum = 0;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        const std::optional<double> amount = sheet.number(amountField(n));
        if (!amount)
            return false;
        sum += *amount;
    }
    if (!sheet.setNumber(F::NumbersStake, sum))
        return false;

    // The stake on numbers is read back as written, like every other field.
    const std::optional<double> numbers = sheet.number(F::NumbersStake);
    const std::optional<double> odd = sheet.number(F::StakeOnOdd);
    const std::optional<double> small = sheet.number(F::StakeOnSmall);
    const std::optional<double> big = sheet.number(F::StakeOnBig);
    const std::optional<double> even = sheet.number(F::StakeOnEven);
    if (!numbers || !odd || !small || !big || !even)
        return false;
    // For example, 300 on numbers and 50 on each of odd, small, big and even give a total stake of
    // 500.
    return sheet.setNumber(F::TotalStake, *numbers + *odd + *small + *big + *even);
}

// The number whose two-digit label the text is, character for character.
std::optional<LottoNumber> labelledNumber(const QString &text)
{
    // Only exactly two ASCII digits are taken, so "7" or " 07" give nothing, and so does a
    // two-digit value outside kFirstNumber..kLastNumber.
    if (text.size() != 2)
        return std::nullopt;
    const char16_t tens = text.at(0).unicode();
    const char16_t ones = text.at(1).unicode();
    if (tens < u'0' || tens > u'9' || ones < u'0' || ones > u'9')
        return std::nullopt;
    const LottoNumber n = (tens - u'0') * 10 + (ones - u'0');
    if (n < kFirstNumber || n > kLastNumber)
        return std::nullopt;
    return n;
}

bool writeProduct(LedgerSheet &sheet, F target, F amount, F odds)
{
    const std::optional<double> a = sheet.number(amount);
    const std::optional<double> o = sheet.number(odds);
    // Nothing is written unless both fields convert, and a false from setNumber, such as for a
    // product that is not finite, is passed on.
    return a && o && sheet.setNumber(target, *a * *o);
}

} // namespace

LedgerOutcome calculate(const LedgerSheet &sheet)
{
    LedgerOutcome outcome{sheet, {}};
    if (!applyTotals(outcome.sheet))
        return withBox(std::move(outcome), LedgerText::calculateFailedTitle,
                       LedgerText::calculateFailed);
    return outcome;
}

LedgerOutcome settle(const LedgerSheet &sheet)
{
    LedgerOutcome outcome{sheet, {}};
    LedgerSheet &s = outcome.sheet;
    const auto failed = [&outcome] {
        return withBox(std::move(outcome), LedgerText::settleFailedTitle, LedgerText::settleFailed);
    };

    if (!applyTotals(s))
        return failed();

    const QString drawn = s.text(F::DrawnSpecial);
    // A drawn text of "0" is not a failure: a pause carrying the sheet as it stands at this point
    // is recorded, and settling goes on.
    if (drawn == u"0")
        outcome.pauses.append(
            {s, {LedgerText::noDrawTitle.toString(), LedgerText::noDraw.toString()}});
    s.setText(F::SettledSpecial, drawn);
    // A text that is no number's label had nothing bet on it; keeping the last
    // settlement's amount here would pay out a number that was not drawn.
    const std::optional<LottoNumber> hit = labelledNumber(drawn);
    // For example, a drawn "07" copies the text of 07's amount field, while a drawn "7" matches no
    // label and writes "0".
    s.setText(F::StakeOnDrawnNumber, hit ? s.text(amountField(*hit)) : QStringLiteral("0"));

    // Parity and size come from the value, whether or not a label matched. A
    // fraction has no parity and is no drawn number.
    const std::optional<double> value = s.number(F::DrawnSpecial);
    // A drawn value such as 7.5 fails here, after SettledSpecial and the drawn-number stake have
    // already been written.
    if (!value || std::trunc(*value) != *value)
        return failed();
    // fmod keeps the sign, so -4 also gives 0 and counts as even. A drawn 24 pays StakeOnEven
    // times ParityOdds.
    const bool even = std::fmod(*value, 2) == 0;
    if (!writeProduct(s, F::ParityPayout, even ? F::StakeOnEven : F::StakeOnOdd, F::ParityOdds))
        return failed();
    // Values below kFirstBigNumber pay the small stake times SizeOdds; all others pay the big
    // stake.
    if (!writeProduct(s, F::SizePayout, *value < kFirstBigNumber ? F::StakeOnSmall : F::StakeOnBig,
                      F::SizeOdds))
        return failed();
    if (!writeProduct(s, F::NumberPayout, F::StakeOnDrawnNumber, F::NumberOdds))
        return failed();

    const std::optional<double> numbers = s.number(F::NumberPayout);
    const std::optional<double> parity = s.number(F::ParityPayout);
    const std::optional<double> size = s.number(F::SizePayout);
    if (!numbers || !parity || !size || !s.setNumber(F::TotalPayout, *numbers + *parity + *size))
        return failed();

    if (!balance(s))
        return failed();
    return outcome;
}

bool balance(LedgerSheet &sheet)
{
    const std::optional<double> payout = sheet.number(F::TotalPayout);
    const std::optional<double> stake = sheet.number(F::TotalStake);
    if (!payout || !stake)
        return false;
    // For example, a payout of 395 against a stake of 500 gives a diff of -105, so Loss is 105,
    // Gain is 0 and NetResult is -105, worked out from the texts just written.
    const double diff = *payout - *stake;
    LedgerSheet next = sheet;
    if (!next.setNumber(F::Loss, diff < 0 ? -diff : 0) ||
        !next.setNumber(F::Gain, diff > 0 ? diff : 0))
        return false;
    const std::optional<double> owed = next.number(F::Loss);
    const std::optional<double> won = next.number(F::Gain);
    if (!owed || !won || !next.setNumber(F::NetResult, *won - *owed))
        return false;
    sheet = std::move(next);
    return true;
}

} // namespace Settlement
