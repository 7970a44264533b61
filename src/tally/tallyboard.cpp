/*
 * Keeps the number tally's 49 counter texts. Number presses and category clicks both go through
 * step, which rewrites one counter with the shared step rule.
 */
#include "tally/tallyboard.h"

#include "tally/countertext.h"
#include "tally/tallycells.h"
#include "tally/tallytexts.h"

TallyBoard::TallyBoard(const NumberTables &tables) : m_tables(tables)
{
    // The array starts as empty strings; this makes each one "0".
    clearAll();
}

QString TallyBoard::counterName(LottoNumber n)
{
    return QStringLiteral("Label") + QString::number(n);
}

void TallyBoard::pressNumber(LottoNumber n, Qt::MouseButton button)
{
    step(n, CounterText::stepOf(button));
}

void TallyBoard::clickCell(const TallyCell &cell)
{
    // The mode is read once per click, so every member moves the same way.
    const int delta = m_mode == Mode::Undo ? -1 : 1;
    for (LottoNumber n : m_tables.membersOf(cell.category))
        step(n, delta);
}

void TallyBoard::clearAll()
{
    m_counters.fill(TallyText::zero.toString());
}

void TallyBoard::step(LottoNumber n, int step)
{
    // n - kFirstNumber maps the numbers 1..49 to the indexes 0..48.
    QString &counter = m_counters[n - kFirstNumber];
    counter = CounterText::stepped(counter, step);
}
