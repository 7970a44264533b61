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

// A box comes up over the sheet as it stands at that step of the operation,
// so the player sees what was done before it and nothing done after it.

// True for Yes; any other answer, closing the box included, is false. The
// window shows `shown` before it asks.
using LedgerAsk = std::function<bool(const LedgerSheet &shown, const LedgerBox &question)>;

// An OK box that comes before the operation's last steps.
struct LedgerPause
{
    LedgerSheet shown;
    LedgerBox box;
};

struct LedgerOutcome
{
    LedgerSheet sheet;
    // Shown one after the other, each with an OK button, over the final sheet.
    QList<LedgerBox> boxes;
    // Shown first, in order, each over its own sheet.
    QList<LedgerPause> pauses = {};
};

// The outcome with one more OK box over its final sheet.
inline LedgerOutcome withBox(LedgerOutcome outcome, QStringView title, QStringView text)
{
    outcome.boxes.append({title.toString(), text.toString()});
    return outcome;
}
