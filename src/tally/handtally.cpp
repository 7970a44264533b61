/*
 * Holds the two fixed cell tables and the counter texts of one hand tally. press rewrites one
 * counter in place, and summaryLine reads every counter back beside its cell's summary name.
 */
#include "tally/handtally.h"

#include "tally/countertext.h"
#include "tally/tallytexts.h"

namespace {

// The fields are cell name, label, counter name and summary name. The ten tails use the same
// control names as the first ten signs.
constexpr HandTallyCell kTailCells[] = {
    {u"Label12", u"00", u"Label11", u"0尾"}, {u"Label22", u"01", u"Label1", u"1尾"},
    {u"Label21", u"02", u"Label2", u"2尾"},  {u"Label20", u"03", u"Label3", u"3尾"},
    {u"Label19", u"04", u"Label4", u"4尾"},  {u"Label18", u"05", u"Label5", u"5尾"},
    {u"Label17", u"06", u"Label6", u"6尾"},  {u"Label16", u"07", u"Label7", u"7尾"},
    {u"Label15", u"08", u"Label8", u"8尾"},  {u"Label14", u"09", u"Label9", u"9尾"},
};
// The size checks make a table that gains or loses a row fail to compile.
static_assert(std::size(kTailCells) == 10);

constexpr HandTallyCell kSignCells[] = {
    {u"Label12", u"鼠", u"Label11", u"鼠"}, {u"Label22", u"牛", u"Label1", u"牛"},
    {u"Label21", u"虎", u"Label2", u"虎"},  {u"Label20", u"兔", u"Label3", u"兔"},
    {u"Label19", u"龙", u"Label4", u"龙"},  {u"Label18", u"蛇", u"Label5", u"蛇"},
    {u"Label17", u"马", u"Label6", u"马"},  {u"Label16", u"羊", u"Label7", u"羊"},
    {u"Label15", u"猴", u"Label8", u"猴"},  {u"Label14", u"鸡", u"Label9", u"鸡"},
    {u"Label10", u"狗", u"Label24", u"狗"}, {u"Label13", u"猪", u"Label23", u"猪"},
};
static_assert(std::size(kSignCells) == 12);

} // namespace

std::span<const HandTallyCell> HandTally::tailCells()
{
    return kTailCells;
}

std::span<const HandTallyCell> HandTally::signCells()
{
    return kSignCells;
}

// One counter per cell, in table order, each starting as TallyText::zero.
HandTally::HandTally(std::span<const HandTallyCell> cells)
    : m_cells(cells), m_counters(qsizetype(cells.size()), TallyText::zero.toString())
{}

void HandTally::press(int index, Qt::MouseButton button)
{
    // The index is not checked here, so it must be within the cell count.
    QString &counter = m_counters[index];
    counter = CounterText::stepped(counter, CounterText::stepOf(button));
}

QString HandTally::summaryLine() const
{
    QString line;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // The separator goes between entries only, never before the first.
        if (i > 0)
            line += TallyText::summarySeparator;
        line += m_cells[i].summaryName;
        line += TallyText::summaryCount;
        line += m_counters.at(qsizetype(i));
        line += TallyText::summaryTimes;
    }
    return line;
}
