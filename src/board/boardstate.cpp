/*
 * Tracks which numbers remain and which sign cells show, and turns that into the texts the cells
 * display. Numbers index m_remaining at n-1, for 1 to 49, and signs index m_signShown by
 * int(sign). Every change to a number goes through setNumber, whether from a press or a category
 * action. Sign membership always comes from m_tables, so useTables must reset the board when the
 * year changes.
 */
#include "board/boardstate.h"

#include "board/boardtexts.h"
#include "board/categoryitems.h"

BoardState::BoardState(const NumberTables &tables)
    : m_tables(tables), m_history(BoardText::historyStart.toString())
{
    m_remaining.fill(true);
    m_signShown.fill(true);
}

void BoardState::pressNumber(LottoNumber n, Qt::MouseButton button)
{
    // The right button restores; every other button kills.
    setNumber(n, button == Qt::RightButton);
}

void BoardState::pressSign(ZodiacSign sign, Qt::MouseButton button)
{
    const bool restore = button == Qt::RightButton;
    // In sign-only mode only the sign cell changes and the numbers are left untouched.
    if (m_signOnlyMode) {
        m_signShown[int(sign)] = restore;
        return;
    }
    // Killing a sign's numbers leaves the sign cell as it is; restoring brings
    // back both the sign cell and every one of its numbers.
    if (restore)
        m_signShown[int(sign)] = true;
    for (LottoNumber n : m_tables.membersOf(NumberCategory::sign(sign)))
        setNumber(n, restore);
}

void BoardState::setNumber(LottoNumber n, bool remaining)
{
    // n must lie in 1..49, because it is used as an index without a check.
    m_remaining[n - 1] = remaining;
}

void BoardState::appendHistory(const QString &entry)
{
    m_history += entry;
}

void BoardState::resetAll()
{
    m_remaining.fill(true);
    m_signShown.fill(true);
    m_history = BoardText::historyStart.toString();
}

void BoardState::useTables(const NumberTables &tables)
{
    // The tables are replaced before the reset, so later presses use the new year's members.
    m_tables = tables;
    resetAll();
}

void BoardState::applyCategory(const CategoryItem &item)
{
    // The undo box decides the direction. The history entry records which direction was taken.
    const bool restore = m_undoMode;
    for (LottoNumber n : m_tables.membersOf(item.category))
        setNumber(n, restore);
    appendHistory((restore ? item.restoreEntry : item.killEntry).toString());
}

QString BoardState::numberCellText(LottoNumber n) const
{
    return m_remaining[n - 1] ? numberText(n) : BoardText::eliminated.toString();
}

QString BoardState::signCellText(ZodiacSign sign) const
{
    return m_signShown[int(sign)] ? signCharacter(sign) : BoardText::eliminated.toString();
}

bool BoardState::isRemaining(LottoNumber n) const
{
    return m_remaining[n - 1];
}
