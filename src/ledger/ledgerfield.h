#pragma once

// The fields of the ledger window, named as its controls are, with what the
// window needs to build them: the initial text, whether the key filter
// applies, whether the player may edit the field at all, and the captions
// that stand right before and after it.

#include "model/numbertables.h"

#include <QString>

#include <optional>
#include <span>

enum class LedgerField : int {
    // Text1 .. Text49 hold the amounts on numbers 1 .. 49: see amountField().
    Text1 = 0,
    d = Text1 + kNumberCount,
    s,
    b,
    x,
    Te8,
    Te14,
    Te15,
    date,
    Te1,
    Te2,
    Te3,
    Te4,
    Te5,
    Te6,
    Te7,
    zs,
    xzzje,
    Label13,
    tmje,
    tg,
    ds,
    bx,
    tmzje,
    f,
    win,
    Label20,
    Text50,
    Label19,
    Label22,
    Label21,
};

inline constexpr int kLedgerFieldCount = int(LedgerField::Label21) + 1;

// Precondition: 1 <= n <= 49.
constexpr LedgerField amountField(LottoNumber n)
{
    return LedgerField(int(LedgerField::Text1) + n - kFirstNumber);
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
