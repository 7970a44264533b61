#pragma once

// The elimination board. Its state is exactly the texts its cells show: a
// number cell shows its two digits or "×", a sign cell its character or "×",
// and the history line grows by the entries the category actions append.
// The window mirrors these texts; the category table (categoryitems.h) and
// the export (boardexport.h) work through the operations here.

#include "model/numbertables.h"

#include <QString>
#include <Qt>

#include <array>

struct CategoryItem;

class BoardState
{
public:
    // The signs' numbers come from the year's tables.
    explicit BoardState(const NumberTables &tables = NumberTables::edition());

    const NumberTables &tables() const { return m_tables; }

    // The right button restores, any other kills.
    void pressNumber(LottoNumber n, Qt::MouseButton button);
    void pressSign(ZodiacSign sign, Qt::MouseButton button);
    void setNumber(LottoNumber n, bool remaining);
    void appendHistory(const QString &entry);
    // What "01.全部还原" does once the player has confirmed it; the modes stay.
    void resetAll();
    // Another year's tables: the board starts afresh as resetAll() does.
    void useTables(const NumberTables &tables);
    // Kills the item's category, or restores it in undo mode, and records it.
    void applyCategory(const CategoryItem &item);

    QString numberCellText(LottoNumber n) const;
    QString signCellText(ZodiacSign sign) const;
    bool isRemaining(LottoNumber n) const;
    const QString &history() const { return m_history; }

    bool undoMode() const { return m_undoMode; }
    void setUndoMode(bool on) { m_undoMode = on; }
    bool signOnlyMode() const { return m_signOnlyMode; }
    void setSignOnlyMode(bool on) { m_signOnlyMode = on; }

private:
    NumberTables m_tables;
    std::array<bool, kNumberCount> m_remaining;
    std::array<bool, kSignCount> m_signShown;
    QString m_history;
    bool m_undoMode = false;
    bool m_signOnlyMode = false;
};
