/*
 * Holds one text per ledger field, each starting at that field's initial text, and reads or writes
 * a field as a number through the shared number-text helpers.
 */
#include "ledger/ledgersheet.h"

#include "model/numbertext.h"

#include <cmath>

LedgerSheet::LedgerSheet()
{
    for (const LedgerFieldInfo &info : ledgerFields())
        m_texts[std::size_t(info.field)] = info.initialText;
}

std::optional<double> LedgerSheet::number(LedgerField field) const
{
    return parseNumberText(text(field));
}

bool LedgerSheet::setNumber(LedgerField field, double value)
{
    if (!std::isfinite(value))
        return false;
    setText(field, formatNumber(value));
    return true;
}
