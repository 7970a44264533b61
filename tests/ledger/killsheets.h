#pragma once

// The two sheets the kill test's child process saves in turn under one issue
// number. They differ in every amount and in length, so that any mix or cut
// of the two shows as bytes that are neither.

#include "ledger/ledgersheet.h"

#include <QString>

inline LedgerSheet killSheet(bool second, const QString &issue)
{
    LedgerSheet sheet;
    sheet.setText(LedgerField::Issue, issue);
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        sheet.setText(amountField(n), second ? QStringLiteral("123456.75") : QString::number(n));
    }
    sheet.setText(LedgerField::NetResult,
                  second ? QStringLiteral("-98765.5") : QStringLiteral("7"));
    return sheet;
}
