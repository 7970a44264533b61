/*
 * Checks the tally board through its public calls: every counter starts at "0", a number press
 * moves only that counter, a category cell moves exactly its members, and clearAll resets counters
 * but keeps the mode and stay-on-top. The board is only read back through counterText, so the
 * helpers scan every number from kFirstNumber to kLastNumber. They turn the board into
 * space-separated strings that one QCOMPARE can match against a fixed expectation. Other tests pin
 * the static cell table: its row layout, the uniqueness of its names and captions beside the
 * window's fixed controls, and the number grid order. initTestCase swaps the default locale for
 * the whole run, and cleanupTestCase puts it back.
 */
#include "support/categorymembers.h"
#include "tally/tallyboard.h"
#include "tally/tallycells.h"

#include <QLocale>
#include <QSet>
#include <QTest>

namespace {

// The numbers whose counter shows `text`, as "01 13 25".
QString numbersShowing(const TallyBoard &board, const QString &text)
{
    // Numbers are visited in ascending order, so the result is sorted and can be compared directly
    // with a member list in the same order. An empty string means no counter shows text.
    QStringList out;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (board.counterText(n) == text)
            out.append(numberText(n));
    }
    return out.join(QLatin1Char(' '));
}

// Counts instead of listing, and is used to prove that every counter outside the expected ones
// still shows "0". The match is exact string equality, so "00" or " 0" would not count.
int countShowing(const TallyBoard &board, const QString &text)
{
    int count = 0;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        count += board.counterText(n) == text ? 1 : 0;
    return count;
}

// Uses the same form as numbersShowing, so numbersShowing(board, "0") equals this exactly when
// every counter shows "0".
QString allNumbers()
{
    QStringList out;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        out.append(numberText(n));
    return out.join(QLatin1Char(' '));
}

// Returns the first cell with that caption, or nullptr when none matches, which categoryCell turns
// into a failure through QVERIFY.
const TallyCell *cellCaptioned(const QString &caption)
{
    for (const TallyCell &cell : tallyCells()) {
        if (cell.caption == caption)
            return &cell;
    }
    return nullptr;
}

} // namespace

// QTest runs each private slot as a test function in declaration order, with initTestCase before
// the first and cleanupTestCase after the last. A slot ending in _data supplies the rows for the
// slot of the same name.
class TstTallyBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void freshBoard();
    void numberPress_data();
    void numberPress();
    void categoryCell_data();
    void categoryCell();
    void cellsInLayoutOrder();
    void cellNamesAndCaptionsAreUniqueInTheWindow();
    void clearAllKeepsModeAndStayOnTop();
    void numberGrid();

private:
    // The default locale as it was before the run, restored in cleanupTestCase so the switch does
    // not outlive this test object.
    QLocale m_savedLocale;
};

void TstTallyBoard::initTestCase()
{
    // This locale writes -1 with a Unicode minus sign; counters must not.
    m_savedLocale = QLocale();
    // This is set only after saving, because QLocale() reads the current default. setDefault
    // affects every QLocale built afterwards, so each board in the later tests formats with it.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
}

void TstTallyBoard::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TstTallyBoard::freshBoard()
{
    // counterName is static and writes the number without a leading zero, so 7 gives "Label7",
    // unlike numberText.
    const TallyBoard board;
    QCOMPARE(numbersShowing(board, QStringLiteral("0")), allNumbers());
    QCOMPARE(board.mode(), TallyBoard::Mode::Count);
    QVERIFY(!board.stayOnTop());
    QCOMPARE(TallyBoard::counterName(7), QStringLiteral("Label7"));
    QCOMPARE(TallyBoard::counterName(49), QStringLiteral("Label49"));
}

void TstTallyBoard::numberPress_data()
{
    QTest::addColumn<LottoNumber>("number");
    QTest::addColumn<int>("before"); // reached by that many presses, right ones when negative
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<TallyBoard::Mode>("mode");
    QTest::addColumn<QString>("after");

    using M = TallyBoard::Mode;
    // A worked row: "right goes on below zero" first presses 1 nine times with the right button to
    // reach -9, and one more right press gives "-10". The Undo rows show that the mode set after
    // the warm-up does not change what a number press does.
    QTest::newRow("left raises 0 to 1") << 7 << 0 << Qt::LeftButton << M::Count << "1";
    QTest::newRow("middle raises like left") << 7 << 0 << Qt::MiddleButton << M::Count << "1";
    QTest::newRow("right lowers 0 to -1") << 7 << 0 << Qt::RightButton << M::Count << "-1";
    QTest::newRow("left brings -1 back to 0") << 7 << -1 << Qt::LeftButton << M::Count << "0";
    QTest::newRow("right goes on below zero") << 1 << -9 << Qt::RightButton << M::Count << "-10";
    // 12 and 99 are not ceilings: a left press past them gives "13" and a three-digit "100".
    QTest::newRow("no upper bound past 12") << 49 << 12 << Qt::LeftButton << M::Count << "13";
    QTest::newRow("three digits") << 49 << 99 << Qt::LeftButton << M::Count << "100";
    QTest::newRow("undo mode: left still raises") << 7 << 0 << Qt::LeftButton << M::Undo << "1";
    QTest::newRow("undo mode: right still lowers") << 7 << 2 << Qt::RightButton << M::Undo << "1";
}

void TstTallyBoard::numberPress()
{
    QFETCH(LottoNumber, number);
    QFETCH(int, before);
    QFETCH(Qt::MouseButton, button);
    QFETCH(TallyBoard::Mode, mode);
    QFETCH(QString, after);

    TallyBoard board;
    // The sign of before picks the button and its size the number of presses; before = 0 makes
    // none. The mode is set only after this loop, so the warm-up always runs in Count mode.
    for (int i = 0; i < std::abs(before); ++i)
        board.pressNumber(number, before < 0 ? Qt::RightButton : Qt::LeftButton);
    board.setMode(mode);
    board.pressNumber(number, button);
    // The other counters are checked by counting zeros: when after is "0" all kNumberCount
    // counters show "0", otherwise exactly one does not. For example, "-10" leaves kNumberCount -
    // 1 zeros.
    QCOMPARE(board.counterText(number), after);
    // No other counter moves.
    QCOMPARE(countShowing(board, QStringLiteral("0")),
             after == QStringLiteral("0") ? kNumberCount : kNumberCount - 1);
}

void TstTallyBoard::categoryCell_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TallyHover>("hover");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("members");

    // Each row is named after its caption, passed to newRow as 8-bit text through qPrintable.
    const auto row = [](QStringView caption, TallyHover hover, int count, QStringView members) {
        QTest::newRow(qPrintable(caption.toString()))
            << caption.toString() << hover << count << members.toString();
    };
    // count must agree with the member list, because categoryCell checks both the listed numbers
    // showing "1" and the number of counters left at "0". Only the first cell hovers White; the
    // rest of the first two layout rows use WindowColour, and every later cell uses None.
    row(u"单", TallyHover::White, 25, Members::kOdd);
    row(u"双", TallyHover::WindowColour, 24, Members::kEven);
    row(u"红", TallyHover::WindowColour, 17, Members::kRed);
    row(u"蓝", TallyHover::WindowColour, 16, Members::kBlue);
    row(u"绿", TallyHover::WindowColour, 16, Members::kGreen);
    row(u"金", TallyHover::WindowColour, 10, Members::kMetal);
    row(u"木", TallyHover::WindowColour, 10, Members::kWood);
    row(u"水", TallyHover::WindowColour, 9, Members::kWater);
    row(u"火", TallyHover::WindowColour, 10, Members::kFire);
    row(u"土", TallyHover::WindowColour, 10, Members::kEarth);
    row(u"合双", TallyHover::WindowColour, 24, Members::kSumEven);
    row(u"合单", TallyHover::WindowColour, 25, Members::kSumOdd);
    row(u"鼠", TallyHover::WindowColour, 4, Members::kRat);
    row(u"牛", TallyHover::WindowColour, 4, Members::kOx);
    row(u"虎", TallyHover::WindowColour, 4, Members::kTiger);
    row(u"兔", TallyHover::WindowColour, 4, Members::kRabbit);
    row(u"龙", TallyHover::WindowColour, 4, Members::kDragon);
    row(u"蛇", TallyHover::WindowColour, 4, Members::kSnake);
    row(u"马", TallyHover::WindowColour, 4, Members::kHorse);
    row(u"羊", TallyHover::WindowColour, 4, Members::kGoat);
    row(u"猴", TallyHover::WindowColour, 5, Members::kMonkey);
    row(u"鸡", TallyHover::WindowColour, 4, Members::kRooster);
    row(u"狗", TallyHover::WindowColour, 4, Members::kDog);
    row(u"猪", TallyHover::WindowColour, 4, Members::kPig);
    // kTail is indexed by the digit in the caption. Digits 1 to 9 have five members and 0 has
    // four, which totals 49, the same as 单 plus 双 (25 + 24).
    row(u"1尾", TallyHover::None, 5, Members::kTail[1]);
    row(u"2尾", TallyHover::None, 5, Members::kTail[2]);
    row(u"3尾", TallyHover::None, 5, Members::kTail[3]);
    row(u"4尾", TallyHover::None, 5, Members::kTail[4]);
    row(u"5尾", TallyHover::None, 5, Members::kTail[5]);
    row(u"6尾", TallyHover::None, 5, Members::kTail[6]);
    row(u"7尾", TallyHover::None, 5, Members::kTail[7]);
    row(u"8尾", TallyHover::None, 5, Members::kTail[8]);
    row(u"9尾", TallyHover::None, 5, Members::kTail[9]);
    row(u"0尾", TallyHover::None, 4, Members::kTail[0]);
    // kDigitSum is indexed by the number in the caption. The counts rise 2, 3, 4, hold at 5 from 4
    // to 9, and fall to 1 at 13, which again totals 49.
    row(u"合1", TallyHover::None, 2, Members::kDigitSum[1]);
    row(u"合2", TallyHover::None, 3, Members::kDigitSum[2]);
    row(u"合3", TallyHover::None, 4, Members::kDigitSum[3]);
    row(u"合4", TallyHover::None, 5, Members::kDigitSum[4]);
    row(u"合5", TallyHover::None, 5, Members::kDigitSum[5]);
    row(u"合6", TallyHover::None, 5, Members::kDigitSum[6]);
    row(u"合7", TallyHover::None, 5, Members::kDigitSum[7]);
    row(u"合8", TallyHover::None, 5, Members::kDigitSum[8]);
    row(u"合9", TallyHover::None, 5, Members::kDigitSum[9]);
    row(u"合10", TallyHover::None, 4, Members::kDigitSum[10]);
    row(u"合11", TallyHover::None, 3, Members::kDigitSum[11]);
    row(u"合12", TallyHover::None, 2, Members::kDigitSum[12]);
    row(u"合13", TallyHover::None, 1, Members::kDigitSum[13]);
    // The head counts 9 + 10 × 4 also total 49, as 小数 and 大数 do (24 + 25).
    row(u"0头", TallyHover::None, 9, Members::kHead[0]);
    row(u"1头", TallyHover::None, 10, Members::kHead[1]);
    row(u"2头", TallyHover::None, 10, Members::kHead[2]);
    row(u"3头", TallyHover::None, 10, Members::kHead[3]);
    row(u"4头", TallyHover::None, 10, Members::kHead[4]);
    row(u"小数", TallyHover::None, 24, Members::kSmall);
    row(u"大数", TallyHover::None, 25, Members::kBig);
}

// Count adds one to each member exactly once; undo takes exactly the same
// members down, once each.
void TstTallyBoard::categoryCell()
{
    QFETCH(QString, caption);
    QFETCH(TallyHover, hover);
    QFETCH(int, count);
    QFETCH(QString, members);

    // The caption must exist and carry the expected hover before anything is clicked.
    const TallyCell *cell = cellCaptioned(caption);
    QVERIFY(cell);
    QCOMPARE(cell->hover, hover);

    TallyBoard board;
    // One click in Count mode: the members show "1", and the zero count proves nothing outside
    // them moved.
    board.clickCell(*cell);
    QCOMPARE(numbersShowing(board, QStringLiteral("1")), members);
    QCOMPARE(countShowing(board, QStringLiteral("0")), kNumberCount - count);

    // In Undo mode the first click brings every member back to "0". The second click goes on to
    // "-1" on the same members, so undo has no floor at zero.
    board.setMode(TallyBoard::Mode::Undo);
    board.clickCell(*cell);
    QCOMPARE(numbersShowing(board, QStringLiteral("0")), allNumbers());
    board.clickCell(*cell);
    QCOMPARE(numbersShowing(board, QStringLiteral("-1")), members);
}

void TstTallyBoard::cellsInLayoutOrder()
{
    // Four empty strings, one per layout row; a separator is added only once a row already holds
    // text. Any cell row outside 0 to 3 fails at once.
    QStringList rows(4);
    for (const TallyCell &cell : tallyCells()) {
        QVERIFY(cell.row >= 0 && cell.row < rows.size());
        rows[cell.row] +=
            (rows[cell.row].isEmpty() ? QString() : QStringLiteral(" ")) + cell.caption.toString();
    }
    // Table order inside a row is checked as well as the row assignment. The rows hold 16, 16, 14
    // and 8 cells, 54 in all, as many as categoryCell_data has rows.
    QCOMPARE(rows[0], QStringLiteral("单 双 红 蓝 绿 金 木 水 火 土 合双 合单 鼠 牛 虎 兔"));
    QCOMPARE(rows[1], QStringLiteral("龙 蛇 马 羊 猴 鸡 狗 猪 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾"));
    QCOMPARE(rows[2], QStringLiteral("9尾 0尾 合1 合2 合3 合4 合5 合6 合7 合8 合9 合10 合11 合12"));
    QCOMPARE(rows[3], QStringLiteral("合13 0头 1头 2头 3头 4头 小数 大数"));
}

// The window finds its controls by name and the player tells cells apart by
// caption: neither may be taken twice.
void TstTallyBoard::cellNamesAndCaptionsAreUniqueInTheWindow()
{
    // These are the window's fixed controls besides the cells and the number counters. The sets
    // start with them so a cell that clashes with any of them is caught.
    QSet<QString> names{QStringLiteral("Label98"), QStringLiteral("Label99"),
                        QStringLiteral("Option1"), QStringLiteral("Option2"),
                        QStringLiteral("mnustayontop2")};
    QSet<QString> captions{QStringLiteral("全部清零"), QStringLiteral("结果输出"),
                           QStringLiteral("统计"), QStringLiteral("撤消"),
                           QStringLiteral("总在最前")};
    // Each number counter adds its name, such as "Label7", and its caption, the number text such
    // as "07".
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        names.insert(TallyBoard::counterName(n));
        captions.insert(numberText(n));
    }
    // QSet drops duplicates, so the final sizes equal these plus the cell count only if no cell
    // name or caption repeats another cell's or a fixed one.
    const qsizetype fixedNames = names.size();
    const qsizetype fixedCaptions = captions.size();
    for (const TallyCell &cell : tallyCells()) {
        // An empty object name is rejected on its own, because a single empty name would still
        // pass as unique.
        QVERIFY(!cell.objectName.isEmpty());
        names.insert(cell.objectName.toString());
        captions.insert(cell.caption.toString());
    }
    const auto cellCount = qsizetype(tallyCells().size());
    QCOMPARE(names.size(), fixedNames + cellCount);
    QCOMPARE(captions.size(), fixedCaptions + cellCount);
}

void TstTallyBoard::clearAllKeepsModeAndStayOnTop()
{
    // Builds a mixed state (a negative counter, a positive one, a category click), then adds Undo
    // mode and stay on top, so clearAll is shown to reset only the counters.
    TallyBoard board;
    board.pressNumber(1, Qt::RightButton);
    board.pressNumber(49, Qt::LeftButton);
    board.clickCell(*cellCaptioned(QStringLiteral("红")));
    board.setMode(TallyBoard::Mode::Undo);
    board.setStayOnTop(true);
    board.clearAll();
    QCOMPARE(numbersShowing(board, QStringLiteral("0")), allNumbers());
    QCOMPARE(board.mode(), TallyBoard::Mode::Undo);
    QVERIFY(board.stayOnTop());
}

void TstTallyBoard::numberGrid()
{
    // Only the first four rows are checked. Each row is a block of twelve numbers with its last
    // four moved to the front; row 0, for example, starts 09 10 11 12 and then runs 01 to 08.
    const auto grid = tallyGrid(NumberTables::edition());
    const auto rowText = [&grid](int r) {
        QStringList out;
        for (LottoNumber n : grid[r])
            out.append(numberText(n));
        return out.join(QLatin1Char(' '));
    };
    QCOMPARE(rowText(0), QStringLiteral("09 10 11 12 01 02 03 04 05 06 07 08"));
    QCOMPARE(rowText(1), QStringLiteral("21 22 23 24 13 14 15 16 17 18 19 20"));
    QCOMPARE(rowText(2), QStringLiteral("33 34 35 36 25 26 27 28 29 30 31 32"));
    QCOMPARE(rowText(3), QStringLiteral("45 46 47 48 37 38 39 40 41 42 43 44"));
}

QTEST_GUILESS_MAIN(TstTallyBoard)
#include "tst_tallyboard.moc"
