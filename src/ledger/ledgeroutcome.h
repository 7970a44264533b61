#pragma once

#include "ledger/ledgersheet.h"

#include <QList>
#include <QString>

#include <functional>

// A message box: an OK box in an outcome, a Yes/No box when asked.
struct LedgerBox
{
    QString title;
    QString text;

    friend bool operator==(const LedgerBox &, const LedgerBox &) = default;
};

// True for Yes; any other answer, closing the box included, is false.
using LedgerAsk = std::function<bool(const LedgerBox &question)>;

struct LedgerOutcome
{
    LedgerSheet sheet;
    // Shown one after the other, each with an OK button.
    QList<LedgerBox> boxes;
};
