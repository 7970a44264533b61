#pragma once

// The betting ledger's logic. The sheet is the texts of the window's fields
// and nothing else; every operation takes a sheet and returns the new one
// with the boxes to show, in order (LedgerOutcome), so the window only copies
// texts and shows boxes:
//
//   ledgerfield.h      the fields by control name, with captions and roles
//   settlement.h       计算 and 特码盈亏
//   ledgerfiles.h      the issue files and the odds file, 保存 and 打开
//   runningtotal.h     确定: adds one saved issue to the running total
//   assistedentries.h  the 19 entries of the menu 辅助输入 and their rule
//   profithistory.h    every saved issue at once, for the profit-and-loss chart
//   ledgertexts.h      every text the window shows
//
// A question (Yes/No) is put through a LedgerAsk callback while the operation
// runs, since its answer decides what comes next. Numbers are read from the
// texts and written back in the result form at every step, so what the
// window shows is always what the next step computes with.

#include "ledger/ledgerfield.h"

#include <QString>

#include <array>
#include <optional>

class LedgerSheet
{
public:
    // Every field at its initial text.
    LedgerSheet();

    const QString &text(LedgerField field) const { return m_texts[std::size_t(field)]; }
    void setText(LedgerField field, const QString &text) { m_texts[std::size_t(field)] = text; }

    // The field's text as a number; nothing when it does not convert.
    std::optional<double> number(LedgerField field) const;
    // Writes the value in the result form. A value that is not finite is not
    // a result: the field keeps its text and the caller fails as it does for
    // a text that does not convert.
    bool setNumber(LedgerField field, double value);

    friend bool operator==(const LedgerSheet &, const LedgerSheet &) = default;

private:
    std::array<QString, kLedgerFieldCount> m_texts;
};
