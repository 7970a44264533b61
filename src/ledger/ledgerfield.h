#pragma once

// The fields of the ledger window, named for what they hold. The table of
// ledgerFields() gives each its control's name and what the window needs to
// build it: the initial text, whether the key filter applies, whether the
// player may edit the field at all, and the captions that stand right before
// and after it.

#include "model/numbertables.h"

#include <QString>

#include <optional>
#include <span>

enum class LedgerField : int {
    // The stakes on numbers 1 .. 49: see amountField().
    StakeOnFirstNumber = 0,
    StakeOnOdd = StakeOnFirstNumber + kNumberCount,
    StakeOnEven,
    StakeOnBig,
    StakeOnSmall,
    NumberOdds,
    ParityOdds,
    SizeOdds,
    Issue,
    DrawnRegular1,
    DrawnRegular2,
    DrawnRegular3,
    DrawnRegular4,
    DrawnRegular5,
    DrawnRegular6,
    DrawnSpecial,
    NumbersStake,       // the stakes on numbers added up
    TotalStake,         // ... and on the four sides
    SettledSpecial,     // the special number the last settlement used
    StakeOnDrawnNumber, // what was on that number
    NumberPayout,
    ParityPayout,
    SizePayout,
    TotalPayout,
    Loss, // what the player owes, or 0
    Gain, // what the player is owed, or 0
    NetResult,
    RunningIssue,   // the next issue 确定 adds
    RunningVerdict, // the running total's line: a loss, a win or even
    RunningAmount,  // the running total without its sign
    RunningTotal,
};

inline constexpr int kLedgerFieldCount = int(LedgerField::RunningTotal) + 1;

// Precondition: 1 <= n <= 49.
constexpr LedgerField amountField(LottoNumber n)
{
    return LedgerField(int(LedgerField::StakeOnFirstNumber) + n - kFirstNumber);
}

struct LedgerFieldInfo
{
    enum class Role {
        FilteredEntry, // digits and Backspace only
        FreeEntry,     // any text
        Result,        // shown, read-only
        Hidden,        // never shown
    };

    LedgerField field;
    QString objectName;
    QString initialText;
    Role role;
    // Empty where none stands there. The amounts' captions are the labels
    // La1 .. La49; "(必填)" follows the "期" after date.
    QString captionBefore;
    QString captionAfter;
};

// Every field once, in LedgerField order.
std::span<const LedgerFieldInfo> ledgerFields();
const LedgerFieldInfo &fieldInfo(LedgerField field);
// Nothing for a name that is not one of the ledger's fields.
std::optional<LedgerField> fieldNamed(QStringView objectName);

// Whether a character typed into the field is kept; a filtered field keeps
// digits and Backspace (code 8), the others keep everything.
bool keyFilterAccepts(LedgerField field, QChar typed);
