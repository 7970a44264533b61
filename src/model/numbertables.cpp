/*
 * Builds each number's attributes for one year and answers questions from them: which categories a
 * number is in, which numbers a category holds, and the Chinese texts for signs, waves, elements,
 * category labels and sign relations. Sign and element come from the number's year through the
 * sixty-year cycle, the wave comes from a fixed table, and the rest follows from the number's
 * digits. edition() keeps one table, built on first use, and the free functions attributesOf,
 * membersOf and descriptionOf pass through to it.
 */
#include "model/numbertables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// These counts size the name tables below and bound the category parameters that parameterInRange
// accepts.
constexpr int kWaveCount = 3;
constexpr int kElementCount = 5;
constexpr int kMaxHead = 4;
constexpr int kMaxDigitSum = 13;
constexpr int kDecadeCount = 5;

// Wave colour has no rule behind it: it is the edition's table, one entry
// per number, 01 first.
constexpr WaveColour R = WaveColour::Red;
constexpr WaveColour B = WaveColour::Blue;
constexpr WaveColour G = WaveColour::Green;

constexpr std::array<WaveColour, kNumberCount> kWaves = {
    R, R, B, B, G, G, R, R, B, B, // 01..10
    G, R, R, B, B, G, G, R, R, B, // 11..20
    G, G, R, R, B, B, G, G, R, R, // 21..30
    B, G, G, R, R, B, B, G, G, R, // 31..40
    B, B, G, G, R, R, B, B, G,    // 41..49
};

// The sixty-year cycle starts with 甲子 in 1984, a Rat year; two consecutive
// years share one 纳音, whose elements run in this order.
constexpr int kCycleStartYear = 1984;
constexpr int kCycleLength = 60;
constexpr Element Me = Element::Metal;
constexpr Element Wo = Element::Wood;
constexpr Element Wa = Element::Water;
constexpr Element Fi = Element::Fire;
constexpr Element Ea = Element::Earth;
constexpr std::array<Element, kCycleLength / 2> kNayinElements = {
    Me, Fi, Wo, Ea, Me, Fi, Wa, Ea, Me, Wo, Wa, Ea, Fi, Wo, Wa,
    Me, Fi, Wo, Ea, Me, Fi, Wa, Ea, Me, Wo, Wa, Ea, Fi, Wo, Wa,
};

int cyclePosition(int year, int length)
{
    // Adding `length` before the second modulo keeps the result in 0..length-1 for years before
    // 1984: 1983 with length 12 gives -1 % 12 = -1, then (-1 + 12) % 12 = 11.
    return ((year - kCycleStartYear) % length + length) % length;
}

ZodiacSign signOfYear(int year)
{
    // Position 0 is 1984's sign, so 1985 gives sign 1, and 1983 gives sign 11.
    return ZodiacSign(cyclePosition(year, kSignCount));
}

Element elementOfYear(int year)
{
    // Two years share each entry: 1984 and 1985 are positions 0 and 1, both at index 0, while 2043
    // is position 59 and index 29.
    return kNayinElements[std::size_t(cyclePosition(year, kCycleLength) / 2)];
}

// Indexed by sign in cycle order.
constexpr std::array<QStringView, kSignCount> kSignCharacters = {
    u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇", u"马", u"羊", u"猴", u"鸡", u"狗", u"猪"};

// The titles the description lines give each sign.
constexpr std::array<QStringView, kSignCount> kSignCodes = {
    u"商买、太监", u"神偷、叛贼", u"员外、大将", u"武士、都督", u"小姐、东宫", u"状元、皇帝",
    u"美女、太子", u"秀才、元帅", u"夫人、宰相", u"游侠、寇王", u"歌女、武士", u"管家、先锋"};

// The reference listing pairs each sign with the next sign's titles and
// miswrites two of them (武土, 状员). It is shown as it stands, so it is kept
// as its own table rather than derived from kSignCodes.
constexpr std::array<QStringView, kSignCount> kListedSignCodes = {
    u"神偷、叛贼", u"员外、大将", u"武土、都督", u"小姐、东宫", u"状员、皇帝", u"美女、太子",
    u"秀才、元帅", u"夫人、宰相", u"游侠、寇王", u"歌女、武士", u"管家、先锋", u"商买、太监"};

constexpr std::array<QStringView, kWaveCount> kWaveNames = {u"红波", u"蓝波", u"绿波"};
constexpr std::array<QStringView, kWaveCount> kWaveShortNames = {u"红", u"蓝", u"绿"};
constexpr std::array<QStringView, kElementCount> kElementNames = {u"金", u"木", u"水", u"火",
                                                                  u"土"};

// 1 for 01..10, 2 for 11..20, ... 5 for 41..49.
int decadeOf(LottoNumber n)
{
    return (n - 1) / 10 + 1;
}

std::array<NumberAttributes, kNumberCount> buildTable(int year)
{
    std::array<NumberAttributes, kNumberCount> table;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        const int i = n - kFirstNumber;
        // Each number stands for the year one before its predecessor's.
        const int numberYear = year - i;
        NumberAttributes &row = table[i];
        row.sign = signOfYear(numberYear);
        row.wave = kWaves[i];
        row.element = elementOfYear(numberYear);
        row.odd = n % 2 == 1;
        row.big = n >= kFirstBigNumber;
        // head and tail are the tens and units digits: 37 gives head 3, tail 7, digitSum 10 and
        // sumOdd false.
        row.head = n / 10;
        row.tail = n % 10;
        row.digitSum = row.head + row.tail;
        row.sumOdd = row.digitSum % 2 == 1;
        // The sign code comes from kSignCodes by the number's own sign, not from kListedSignCodes.
        row.signCode = kSignCodes[int(row.sign)].toString();
    }
    return table;
}

bool inRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// The kinds without a parameter accept any value. The others must stay inside their name tables,
// so labelsOf can safely turn the parameter into an enum and index by it.
bool parameterInRange(const NumberCategory &c)
{
    using Kind = NumberCategory::Kind;
    switch (c.kind) {
    case Kind::Odd:
    case Kind::Even:
    case Kind::Big:
    case Kind::Small:
    case Kind::SumOdd:
    case Kind::SumEven:
        return true;
    case Kind::Wave:
        return inRange(c.parameter, 0, kWaveCount - 1);
    case Kind::Element:
        return inRange(c.parameter, 0, kElementCount - 1);
    case Kind::Tail:
        return inRange(c.parameter, 0, 9);
    case Kind::Head:
        return inRange(c.parameter, 0, kMaxHead);
    case Kind::DigitSum:
        return inRange(c.parameter, 1, kMaxDigitSum);
    case Kind::Sign:
        return inRange(c.parameter, 0, kSignCount - 1);
    case Kind::Decade:
        return inRange(c.parameter, 1, kDecadeCount);
    }
    // Reached only for a kind value outside the listed cases.
    return false;
}

} // namespace

QString numberText(LottoNumber n)
{
    // For example, 7 gives "07"; rightJustified does not cut longer text, so 123 stays "123".
    return QString::number(n).rightJustified(2, u'0');
}

NumberTables::NumberTables(int year) : m_year(year), m_rows(buildTable(year))
{
    // The table is built before this check runs, and Q_ASSERT checks only in debug builds.
    Q_ASSERT(year >= kFirstYear && year <= kLastYear);
}

const NumberTables &NumberTables::edition()
{
    // The table is built on the first call, through NumberTables' default constructor; C++ makes
    // that initialisation thread-safe, and every caller shares the one table.
    static const NumberTables tables;
    return tables;
}

const NumberAttributes &NumberTables::attributesOf(LottoNumber n) const
{
    Q_ASSERT(n >= kFirstNumber && n <= kLastNumber);
    return m_rows[std::size_t(n - kFirstNumber)];
}

bool NumberTables::isMember(LottoNumber n, const NumberCategory &c) const
{
    using Kind = NumberCategory::Kind;
    const NumberAttributes &a = attributesOf(n);
    switch (c.kind) {
    case Kind::Odd:
        return a.odd;
    case Kind::Even:
        return !a.odd;
    case Kind::Big:
        return a.big;
    case Kind::Small:
        return !a.big;
    case Kind::Wave:
        // isMember does not check the range itself: a parameter out of range simply matches no
        // number.
        return int(a.wave) == c.parameter;
    case Kind::Element:
        return int(a.element) == c.parameter;
    case Kind::Tail:
        return a.tail == c.parameter;
    case Kind::Head:
        return a.head == c.parameter;
    case Kind::DigitSum:
        return a.digitSum == c.parameter;
    case Kind::SumOdd:
        return a.sumOdd;
    case Kind::SumEven:
        return !a.sumOdd;
    case Kind::Sign:
        return int(a.sign) == c.parameter;
    case Kind::Decade:
        return decadeOf(n) == c.parameter;
    }
    return false;
}

QList<LottoNumber> NumberTables::membersOf(const NumberCategory &c) const
{
    QList<LottoNumber> members;
    // A parameter out of range gives an empty list at once, without scanning the numbers.
    if (!parameterInRange(c))
        return members;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (isMember(n, c))
            members.append(n);
    }
    return members;
}

QString NumberTables::descriptionOf(LottoNumber n) const
{
    const NumberAttributes &a = attributesOf(n);
    // The sentence joins the number's text, sign character, wave name, element name and sign code,
    // in that order.
    return u"号码"_s + numberText(n) + u"为"_s + signCharacter(a.sign) + u"肖，波段"_s +
           waveName(a.wave) + u"，五行属"_s + elementName(a.element) + u"，生肖代码:"_s +
           a.signCode;
}

const NumberAttributes &attributesOf(LottoNumber n)
{
    return NumberTables::edition().attributesOf(n);
}

QList<LottoNumber> membersOf(const NumberCategory &c)
{
    return NumberTables::edition().membersOf(c);
}

QString descriptionOf(LottoNumber n)
{
    return NumberTables::edition().descriptionOf(n);
}

QStringList labelsOf(const NumberCategory &c)
{
    using Kind = NumberCategory::Kind;
    if (!parameterInRange(c))
        return {};
    const QString p = QString::number(c.parameter);
    switch (c.kind) {
    case Kind::Odd:
        return {u"单"_s, u"单数"_s};
    case Kind::Even:
        return {u"双"_s, u"双数"_s};
    case Kind::Big:
        return {u"大"_s, u"大数"_s};
    case Kind::Small:
        return {u"小"_s, u"小数"_s};
    case Kind::Wave:
        return {waveShortName(WaveColour(c.parameter)), waveName(WaveColour(c.parameter))};
    case Kind::Element:
        return {elementName(Element(c.parameter))};
    case Kind::Tail:
        return {p + u"尾"_s};
    case Kind::Head:
        // Head gives two spellings: parameter 3 gives "3头" and "特头3".
        return {p + u"头"_s, u"特头"_s + p};
    case Kind::DigitSum:
        return {u"合数"_s + p, u"合"_s + p};
    case Kind::SumOdd:
        return {u"合单"_s};
    case Kind::SumEven:
        return {u"合双"_s};
    case Kind::Sign:
        return {signCharacter(ZodiacSign(c.parameter))};
    case Kind::Decade: {
        // For example, decade 2 gives "11-20"; the last decade is cut off at kLastNumber.
        const int first = (c.parameter - 1) * 10 + 1;
        const int last = std::min(c.parameter * 10, kLastNumber);
        return {QString::number(first) + u'-' + QString::number(last)};
    }
    }
    return {};
}

QString signCharacter(ZodiacSign z)
{
    return kSignCharacters[int(z)].toString();
}

QString waveName(WaveColour c)
{
    return kWaveNames[int(c)].toString();
}

QString waveShortName(WaveColour c)
{
    return kWaveShortNames[int(c)].toString();
}

QString elementName(Element e)
{
    return kElementNames[int(e)].toString();
}

QString listedSignCode(ZodiacSign z)
{
    return kListedSignCodes[int(z)].toString();
}

QStringList clashPairs()
{
    constexpr int breakStep = 7;
    QStringList pairs;
    for (ZodiacSign z : kAllSigns) {
        // Each sign pairs with the sign seven places on, wrapping round: sign 10 pairs with (10 +
        // 7) % 12 = 5, so there are twelve pairs, one per sign in cycle order.
        const auto broken = ZodiacSign((int(z) + breakStep) % kSignCount);
        pairs.append(signCharacter(z) + u'破' + signCharacter(broken));
    }
    return pairs;
}

QStringList elementGeneration()
{
    return {u"金生水"_s, u"水生木"_s, u"木生火"_s, u"火生土"_s, u"土生金"_s};
}

QStringList elementOvercoming()
{
    return {u"金克木"_s, u"木克土"_s, u"土克水"_s, u"水克火"_s, u"火克金"_s};
}
