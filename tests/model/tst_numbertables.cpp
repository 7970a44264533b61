/*
 * Tests the number tables that give each number from kFirstNumber to kLastNumber its sign, wave,
 * element, parity, size, digit sum, head, tail and sign code, plus the categories and labels built
 * from them. The fixed name lists and reference lines are checked too, along with the
 * year-dependent NumberTables. The free functions membersOf, labelsOf and attributesOf answer for
 * the edition, a NumberTables object answers for one year, and lunarYearOf picks that year from a
 * calendar date. Expected members come either from Members constants or from space-separated text
 * read by parseNumbers. Across all supported years, only signs, elements and the sign codes tied
 * to signs may differ from the edition.
 */
#include "model/lunaryear.h"
#include "model/numbertables.h"
#include "support/categorymembers.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Category = NumberCategory;

// "01 02 07" -> {1, 2, 7}
QList<LottoNumber> parseNumbers(const QString &text)
{
    // Splitting with SkipEmptyParts ignores runs of spaces. toInt reads "07" as 7 and gives 0 for
    // a field that is not a number, which then fails the comparison instead of being skipped.
    QList<LottoNumber> numbers;
    for (const QString &field : text.split(u' ', Qt::SkipEmptyParts))
        numbers.append(field.toInt());
    return numbers;
}

// One attribute row as text, fields in this order:
// number, sign, wave, element, 单/双, 大/小, digit sum, 合单/合双, head, tail, sign code.
QString rowText(LottoNumber n)
{
    // Builds the same text the attributes_data rows hold, field by field. For example, 10 has odd
    // false, so 双; big false, so 小; digit sum 1; sumOdd true, so 合单; head 1; tail 0. That gives
    // "10 猪 蓝波 火 双 小 1 合单 1 0 管家、先锋".
    const NumberAttributes &a = attributesOf(n);
    return QStringList{numberText(n),
                       signCharacter(a.sign),
                       waveName(a.wave),
                       elementName(a.element),
                       a.odd ? u"单"_s : u"双"_s,
                       a.big ? u"大"_s : u"小"_s,
                       QString::number(a.digitSum),
                       a.sumOdd ? u"合单"_s : u"合双"_s,
                       QString::number(a.head),
                       QString::number(a.tail),
                       a.signCode}
        .join(u' ');
}

// One sign category per entry of kAllSigns, in that order, so the partition test covers all twelve
// signs.
QList<Category> signFamily()
{
    QList<Category> family;
    for (ZodiacSign z : kAllSigns)
        family.append(Category::sign(z));
    return family;
}

// Applies a factory such as Category::tail to every parameter from first to last inclusive, so
// rangeFamily(0, 9, Category::tail) gives ten categories, Tail(0) first.
template <typename Make> QList<Category> rangeFamily(int first, int last, Make make)
{
    QList<Category> family;
    for (int p = first; p <= last; ++p)
        family.append(make(p));
    return family;
}

} // namespace

class TstNumberTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void parameterOutOfRange_data();
    void parameterOutOfRange();
    void familyPartitionsTheNumbers_data();
    void familyPartitionsTheNumbers();
    void attributes_data();
    void attributes();
    void descriptionExamples_data();
    void descriptionExamples();
    void names();
    void listedSignCodes_data();
    void listedSignCodes();
    void referenceLines();
    void yearMembers_data();
    void yearMembers();
    void yearElementsInOrder_data();
    void yearElementsInOrder();
    void onlySignsAndElementsFollowTheYear();
    void lunarYear_data();
    void lunarYear();
};

void TstNumberTables::categories_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("members");

    // Each row holds a category, its labels in the order labelsOf must return them, the expected
    // member count, and the members as text. The count is checked against the parsed text first,
    // so a slip in a row fails on its own.
    QTest::newRow("Odd") << Category::odd() << QStringList{u"单"_s, u"单数"_s} << 25
                         << Members::kOdd;
    QTest::newRow("Even") << Category::even() << QStringList{u"双"_s, u"双数"_s} << 24
                          << Members::kEven;
    QTest::newRow("Big") << Category::bigNumbers() << QStringList{u"大"_s, u"大数"_s} << 25
                         << Members::kBig;
    QTest::newRow("Small") << Category::smallNumbers() << QStringList{u"小"_s, u"小数"_s} << 24
                           << Members::kSmall;

    QTest::newRow("Wave(Red)") << Category::wave(WaveColour::Red) << QStringList{u"红"_s, u"红波"_s}
                               << 17 << Members::kRed;
    QTest::newRow("Wave(Blue)") << Category::wave(WaveColour::Blue)
                                << QStringList{u"蓝"_s, u"蓝波"_s} << 16 << Members::kBlue;
    QTest::newRow("Wave(Green)") << Category::wave(WaveColour::Green)
                                 << QStringList{u"绿"_s, u"绿波"_s} << 16 << Members::kGreen;

    QTest::newRow("Element(Metal)")
        << Category::element(Element::Metal) << QStringList{u"金"_s} << 10 << Members::kMetal;
    QTest::newRow("Element(Wood)")
        << Category::element(Element::Wood) << QStringList{u"木"_s} << 10 << Members::kWood;
    QTest::newRow("Element(Water)")
        << Category::element(Element::Water) << QStringList{u"水"_s} << 9 << Members::kWater;
    QTest::newRow("Element(Fire)")
        << Category::element(Element::Fire) << QStringList{u"火"_s} << 10 << Members::kFire;
    QTest::newRow("Element(Earth)")
        << Category::element(Element::Earth) << QStringList{u"土"_s} << 10 << Members::kEarth;

    QTest::newRow("Tail(0)") << Category::tail(0) << QStringList{u"0尾"_s} << 4
                             << Members::kTail[0];
    QTest::newRow("Tail(1)") << Category::tail(1) << QStringList{u"1尾"_s} << 5
                             << Members::kTail[1];
    QTest::newRow("Tail(2)") << Category::tail(2) << QStringList{u"2尾"_s} << 5
                             << Members::kTail[2];
    QTest::newRow("Tail(3)") << Category::tail(3) << QStringList{u"3尾"_s} << 5
                             << Members::kTail[3];
    QTest::newRow("Tail(4)") << Category::tail(4) << QStringList{u"4尾"_s} << 5
                             << Members::kTail[4];
    QTest::newRow("Tail(5)") << Category::tail(5) << QStringList{u"5尾"_s} << 5
                             << Members::kTail[5];
    QTest::newRow("Tail(6)") << Category::tail(6) << QStringList{u"6尾"_s} << 5
                             << Members::kTail[6];
    QTest::newRow("Tail(7)") << Category::tail(7) << QStringList{u"7尾"_s} << 5
                             << Members::kTail[7];
    QTest::newRow("Tail(8)") << Category::tail(8) << QStringList{u"8尾"_s} << 5
                             << Members::kTail[8];
    QTest::newRow("Tail(9)") << Category::tail(9) << QStringList{u"9尾"_s} << 5
                             << Members::kTail[9];

    QTest::newRow("Head(0)") << Category::head(0) << QStringList{u"0头"_s, u"特头0"_s} << 9
                             << Members::kHead[0];
    QTest::newRow("Head(1)") << Category::head(1) << QStringList{u"1头"_s, u"特头1"_s} << 10
                             << Members::kHead[1];
    QTest::newRow("Head(2)") << Category::head(2) << QStringList{u"2头"_s, u"特头2"_s} << 10
                             << Members::kHead[2];
    QTest::newRow("Head(3)") << Category::head(3) << QStringList{u"3头"_s, u"特头3"_s} << 10
                             << Members::kHead[3];
    QTest::newRow("Head(4)") << Category::head(4) << QStringList{u"4头"_s, u"特头4"_s} << 10
                             << Members::kHead[4];

    // Digit sums run from 1, reached only by 01 and 10, to 13, reached only by 49. So the counts
    // rise to 5 in the middle and fall back to 1.
    QTest::newRow("DigitSum(1)") << Category::digitSum(1) << QStringList{u"合数1"_s, u"合1"_s} << 2
                                 << Members::kDigitSum[1];
    QTest::newRow("DigitSum(2)") << Category::digitSum(2) << QStringList{u"合数2"_s, u"合2"_s} << 3
                                 << Members::kDigitSum[2];
    QTest::newRow("DigitSum(3)") << Category::digitSum(3) << QStringList{u"合数3"_s, u"合3"_s} << 4
                                 << Members::kDigitSum[3];
    QTest::newRow("DigitSum(4)") << Category::digitSum(4) << QStringList{u"合数4"_s, u"合4"_s} << 5
                                 << Members::kDigitSum[4];
    QTest::newRow("DigitSum(5)") << Category::digitSum(5) << QStringList{u"合数5"_s, u"合5"_s} << 5
                                 << Members::kDigitSum[5];
    QTest::newRow("DigitSum(6)") << Category::digitSum(6) << QStringList{u"合数6"_s, u"合6"_s} << 5
                                 << Members::kDigitSum[6];
    QTest::newRow("DigitSum(7)") << Category::digitSum(7) << QStringList{u"合数7"_s, u"合7"_s} << 5
                                 << Members::kDigitSum[7];
    QTest::newRow("DigitSum(8)") << Category::digitSum(8) << QStringList{u"合数8"_s, u"合8"_s} << 5
                                 << Members::kDigitSum[8];
    QTest::newRow("DigitSum(9)") << Category::digitSum(9) << QStringList{u"合数9"_s, u"合9"_s} << 5
                                 << Members::kDigitSum[9];
    QTest::newRow("DigitSum(10)") << Category::digitSum(10) << QStringList{u"合数10"_s, u"合10"_s}
                                  << 4 << Members::kDigitSum[10];
    QTest::newRow("DigitSum(11)") << Category::digitSum(11) << QStringList{u"合数11"_s, u"合11"_s}
                                  << 3 << Members::kDigitSum[11];
    QTest::newRow("DigitSum(12)") << Category::digitSum(12) << QStringList{u"合数12"_s, u"合12"_s}
                                  << 2 << Members::kDigitSum[12];
    QTest::newRow("DigitSum(13)") << Category::digitSum(13) << QStringList{u"合数13"_s, u"合13"_s}
                                  << 1 << Members::kDigitSum[13];

    QTest::newRow("SumOdd") << Category::sumOdd() << QStringList{u"合单"_s} << 25
                            << Members::kSumOdd;
    QTest::newRow("SumEven") << Category::sumEven() << QStringList{u"合双"_s} << 24
                             << Members::kSumEven;

    QTest::newRow("Sign(Rat)") << Category::sign(ZodiacSign::Rat) << QStringList{u"鼠"_s} << 4
                               << Members::kRat;
    QTest::newRow("Sign(Ox)") << Category::sign(ZodiacSign::Ox) << QStringList{u"牛"_s} << 4
                              << Members::kOx;
    QTest::newRow("Sign(Tiger)") << Category::sign(ZodiacSign::Tiger) << QStringList{u"虎"_s} << 4
                                 << Members::kTiger;
    QTest::newRow("Sign(Rabbit)") << Category::sign(ZodiacSign::Rabbit) << QStringList{u"兔"_s} << 4
                                  << Members::kRabbit;
    QTest::newRow("Sign(Dragon)") << Category::sign(ZodiacSign::Dragon) << QStringList{u"龙"_s} << 4
                                  << Members::kDragon;
    QTest::newRow("Sign(Snake)") << Category::sign(ZodiacSign::Snake) << QStringList{u"蛇"_s} << 4
                                 << Members::kSnake;
    QTest::newRow("Sign(Horse)") << Category::sign(ZodiacSign::Horse) << QStringList{u"马"_s} << 4
                                 << Members::kHorse;
    QTest::newRow("Sign(Goat)") << Category::sign(ZodiacSign::Goat) << QStringList{u"羊"_s} << 4
                                << Members::kGoat;
    // Twelve signs share 49 numbers, and 49 = 4 × 12 + 1 leaves one sign with five. In the edition
    // that sign owns 01, 13, 25, 37 and 49.
    QTest::newRow("Sign(Monkey) has five")
        << Category::sign(ZodiacSign::Monkey) << QStringList{u"猴"_s} << 5 << Members::kMonkey;
    QTest::newRow("Sign(Rooster)")
        << Category::sign(ZodiacSign::Rooster) << QStringList{u"鸡"_s} << 4 << Members::kRooster;
    QTest::newRow("Sign(Dog)") << Category::sign(ZodiacSign::Dog) << QStringList{u"狗"_s} << 4
                               << Members::kDog;
    QTest::newRow("Sign(Pig)") << Category::sign(ZodiacSign::Pig) << QStringList{u"猪"_s} << 4
                               << Members::kPig;

    QTest::newRow("Decade(1)") << Category::decade(1) << QStringList{u"1-10"_s} << 10
                               << u"01 02 03 04 05 06 07 08 09 10"_s;
    QTest::newRow("Decade(2)") << Category::decade(2) << QStringList{u"11-20"_s} << 10
                               << u"11 12 13 14 15 16 17 18 19 20"_s;
    QTest::newRow("Decade(3)") << Category::decade(3) << QStringList{u"21-30"_s} << 10
                               << u"21 22 23 24 25 26 27 28 29 30"_s;
    QTest::newRow("Decade(4)") << Category::decade(4) << QStringList{u"31-40"_s} << 10
                               << u"31 32 33 34 35 36 37 38 39 40"_s;
    // The last decade stops at 49, so it has nine members instead of ten.
    QTest::newRow("Decade(5)") << Category::decade(5) << QStringList{u"41-49"_s} << 9
                               << u"41 42 43 44 45 46 47 48 49"_s;
}

void TstNumberTables::categories()
{
    QFETCH(Category, category);
    QFETCH(QStringList, labels);
    QFETCH(int, count);
    QFETCH(QString, members);

    const QList<LottoNumber> expected = parseNumbers(members);
    QCOMPARE(expected.size(), count); // guards the row itself against a typing slip
    // The lists must match in order as well as content, so membersOf has to return the members in
    // the order the text lists them.
    QCOMPARE(membersOf(category), expected);
    QCOMPARE(labelsOf(category), labels);
}

void TstNumberTables::parameterOutOfRange_data()
{
    QTest::addColumn<Category>("category");

    // Each kind is tried with parameters just outside its accepted range. Tail accepts 0 to 9, so
    // -1 and 10 are tried, and digit sum accepts 1 to 13, so 0 and 14. Wave, element and sign are
    // built directly from kind and int because their factories take enum values.
    QTest::newRow("Wave(-1)") << Category{Category::Kind::Wave, -1};
    QTest::newRow("Wave(3)") << Category{Category::Kind::Wave, 3};
    QTest::newRow("Element(5)") << Category{Category::Kind::Element, 5};
    QTest::newRow("Tail(-1)") << Category::tail(-1);
    QTest::newRow("Tail(10)") << Category::tail(10);
    QTest::newRow("Head(5)") << Category::head(5);
    QTest::newRow("DigitSum(0)") << Category::digitSum(0);
    QTest::newRow("DigitSum(14)") << Category::digitSum(14);
    QTest::newRow("Sign(-1)") << Category{Category::Kind::Sign, -1};
    QTest::newRow("Sign(12)") << Category{Category::Kind::Sign, 12};
    QTest::newRow("Decade(0)") << Category::decade(0);
    QTest::newRow("Decade(6)") << Category::decade(6);
}

void TstNumberTables::parameterOutOfRange()
{
    QFETCH(Category, category);

    // An out-of-range parameter yields empty members and empty labels rather than a failure or a
    // clamped value.
    QVERIFY(membersOf(category).isEmpty());
    QVERIFY(labelsOf(category).isEmpty());
}

void TstNumberTables::familyPartitionsTheNumbers_data()
{
    QTest::addColumn<QList<Category>>("family");

    QTest::newRow("waves") << QList<Category>{Category::wave(WaveColour::Red),
                                              Category::wave(WaveColour::Blue),
                                              Category::wave(WaveColour::Green)};
    QTest::newRow("elements") << QList<Category>{
        Category::element(Element::Metal), Category::element(Element::Wood),
        Category::element(Element::Water), Category::element(Element::Fire),
        Category::element(Element::Earth)};
    QTest::newRow("signs") << signFamily();
    QTest::newRow("odd/even") << QList<Category>{Category::odd(), Category::even()};
    QTest::newRow("big/small") << QList<Category>{Category::bigNumbers(), Category::smallNumbers()};
    QTest::newRow("sum odd/even") << QList<Category>{Category::sumOdd(), Category::sumEven()};
    QTest::newRow("tails") << rangeFamily(0, 9, Category::tail);
    QTest::newRow("heads") << rangeFamily(0, 4, Category::head);
    QTest::newRow("digit sums") << rangeFamily(1, 13, Category::digitSum);
    QTest::newRow("decades") << rangeFamily(1, 5, Category::decade);
}

void TstNumberTables::familyPartitionsTheNumbers()
{
    QFETCH(QList<Category>, family);

    // Sized kLastNumber + 1 so each number indexes its own slot. The range check before the
    // increment stops the test before a bad member could index outside the list.
    QList<int> timesListed(kLastNumber + 1, 0);
    for (const Category &c : family) {
        for (LottoNumber n : membersOf(c)) {
            QVERIFY2(n >= kFirstNumber && n <= kLastNumber, qPrintable(QString::number(n)));
            ++timesListed[n];
        }
    }
    // Each number must be counted exactly once: zero means the family leaves a gap, and two or
    // more means two categories overlap.
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        QVERIFY2(timesListed[n] == 1, qPrintable(numberText(n) + u" listed "_s +
                                                 QString::number(timesListed[n]) + u" times"_s));
}

void TstNumberTables::attributes_data()
{
    // number, sign, wave, element, 单/双, 大/小, digit sum, 合单/合双, head, tail, sign code
    QTest::addColumn<QString>("row");

    // Signs step backwards through the kAllSigns order as the number rises (猴, 羊, 马, 蛇 ...), so
    // numbers twelve apart share a sign. Every number of a sign carries the same sign code, as 01,
    // 13, 25, 37 and 49 all show.
    QTest::newRow("01") << u"01 猴 红波 水 单 小 1 合单 0 1 夫人、宰相"_s;
    QTest::newRow("02") << u"02 羊 红波 木 双 小 2 合双 0 2 秀才、元帅"_s;
    QTest::newRow("03") << u"03 马 蓝波 木 单 小 3 合单 0 3 美女、太子"_s;
    QTest::newRow("04") << u"04 蛇 蓝波 金 双 小 4 合双 0 4 状元、皇帝"_s;
    QTest::newRow("05") << u"05 龙 绿波 金 单 小 5 合单 0 5 小姐、东宫"_s;
    QTest::newRow("06") << u"06 兔 绿波 土 双 小 6 合双 0 6 武士、都督"_s;
    QTest::newRow("07") << u"07 虎 红波 土 单 小 7 合单 0 7 员外、大将"_s;
    QTest::newRow("08") << u"08 牛 红波 水 双 小 8 合双 0 8 神偷、叛贼"_s;
    QTest::newRow("09") << u"09 鼠 蓝波 水 单 小 9 合单 0 9 商买、太监"_s;
    // The named rows mark the boundaries. 10 has digit sum 1, yet that sum is odd. 24 is the
    // largest 小 number and 25 the smallest 大. Only 49 reaches digit sum 13.
    QTest::newRow("10 digit sum 1, odd sum") << u"10 猪 蓝波 火 双 小 1 合单 1 0 管家、先锋"_s;
    QTest::newRow("11") << u"11 狗 绿波 火 单 小 2 合双 1 1 歌女、武士"_s;
    QTest::newRow("12") << u"12 鸡 红波 金 双 小 3 合单 1 2 游侠、寇王"_s;
    QTest::newRow("13") << u"13 猴 红波 金 单 小 4 合双 1 3 夫人、宰相"_s;
    QTest::newRow("14") << u"14 羊 蓝波 土 双 小 5 合单 1 4 秀才、元帅"_s;
    QTest::newRow("15") << u"15 马 蓝波 土 单 小 6 合双 1 5 美女、太子"_s;
    QTest::newRow("16") << u"16 蛇 绿波 木 双 小 7 合单 1 6 状元、皇帝"_s;
    QTest::newRow("17") << u"17 龙 绿波 木 单 小 8 合双 1 7 小姐、东宫"_s;
    QTest::newRow("18") << u"18 兔 红波 火 双 小 9 合单 1 8 武士、都督"_s;
    QTest::newRow("19") << u"19 虎 红波 火 单 小 10 合双 1 9 员外、大将"_s;
    QTest::newRow("20") << u"20 牛 蓝波 金 双 小 2 合双 2 0 神偷、叛贼"_s;
    QTest::newRow("21") << u"21 鼠 绿波 金 单 小 3 合单 2 1 商买、太监"_s;
    QTest::newRow("22") << u"22 猪 绿波 水 双 小 4 合双 2 2 管家、先锋"_s;
    QTest::newRow("23") << u"23 狗 红波 水 单 小 5 合单 2 3 歌女、武士"_s;
    QTest::newRow("24 largest small, even") << u"24 鸡 红波 木 双 小 6 合双 2 4 游侠、寇王"_s;
    QTest::newRow("25 smallest big, odd") << u"25 猴 蓝波 木 单 大 7 合单 2 5 夫人、宰相"_s;
    QTest::newRow("26") << u"26 羊 蓝波 火 双 大 8 合双 2 6 秀才、元帅"_s;
    QTest::newRow("27") << u"27 马 绿波 火 单 大 9 合单 2 7 美女、太子"_s;
    QTest::newRow("28") << u"28 蛇 绿波 土 双 大 10 合双 2 8 状元、皇帝"_s;
    QTest::newRow("29") << u"29 龙 红波 土 单 大 11 合单 2 9 小姐、东宫"_s;
    QTest::newRow("30") << u"30 兔 红波 水 双 大 3 合单 3 0 武士、都督"_s;
    QTest::newRow("31") << u"31 虎 蓝波 水 单 大 4 合双 3 1 员外、大将"_s;
    QTest::newRow("32") << u"32 牛 绿波 木 双 大 5 合单 3 2 神偷、叛贼"_s;
    QTest::newRow("33") << u"33 鼠 绿波 木 单 大 6 合双 3 3 商买、太监"_s;
    QTest::newRow("34") << u"34 猪 红波 金 双 大 7 合单 3 4 管家、先锋"_s;
    QTest::newRow("35") << u"35 狗 红波 金 单 大 8 合双 3 5 歌女、武士"_s;
    QTest::newRow("36") << u"36 鸡 蓝波 土 双 大 9 合单 3 6 游侠、寇王"_s;
    QTest::newRow("37") << u"37 猴 蓝波 土 单 大 10 合双 3 7 夫人、宰相"_s;
    QTest::newRow("38") << u"38 羊 绿波 水 双 大 11 合单 3 8 秀才、元帅"_s;
    QTest::newRow("39") << u"39 马 绿波 水 单 大 12 合双 3 9 美女、太子"_s;
    QTest::newRow("40 digit sum 4, even sum") << u"40 蛇 红波 火 双 大 4 合双 4 0 状元、皇帝"_s;
    QTest::newRow("41") << u"41 龙 蓝波 火 单 大 5 合单 4 1 小姐、东宫"_s;
    QTest::newRow("42") << u"42 兔 蓝波 金 双 大 6 合双 4 2 武士、都督"_s;
    QTest::newRow("43") << u"43 虎 绿波 金 单 大 7 合单 4 3 员外、大将"_s;
    QTest::newRow("44") << u"44 牛 绿波 土 双 大 8 合双 4 4 神偷、叛贼"_s;
    QTest::newRow("45") << u"45 鼠 红波 土 单 大 9 合单 4 5 商买、太监"_s;
    QTest::newRow("46") << u"46 猪 红波 木 双 大 10 合双 4 6 管家、先锋"_s;
    QTest::newRow("47") << u"47 狗 蓝波 木 单 大 11 合单 4 7 歌女、武士"_s;
    QTest::newRow("48") << u"48 鸡 蓝波 火 双 大 12 合双 4 8 游侠、寇王"_s;
    QTest::newRow("49 only digit sum 13") << u"49 猴 绿波 火 单 大 13 合单 4 9 夫人、宰相"_s;
}

void TstNumberTables::attributes()
{
    QFETCH(QString, row);

    // The number comes from the first two characters of the row, so every row must start with a
    // zero-padded number such as 01.
    const LottoNumber n = row.left(2).toInt();
    QCOMPARE(rowText(n), row);
}

void TstNumberTables::descriptionExamples_data()
{
    QTest::addColumn<LottoNumber>("number");
    QTest::addColumn<QString>("description");

    // The description joins the sign, wave, element and sign code that the attribute row of the
    // same number gives; 10 matches its row 猪, 蓝波, 火, 管家、先锋.
    QTest::newRow("01") << 1 << u"号码01为猴肖，波段红波，五行属水，生肖代码:夫人、宰相"_s;
    QTest::newRow("10") << 10 << u"号码10为猪肖，波段蓝波，五行属火，生肖代码:管家、先锋"_s;
    QTest::newRow("49") << 49 << u"号码49为猴肖，波段绿波，五行属火，生肖代码:夫人、宰相"_s;
}

void TstNumberTables::descriptionExamples()
{
    QFETCH(LottoNumber, number);
    QFETCH(QString, description);

    QCOMPARE(descriptionOf(number), description);
}

void TstNumberTables::names()
{
    QStringList signs;
    for (ZodiacSign z : kAllSigns)
        signs.append(signCharacter(z));
    // Joining in kAllSigns order checks the characters and also the order the enum list uses,
    // which the sign offsets in the year tests rely on.
    QCOMPARE(signs.join(QString()), u"鼠牛虎兔龙蛇马羊猴鸡狗猪"_s);

    QCOMPARE(waveName(WaveColour::Red), u"红波"_s);
    QCOMPARE(waveName(WaveColour::Blue), u"蓝波"_s);
    QCOMPARE(waveName(WaveColour::Green), u"绿波"_s);
    QCOMPARE(waveShortName(WaveColour::Red), u"红"_s);
    QCOMPARE(waveShortName(WaveColour::Blue), u"蓝"_s);
    QCOMPARE(waveShortName(WaveColour::Green), u"绿"_s);

    QCOMPARE(elementName(Element::Metal), u"金"_s);
    QCOMPARE(elementName(Element::Wood), u"木"_s);
    QCOMPARE(elementName(Element::Water), u"水"_s);
    QCOMPARE(elementName(Element::Fire), u"火"_s);
    QCOMPARE(elementName(Element::Earth), u"土"_s);
}

void TstNumberTables::listedSignCodes_data()
{
    QTest::addColumn<ZodiacSign>("sign");
    QTest::addColumn<QString>("code");

    // The listing gives each sign the next sign's titles, two of them miswritten.
    QTest::newRow("Rat") << ZodiacSign::Rat << u"神偷、叛贼"_s;
    QTest::newRow("Ox") << ZodiacSign::Ox << u"员外、大将"_s;
    QTest::newRow("Tiger miswritten") << ZodiacSign::Tiger << u"武土、都督"_s;
    QTest::newRow("Rabbit") << ZodiacSign::Rabbit << u"小姐、东宫"_s;
    QTest::newRow("Dragon miswritten") << ZodiacSign::Dragon << u"状员、皇帝"_s;
    QTest::newRow("Snake") << ZodiacSign::Snake << u"美女、太子"_s;
    QTest::newRow("Horse") << ZodiacSign::Horse << u"秀才、元帅"_s;
    QTest::newRow("Goat") << ZodiacSign::Goat << u"夫人、宰相"_s;
    QTest::newRow("Monkey") << ZodiacSign::Monkey << u"游侠、寇王"_s;
    QTest::newRow("Rooster") << ZodiacSign::Rooster << u"歌女、武士"_s;
    QTest::newRow("Dog") << ZodiacSign::Dog << u"管家、先锋"_s;
    QTest::newRow("Pig") << ZodiacSign::Pig << u"商买、太监"_s;
}

// listedSignCode returns the listing's text as written, which differs from the codes in the
// attributes. For example, Rat's listed 神偷、叛贼 is the code the attributes give 08, a 牛 number.
void TstNumberTables::listedSignCodes()
{
    QFETCH(ZodiacSign, sign);
    QFETCH(QString, code);

    QCOMPARE(listedSignCode(sign), code);
}

void TstNumberTables::referenceLines()
{
    // Each sign is paired with the sign seven places later in kAllSigns order, wrapping after 猪.
    // For example, 蛇, the sixth, pairs with 鼠. The generation list walks the cycle 金, 水, 木, 火, 土
    // and back to 金.
    QCOMPARE(clashPairs(), (QStringList{u"鼠破羊"_s, u"牛破猴"_s, u"虎破鸡"_s, u"兔破狗"_s,
                                        u"龙破猪"_s, u"蛇破鼠"_s, u"马破牛"_s, u"羊破虎"_s,
                                        u"猴破兔"_s, u"鸡破龙"_s, u"狗破蛇"_s, u"猪破马"_s}));
    QCOMPARE(elementGeneration(),
             (QStringList{u"金生水"_s, u"水生木"_s, u"木生火"_s, u"火生土"_s, u"土生金"_s}));
    // Each element overcomes the one two steps ahead in the generation cycle, e.g. 金 skips 水 to
    // reach 木.
    QCOMPARE(elementOvercoming(),
             (QStringList{u"金克木"_s, u"木克土"_s, u"土克水"_s, u"水克火"_s, u"火克金"_s}));
}

void TstNumberTables::yearMembers_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("members");

    // 2026, a Horse year whose 01 stands for 丙午, 天河水.
    QTest::newRow("2026 马 owns 01")
        << 2026 << Category::sign(ZodiacSign::Horse) << u"01 13 25 37 49"_s;
    // Signs still step backwards from 01. With 马 on 01, 猴 is ten signs back and lands on 11, then
    // on every twelfth number after it.
    QTest::newRow("2026 猴") << 2026 << Category::sign(ZodiacSign::Monkey) << u"11 23 35 47"_s;
    // Year element sets need not hold ten numbers each: this year gives 火 twelve and 土 eight,
    // mostly in pairs of consecutive numbers.
    QTest::newRow("2026 金") << 2026 << Category::element(Element::Metal)
                             << u"04 05 12 13 26 27 34 35 42 43"_s;
    QTest::newRow("2026 木") << 2026 << Category::element(Element::Wood)
                             << u"08 09 16 17 24 25 38 39 46 47"_s;
    QTest::newRow("2026 水") << 2026 << Category::element(Element::Water)
                             << u"01 14 15 22 23 30 31 44 45"_s;
    QTest::newRow("2026 火") << 2026 << Category::element(Element::Fire)
                             << u"02 03 10 11 18 19 32 33 40 41 48 49"_s;
    QTest::newRow("2026 土") << 2026 << Category::element(Element::Earth)
                             << u"06 07 20 21 28 29 36 37"_s;
    QTest::newRow("2025 蛇 owns 01")
        << 2025 << Category::sign(ZodiacSign::Snake) << u"01 13 25 37 49"_s;
    QTest::newRow("2025 猴") << 2025 << Category::sign(ZodiacSign::Monkey) << u"10 22 34 46"_s;
    QTest::newRow("1900 鼠 owns 01")
        << 1900 << Category::sign(ZodiacSign::Rat) << u"01 13 25 37 49"_s;
    QTest::newRow("2100 猴 owns 01")
        << 2100 << Category::sign(ZodiacSign::Monkey) << u"01 13 25 37 49"_s;
    // Waves belong to the number alone, so this year's green set equals the edition's green
    // numbers.
    QTest::newRow("waves never move") << 2026 << Category::wave(WaveColour::Green)
                                      << u"05 06 11 16 17 21 22 27 28 32 33 38 39 43 44 49"_s;
}

void TstNumberTables::yearMembers()
{
    QFETCH(int, year);
    QFETCH(Category, category);
    QFETCH(QString, members);

    // A NumberTables built for a year answers membersOf for that year, unlike the free membersOf
    // used by the other tests.
    const NumberTables tables(year);
    QCOMPARE(tables.year(), year);
    QCOMPARE(tables.membersOf(category), parseNumbers(members));
}

void TstNumberTables::yearElementsInOrder_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("elements"); // of 01, 02, ... as far as given

    // 覆灯火 (2024, 2025), 金箔金, 壁上土, 平地木, 山下火, 沙中金, 长流水.
    QTest::newRow("2025") << 2025 << u"火火金金土土木木火火金金水水"_s;
    // 海中金 opens the cycle in 1984; 大海水 (1982, 1983) closes it.
    QTest::newRow("1984") << 1984 << u"金水水"_s;
    // Listing elements from 01 onward checks where each year enters the element sequence. The
    // edition row must read 01 水, 02 木, 03 木 and so on, exactly as the attribute rows do.
    QTest::newRow("2004, the edition") << 2004 << u"水木木金金土土水水火"_s;
}

void TstNumberTables::yearElementsInOrder()
{
    QFETCH(int, year);
    QFETCH(QString, elements);

    const NumberTables tables(year);
    QString shown;
    // Only as many numbers are checked as the expected text has characters, since each element
    // name is one character.
    for (LottoNumber n = 1; n <= elements.size(); ++n)
        shown += elementName(tables.attributesOf(n).element);
    QCOMPARE(shown, elements);
}

void TstNumberTables::onlySignsAndElementsFollowTheYear()
{
    // A default-constructed NumberTables must equal edition(), so code that takes the default gets
    // the edition.
    QCOMPARE(NumberTables(), NumberTables::edition());
    // Walks every supported year and number. Sign, element and sign code are overwritten with the
    // edition's values, and the attributes must then match exactly, so any other field that
    // changed with the year fails and names the number and year.
    for (int year = NumberTables::kFirstYear; year <= NumberTables::kLastYear; ++year) {
        const NumberTables tables(year);
        for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
            NumberAttributes a = tables.attributesOf(n);
            const NumberAttributes &edition = attributesOf(n);
            // The sign code belongs to the sign; everything else to the number.
            const LottoNumber sameSign = membersOf(Category::sign(a.sign)).first();
            // The code is looked up through the first edition member of the year's sign, so a sign
            // keeps its code whichever numbers it moves to.
            QCOMPARE(a.signCode, attributesOf(sameSign).signCode);
            a.sign = edition.sign;
            a.element = edition.element;
            a.signCode = edition.signCode;
            QVERIFY2(a == edition, qPrintable(u"%1 in %2"_s.arg(numberText(n)).arg(year)));
        }
    }
}

void TstNumberTables::lunarYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("year");

    // lunarYearOf returns the year whose new-year day has been reached, so the day before a new
    // year still gives the previous year.
    QTest::newRow("the eve of 马年") << QDate(2026, 2, 16) << 2025;
    QTest::newRow("the first day of 马年") << QDate(2026, 2, 17) << 2026;
    QTest::newRow("today") << QDate(2026, 12, 13) << 2026;
    QTest::newRow("2004 before its new year") << QDate(2004, 1, 21) << 2003;
    QTest::newRow("2004 from its new year") << QDate(2004, 1, 22) << 2004;
    QTest::newRow("1984, the cycle's start") << QDate(1984, 2, 2) << 1984;
    QTest::newRow("1900 before its new year") << QDate(1900, 1, 30) << 1899;
    // A date late in a calendar year returns that same year, because the next new year has not
    // come yet.
    QTest::newRow("the last day of 2100") << QDate(2100, 12, 31) << 2100;
}

void TstNumberTables::lunarYear()
{
    QFETCH(QDate, date);
    QFETCH(int, year);

    QCOMPARE(lunarYearOf(date), year);
}

QTEST_GUILESS_MAIN(TstNumberTables)
#include "tst_numbertables.moc"
