#pragma once

// The 19 entries of the menu 辅助输入: one row each, driving one rule
// (applyAssistedInput). The window builds the menu from the same table and
// shows, for the chosen entry, an input box with promptOf(entry), the
// application title and LedgerText::inputPreset.

#include "ledger/ledgeroutcome.h"
#include "model/numbertables.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <variant>

// first .. last, both included; unlike a head, "11-20" runs from 11 to 20.
struct NumberBlock
{
    LottoNumber first;
    LottoNumber last;
};

struct AssistedEntry
{
    QStringView objectName;
    QStringView caption;
    QStringView promptLine;
    std::variant<NumberCategory, NumberBlock> members;
};

// In menu order.
std::span<const AssistedEntry> assistedEntries();

// Ascending.
QList<LottoNumber> entryMembers(const AssistedEntry &entry, const NumberTables &tables);
// The first line, CR LF, and the line that says to press OK.
QString promptOf(const AssistedEntry &entry);

// Adds the entered amount to every member's amount and brings the stake on numbers up to date.
// Nothing was entered (Cancel) or a text that does not convert: nothing
// changes and nothing is shown. A member's amount that does not convert, or a
// sum that would not be a finite number: nothing changes and the box of 计算
// says why; every member is checked before any field is written.
LedgerOutcome applyAssistedInput(const LedgerSheet &sheet, const AssistedEntry &entry,
                                 const std::optional<QString> &entered, const NumberTables &tables);
