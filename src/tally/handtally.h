#pragma once

// The tail tally (Form10) and the zodiac tally (form11): a row of cells, each
// with a counter below it, raised or lowered by a press with the step rule of
// countertext.h, and a summary line built from the counter texts. The two
// windows differ only in their cell tables; the names there are irregular
// on purpose and are the names the windows' controls carry.

#include <QList>
#include <QString>
#include <QStringView>
#include <Qt>

#include <span>

struct HandTallyCell
{
    QStringView cellName;    // the pressed control
    QStringView label;       // what it shows
    QStringView counterName; // the control below it that shows the count
    QStringView summaryName; // what the summary line calls it: "7尾", "猴"
};

class HandTally
{
public:
    // Form10: tails 0 .. 9, left to right.
    static std::span<const HandTallyCell> tailCells();
    // form11: the twelve signs in cycle order, left to right.
    static std::span<const HandTallyCell> signCells();

    // Every counter starts at "0".
    explicit HandTally(std::span<const HandTallyCell> cells);

    std::span<const HandTallyCell> cells() const { return m_cells; }
    const QString &counterText(int index) const { return m_counters.at(index); }

    // Right lowers, any other button raises.
    void press(int index, Qt::MouseButton button);

    // "0尾共0次,1尾共0次,…" or "鼠共0次,牛共0次,…": the counter texts as they stand.
    QString summaryLine() const;

private:
    std::span<const HandTallyCell> m_cells;
    QList<QString> m_counters;
};
