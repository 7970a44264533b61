/*
 * Holds the table of the menu 辅助输入 and the rule that each row drives. A row's members are either a
 * category resolved by the given NumberTables or a fixed block of consecutive numbers, so the
 * numbers a wave or element entry touches depend on the year's tables. applyAssistedInput adds one
 * entered amount to every member's field, then sums all the number fields into the stake on
 * numbers.
 */
#include "ledger/assistedentries.h"

#include "ledger/ledgersheet.h"
#include "ledger/ledgertexts.h"
#include "model/numbertext.h"

#include <utility>

namespace {

namespace T = LedgerText;
using C = NumberCategory;

constexpr AssistedEntry kEntries[] = {
    {u"l79", T::redWave, T::promptNumbers, C::wave(WaveColour::Red)},
    {u"l80", T::blueWave, T::promptNumbers, C::wave(WaveColour::Blue)},
    {u"l81", T::greenWave, T::promptNumbers, C::wave(WaveColour::Green)},
    {u"l82", T::metal, T::promptNumbers, C::element(Element::Metal)},
    {u"l83", T::wood, T::promptNumbers, C::element(Element::Wood)},
    {u"l84", T::water, T::promptNumbers, C::element(Element::Water)},
    {u"l85", T::fire, T::promptNumbers, C::element(Element::Fire)},
    {u"l86", T::earth, T::promptNumbers, C::element(Element::Earth)},
    {u"l87", T::oddNumbers, T::promptNumbers, C::odd()},
    {u"l88", T::evenNumbers, T::promptNumbers, C::even()},
    {u"l89", T::sumOdd, T::promptNumbers, C::sumOdd()},
    {u"l90", T::sumEven, T::promptNumbers, C::sumEven()},
    {u"l91", T::bigNumbers, T::promptBig, C::bigNumbers()},
    {u"l92", T::smallNumbers, T::promptSmall, C::smallNumbers()},
    {u"l93", T::block1to10, T::promptNumbers, NumberBlock{1, 10}},
    {u"l94", T::block11to20, T::promptNumbers, NumberBlock{11, 20}},
    {u"l95", T::block21to30, T::promptNumbers, NumberBlock{21, 30}},
    {u"l96", T::block31to40, T::promptNumbers, NumberBlock{31, 40}},
    {u"l97", T::block41to49, T::promptNumbers, NumberBlock{41, 49}},
};

// Keeps the table at the 19 entries that the menu and its header describe.
static_assert(std::size(kEntries) == 19);

} // namespace

std::span<const AssistedEntry> assistedEntries()
{
    return kEntries;
}

QList<LottoNumber> entryMembers(const AssistedEntry &entry, const NumberTables &tables)
{
    if (const auto *category = std::get_if<NumberCategory>(&entry.members))
        return tables.membersOf(*category);
    const NumberBlock block = std::get<NumberBlock>(entry.members);
    QList<LottoNumber> numbers;
    // The block runs from first to last inclusive: 41..49 gives nine numbers.
    for (LottoNumber n = block.first; n <= block.last; ++n)
        numbers.append(n);
    return numbers;
}

QString promptOf(const AssistedEntry &entry)
{
    return entry.promptLine.toString().append(u"\r\n").append(T::promptLastLine);
}

LedgerOutcome applyAssistedInput(const LedgerSheet &sheet, const AssistedEntry &entry,
                                 const std::optional<QString> &entered, const NumberTables &tables)
{
    LedgerOutcome outcome{sheet, {}};
    // Cancel gives no text, and a text that parseNumberText rejects gives no amount. In both cases
    // the sheet is returned unchanged and no box is shown.
    const std::optional<double> amount = entered ? parseNumberText(*entered) : std::nullopt;
    if (!amount)
        return outcome;

    // Worked on a copy that replaces the sheet only once every member and the
    // total have been written, so a bad field leaves no member half-filled.
    LedgerSheet next = sheet;
    bool ok = true;
    for (LottoNumber n : entryMembers(entry, tables)) {
        const std::optional<double> old = next.number(amountField(n));
        // A member field that does not convert, or a setNumber that refuses the new value, ends
        // the loop and fails the whole input.
        ok = old && next.setNumber(amountField(n), *old + *amount);
        if (!ok)
            break;
    }
    double sum = 0;
    // The total covers every number from kFirstNumber to kLastNumber, not only the members, so the
    // stake always becomes the sum of all the number fields.
    for (LottoNumber n = kFirstNumber; ok && n <= kLastNumber; ++n) {
        const std::optional<double> value = next.number(amountField(n));
        ok = value.has_value();
        sum += value.value_or(0);
    }
    if (!ok || !next.setNumber(LedgerField::NumbersStake, sum))
        return withBox(std::move(outcome), T::calculateFailedTitle, T::calculateFailed);
    outcome.sheet = std::move(next);
    return outcome;
}
