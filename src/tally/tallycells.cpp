/*
 * Holds the fixed table of the number tally's 54 category cells and builds the grid of numbers
 * sorted by sign. Each cell entry holds a group number, an object name, a label, the
 * NumberCategory whose members a click steps, and a hover style. tallyGrid takes the year's
 * members of each sign from the tables and fills one column per sign.
 */
#include "tally/tallycells.h"

namespace {

using C = NumberCategory;
using H = TallyHover;

// The leading numbers split the cells into groups of 16, 16, 14 and 8. Only 单 uses White. The 23
// cells from 双 through 猪 use WindowColour, and every tail, digit-sum, head and size cell uses
// None.
constexpr TallyCell kCells[] = {
    {0, u"cellOdd", u"单", C::odd(), H::White},
    {0, u"cellEven", u"双", C::even(), H::WindowColour},
    {0, u"cellRed", u"红", C::wave(WaveColour::Red), H::WindowColour},
    {0, u"cellBlue", u"蓝", C::wave(WaveColour::Blue), H::WindowColour},
    {0, u"cellGreen", u"绿", C::wave(WaveColour::Green), H::WindowColour},
    {0, u"cellMetal", u"金", C::element(Element::Metal), H::WindowColour},
    {0, u"cellWood", u"木", C::element(Element::Wood), H::WindowColour},
    {0, u"cellWater", u"水", C::element(Element::Water), H::WindowColour},
    {0, u"cellFire", u"火", C::element(Element::Fire), H::WindowColour},
    {0, u"cellEarth", u"土", C::element(Element::Earth), H::WindowColour},
    {0, u"cellSumEven", u"合双", C::sumEven(), H::WindowColour},
    {0, u"cellSumOdd", u"合单", C::sumOdd(), H::WindowColour},
    {0, u"cellRat", u"鼠", C::sign(ZodiacSign::Rat), H::WindowColour},
    {0, u"cellOx", u"牛", C::sign(ZodiacSign::Ox), H::WindowColour},
    {0, u"cellTiger", u"虎", C::sign(ZodiacSign::Tiger), H::WindowColour},
    {0, u"cellRabbit", u"兔", C::sign(ZodiacSign::Rabbit), H::WindowColour},

    {1, u"cellDragon", u"龙", C::sign(ZodiacSign::Dragon), H::WindowColour},
    {1, u"cellSnake", u"蛇", C::sign(ZodiacSign::Snake), H::WindowColour},
    {1, u"cellHorse", u"马", C::sign(ZodiacSign::Horse), H::WindowColour},
    {1, u"cellGoat", u"羊", C::sign(ZodiacSign::Goat), H::WindowColour},
    {1, u"cellMonkey", u"猴", C::sign(ZodiacSign::Monkey), H::WindowColour},
    {1, u"cellRooster", u"鸡", C::sign(ZodiacSign::Rooster), H::WindowColour},
    {1, u"cellDog", u"狗", C::sign(ZodiacSign::Dog), H::WindowColour},
    {1, u"cellPig", u"猪", C::sign(ZodiacSign::Pig), H::WindowColour},
    {1, u"cellTail1", u"1尾", C::tail(1), H::None},
    {1, u"cellTail2", u"2尾", C::tail(2), H::None},
    {1, u"cellTail3", u"3尾", C::tail(3), H::None},
    {1, u"cellTail4", u"4尾", C::tail(4), H::None},
    {1, u"cellTail5", u"5尾", C::tail(5), H::None},
    {1, u"cellTail6", u"6尾", C::tail(6), H::None},
    {1, u"cellTail7", u"7尾", C::tail(7), H::None},
    {1, u"cellTail8", u"8尾", C::tail(8), H::None},

    {2, u"cellTail9", u"9尾", C::tail(9), H::None},
    {2, u"cellTail0", u"0尾", C::tail(0), H::None},
    {2, u"cellDigitSum1", u"合1", C::digitSum(1), H::None},
    {2, u"cellDigitSum2", u"合2", C::digitSum(2), H::None},
    {2, u"cellDigitSum3", u"合3", C::digitSum(3), H::None},
    {2, u"cellDigitSum4", u"合4", C::digitSum(4), H::None},
    {2, u"cellDigitSum5", u"合5", C::digitSum(5), H::None},
    {2, u"cellDigitSum6", u"合6", C::digitSum(6), H::None},
    {2, u"cellDigitSum7", u"合7", C::digitSum(7), H::None},
    {2, u"cellDigitSum8", u"合8", C::digitSum(8), H::None},
    {2, u"cellDigitSum9", u"合9", C::digitSum(9), H::None},
    {2, u"cellDigitSum10", u"合10", C::digitSum(10), H::None},
    {2, u"cellDigitSum11", u"合11", C::digitSum(11), H::None},
    {2, u"cellDigitSum12", u"合12", C::digitSum(12), H::None},

    {3, u"cellDigitSum13", u"合13", C::digitSum(13), H::None},
    {3, u"cellHead0", u"0头", C::head(0), H::None},
    {3, u"cellHead1", u"1头", C::head(1), H::None},
    {3, u"cellHead2", u"2头", C::head(2), H::None},
    {3, u"cellHead3", u"3头", C::head(3), H::None},
    {3, u"cellHead4", u"4头", C::head(4), H::None},
    {3, u"cellSmall", u"小数", C::smallNumbers(), H::None},
    {3, u"cellBig", u"大数", C::bigNumbers(), H::None},
};

// Fails to compile if a cell is added or removed without updating the count.
static_assert(std::size(kCells) == 54);

} // namespace

std::span<const TallyCell> tallyCells()
{
    return kCells;
}

std::array<std::array<LottoNumber, kTallyGridColumns>, kTallyGridRows>
tallyGrid(const NumberTables &tables)
{
    // One sign per column, 鼠 first and then back through the cycle (鼠 猪
    // 狗 ... 牛), each sign's numbers of the year but 49 ascending down it.
    // In 2004 row r thus starts at 12r + 9.
    std::array<std::array<LottoNumber, kTallyGridColumns>, kTallyGridRows> rows{};
    // The array starts value-initialised, so a column with fewer members than rows keeps that
    // initial value at its foot.
    for (int c = 0; c < kTallyGridColumns; ++c) {
        // With kSignCount signs, c = 0 gives sign 0. c = 1 gives kSignCount - 1, and each further
        // column steps one place back through the cycle.
        const auto sign = ZodiacSign((kSignCount - c) % kSignCount);
        // r restarts for each column and counts the rows that sign has filled.
        int r = 0;
        for (LottoNumber n : tables.membersOf(NumberCategory::sign(sign))) {
            // kLastNumber is skipped, so a sign holding it fills one row fewer than its member
            // count.
            if (n != kLastNumber)
                rows[std::size_t(r++)][std::size_t(c)] = n;
        }
    }
    return rows;
}
