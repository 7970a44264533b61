/*
 * Builds the ledger's field table once: the amount entries for each lottery number, then the named
 * fields of kNamed, each turned into a LedgerFieldInfo in LedgerField order. Two compile-time
 * checks keep kNamed's length and order in step with the enum, which lets fieldInfo index the
 * table directly by enum value. fieldNamed finds fields by their control names through a hash
 * built from the same table, and keyFilterAccepts uses the roles stored there.
 */
#include "ledger/ledgerfield.h"

#include "ledger/ledgertexts.h"

#include <QHash>

#include <vector>

namespace {

using F = LedgerField;
using Role = LedgerFieldInfo::Role;

namespace T = LedgerText;

// One row of kNamed. before and after are empty where no caption stands.
struct NamedField
{
    F field;
    QStringView name;
    Role role;
    QStringView before;
    QStringView after;
};

// Everything after the 49 amounts, in LedgerField order.
constexpr NamedField kNamed[] = {
    {F::StakeOnOdd, u"d", Role::FilteredEntry, T::oddBet, {}},
    {F::StakeOnEven, u"s", Role::FilteredEntry, T::evenBet, {}},
    {F::StakeOnBig, u"b", Role::FilteredEntry, T::bigBet, {}},
    {F::StakeOnSmall, u"x", Role::FilteredEntry, T::smallBet, {}},
    {F::NumberOdds, u"Te8", Role::FilteredEntry, T::numberOdds, {}},
    {F::ParityOdds, u"Te14", Role::FreeEntry, T::parityOdds, {}},
    {F::SizeOdds, u"Te15", Role::FilteredEntry, T::sizeOdds, {}},
    {F::Issue, u"date", Role::FilteredEntry, T::issueBefore, T::issueAfter},
    {F::DrawnRegular1, u"Te1", Role::FilteredEntry, T::regularNumbers, {}},
    {F::DrawnRegular2, u"Te2", Role::FilteredEntry, {}, {}},
    {F::DrawnRegular3, u"Te3", Role::FilteredEntry, {}, {}},
    {F::DrawnRegular4, u"Te4", Role::FilteredEntry, {}, {}},
    {F::DrawnRegular5, u"Te5", Role::FilteredEntry, {}, {}},
    {F::DrawnRegular6, u"Te6", Role::FilteredEntry, {}, {}},
    {F::DrawnSpecial, u"Te7", Role::FilteredEntry, T::specialNumber, {}},
    {F::NumbersStake, u"zs", Role::Result, T::numberTotal, T::yuan},
    {F::TotalStake, u"xzzje", Role::Result, T::stakeTotal, T::yuan},
    {F::SettledSpecial, u"Label13", Role::Result, T::specialBefore, T::specialAfter},
    {F::StakeOnDrawnNumber, u"tmje", Role::Result, {}, T::yuan},
    {F::NumberPayout, u"tg", Role::Result, T::numberPayout, T::yuan},
    {F::ParityPayout, u"ds", Role::Result, T::parityPayout, T::yuan},
    {F::SizePayout, u"bx", Role::Result, T::sizePayout, T::yuan},
    {F::TotalPayout, u"tmzje", Role::Result, T::totalPayout, T::yuan},
    {F::Loss, u"f", Role::Result, T::playerPays, T::yuan},
    {F::Gain, u"win", Role::Result, T::bankerPays, T::yuan},
    {F::NetResult, u"Label20", Role::Hidden, {}, {}},
    {F::RunningIssue, u"Text50", Role::FilteredEntry, T::startIssue, {}},
    {F::RunningVerdict, u"Label19", Role::Result, {}, {}},
    {F::RunningAmount, u"Label22", Role::Result, {}, T::yuan},
    {F::RunningTotal, u"Label21", Role::Hidden, {}, {}},
};

// Adding an enum value without a matching row here fails to compile.
static_assert(std::size(kNamed) + kNumberCount == kLedgerFieldCount);

// Checks that row i holds the field numbered kNumberCount + i; for example, row 0 must be
// StakeOnOdd, which equals kNumberCount.
constexpr bool inFieldOrder()
{
    for (std::size_t i = 0; i < std::size(kNamed); ++i) {
        if (int(kNamed[i].field) != kNumberCount + int(i))
            return false;
    }
    return true;
}
static_assert(inFieldOrder());

const std::vector<LedgerFieldInfo> &table()
{
    // A function-local static, built on the first call only; C++ makes that initialisation
    // thread-safe.
    static const std::vector<LedgerFieldInfo> fields = [] {
        std::vector<LedgerFieldInfo> out;
        out.reserve(kLedgerFieldCount);
        const QString zero = QStringLiteral("0");
        for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
            out.push_back({amountField(n), QStringLiteral("Text%1").arg(n), zero,
                           Role::FilteredEntry, numberText(n), QString()});
        for (const NamedField &named : kNamed) {
            // Only RunningVerdict starts with a line of text; every other field starts at "0".
            const QString initial =
                named.field == F::RunningVerdict ? T::runningLine.toString() : zero;
            out.push_back({named.field, named.name.toString(), initial, named.role,
                           named.before.toString(), named.after.toString()});
        }
        return out;
    }();
    return fields;
}

} // namespace

std::span<const LedgerFieldInfo> ledgerFields()
{
    return table();
}

const LedgerFieldInfo &fieldInfo(LedgerField field)
{
    return table()[std::size_t(field)];
}

std::optional<LedgerField> fieldNamed(QStringView objectName)
{
    static const QHash<QString, LedgerField> byName = [] {
        QHash<QString, LedgerField> out;
        // QHash::insert replaces an existing key, so if two fields shared a name, the later one
        // would win.
        for (const LedgerFieldInfo &info : table())
            out.insert(info.objectName, info.field);
        return out;
    }();
    const auto it = byName.constFind(objectName.toString());
    if (it == byName.constEnd())
        return std::nullopt;
    return *it;
}

bool keyFilterAccepts(LedgerField field, QChar typed)
{
    // Free, result and hidden fields accept every character.
    if (fieldInfo(field).role != Role::FilteredEntry)
        return true;
    const char16_t c = typed.unicode();
    // Only ASCII digits and Backspace (code 8) pass; a '.', a minus sign or a full-width digit is
    // dropped.
    return c == u'\b' || (c >= u'0' && c <= u'9');
}
