#pragma once

// The attributes of the 49 numbers and the named subsets built from them.
// Every window that acts on "all odd numbers", "the red wave", "tail 7" and
// so on takes its members from membersOf().
//
// A number's sign and element belong to a lunar year: number n stands for
// the year Y - (n - 1), and carries that year's animal and that year's 纳音
// element. NumberTables holds them for one year Y; the 2004 edition is the
// default, and the free functions below answer for it. Everything else
// (waves, odd/even, big/small, digit sums, heads, tails, sign codes) never
// changes with the year.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// 1..49; shown everywhere with two digits (numberText).
using LottoNumber = int;

constexpr LottoNumber kFirstNumber = 1;
constexpr LottoNumber kLastNumber = 49;
// 25 .. 49 are big, 1 .. 24 small.
constexpr LottoNumber kFirstBigNumber = 25;
constexpr int kNumberCount = 49;

// The cycle order used by every sign table of the system.
enum class ZodiacSign {
    Rat,
    Ox,
    Tiger,
    Rabbit,
    Dragon,
    Snake,
    Horse,
    Goat,
    Monkey,
    Rooster,
    Dog,
    Pig
};
constexpr int kSignCount = 12;

enum class WaveColour { Red, Blue, Green };
enum class Element { Metal, Wood, Water, Fire, Earth };

struct NumberAttributes
{
    ZodiacSign sign;
    WaveColour wave;
    Element element;
    bool odd;
    bool big;
    int digitSum;
    bool sumOdd;
    int head;
    int tail;
    QString signCode; // the two titles joined by "、", as the description line gives them

    friend bool operator==(const NumberAttributes &, const NumberAttributes &) = default;
};

struct NumberCategory
{
    enum class Kind {
        Odd,
        Even,
        Big,
        Small,
        Wave,
        Element,
        Tail,
        Head,
        DigitSum,
        SumOdd,
        SumEven,
        Sign,
        Decade
    };

    Kind kind = Kind::Odd;
    int parameter = 0; // the colour, element or sign as its index, or the digit, sum or decade

    static constexpr NumberCategory odd() { return {Kind::Odd, 0}; }
    static constexpr NumberCategory even() { return {Kind::Even, 0}; }
    static constexpr NumberCategory bigNumbers() { return {Kind::Big, 0}; }
    static constexpr NumberCategory smallNumbers() { return {Kind::Small, 0}; }
    static constexpr NumberCategory wave(WaveColour c) { return {Kind::Wave, int(c)}; }
    static constexpr NumberCategory element(Element e) { return {Kind::Element, int(e)}; }
    static constexpr NumberCategory tail(int t) { return {Kind::Tail, t}; }
    static constexpr NumberCategory head(int h) { return {Kind::Head, h}; }
    static constexpr NumberCategory digitSum(int s) { return {Kind::DigitSum, s}; }
    static constexpr NumberCategory sumOdd() { return {Kind::SumOdd, 0}; }
    static constexpr NumberCategory sumEven() { return {Kind::SumEven, 0}; }
    static constexpr NumberCategory sign(ZodiacSign z) { return {Kind::Sign, int(z)}; }
    static constexpr NumberCategory decade(int d) { return {Kind::Decade, d}; }

    friend constexpr bool operator==(const NumberCategory &, const NumberCategory &) = default;
};

constexpr std::array<ZodiacSign, kSignCount> kAllSigns = {
    ZodiacSign::Rat,    ZodiacSign::Ox,      ZodiacSign::Tiger, ZodiacSign::Rabbit,
    ZodiacSign::Dragon, ZodiacSign::Snake,   ZodiacSign::Horse, ZodiacSign::Goat,
    ZodiacSign::Monkey, ZodiacSign::Rooster, ZodiacSign::Dog,   ZodiacSign::Pig};

// "01" .. "49".
QString numberText(LottoNumber n);

class NumberTables
{
public:
    static constexpr int kEditionYear = 2004;
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;

    // Precondition: kFirstYear <= year <= kLastYear.
    explicit NumberTables(int year = kEditionYear);
    // The 2004 edition's tables, built once.
    static const NumberTables &edition();

    int year() const { return m_year; }
    // The sign of the year itself, which 01 carries.
    ZodiacSign yearSign() const { return m_rows.front().sign; }

    // Precondition: 1 <= n <= 49.
    const NumberAttributes &attributesOf(LottoNumber n) const;
    // Ascending; empty for a parameter outside the category's range.
    QList<LottoNumber> membersOf(const NumberCategory &c) const;
    // "号码01为猴肖，波段红波，五行属水，生肖代码:夫人、宰相"
    QString descriptionOf(LottoNumber n) const;

    friend bool operator==(const NumberTables &a, const NumberTables &b)
    {
        return a.m_year == b.m_year;
    }

private:
    bool isMember(LottoNumber n, const NumberCategory &c) const;

    int m_year;
    std::array<NumberAttributes, kNumberCount> m_rows;
};

// Gives the tables of the year in force when it is called: a window that
// may stand open while the player changes the year asks at each use.
using NumberTablesSource = std::function<const NumberTables &()>;

// The edition's tables: NumberTables::edition().
const NumberAttributes &attributesOf(LottoNumber n);
QList<LottoNumber> membersOf(const NumberCategory &c);
QString descriptionOf(LottoNumber n);

// The labels the windows use for a category, for example {"红", "红波"}.
QStringList labelsOf(const NumberCategory &c);

QString signCharacter(ZodiacSign z); // "鼠"
QString waveName(WaveColour c);      // "红波"
QString waveShortName(WaveColour c); // "红"
QString elementName(Element e);      // "金"

// The code that the listing "十二生肖代号" pairs with a sign; it differs from the
// description lines (it is the next sign's code) and is shown as it stands.
QString listedSignCode(ZodiacSign z);

// "鼠破羊", "牛破猴", ... in cycle order.
QStringList clashPairs();

// "金生水", "水生木", "木生火", "火生土", "土生金".
QStringList elementGeneration();

// "金克木", "木克土", "土克水", "水克火", "火克金".
QStringList elementOvercoming();
