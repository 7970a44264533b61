/*
 * Drives BoardState, the board's model, with no widgets. pressNumber, pressSign and applyCategory
 * decide which number and sign cells show "×", and each category item also appends its menu entry
 * to the history line. The helpers read state back only through numberCellText and signCellText,
 * so the tests rest on displayed text, not internal storage. Two modes shape the results: undo
 * mode makes a category item restore instead of kill, and sign-only mode makes a sign press act on
 * the sign cell alone. The category rows tie each menu object name to its member list in Members
 * and to its two history entries.
 */
#include "board/boardstate.h"
#include "board/categoryitems.h"
#include "support/categorymembers.h"

#include <QTest>

namespace {

// The numbers whose cells show "×", as "01 13 25".
QString eliminatedNumbers(const BoardState &board)
{
    // Uses the same "01 13 25" layout as the Members lists, so the results compare directly as
    // strings.
    QStringList out;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (board.numberCellText(n) == u"×")
            out.append(numberText(n));
    }
    return out.join(QLatin1Char(' '));
}

QString eliminatedSigns(const BoardState &board)
{
    // Signs follow kAllSigns order and run together without separators, for example "羊猴".
    QString out;
    for (ZodiacSign z : kAllSigns) {
        if (board.signCellText(z) == u"×")
            out += signCharacter(z);
    }
    return out;
}

void eliminateAll(BoardState &board)
{
    // Striking out every number gives the starting point for checking what a restore brings back.
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        board.setNumber(n, false);
}

const CategoryItem &item(const QString &objectName)
{
    // A linear search over categoryItems(). An unknown name stops the whole run through qFatal, so
    // a mistyped row cannot pass quietly.
    for (const CategoryItem &i : categoryItems()) {
        if (i.objectName == objectName)
            return i;
    }
    qFatal("no such item");
}

} // namespace

class TstBoardState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshBoard();
    void numberPress_data();
    void numberPress();
    void signPress_data();
    void signPress();
    void signOnlyThenRestoreBringsBackCategoryKills();
    void resetRestoresEverythingButTheModes();
    void categoryItem_data();
    void categoryItem();
    void categoryActionsAppendWithoutSeparator();
    void categoriesNeverTouchSignCells();
};

void TstBoardState::freshBoard()
{
    BoardState board;
    // A fresh board shows every cell's own text, an empty history and both modes off.
    QCOMPARE(board.numberCellText(1), QStringLiteral("01"));
    QCOMPARE(board.numberCellText(49), QStringLiteral("49"));
    QCOMPARE(board.signCellText(ZodiacSign::Rat), QStringLiteral("鼠"));
    QCOMPARE(board.history(), QStringLiteral("你已使用："));
    QVERIFY(!board.undoMode());
    QVERIFY(!board.signOnlyMode());
}

void TstBoardState::numberPress_data()
{
    QTest::addColumn<bool>("startEliminated");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("expected");

    // Left and middle kill, right restores, and a press that matches a cell's current state leaves
    // it as it is.
    QTest::newRow("left kills") << false << Qt::LeftButton << QStringLiteral("×");
    QTest::newRow("middle kills") << false << Qt::MiddleButton << QStringLiteral("×");
    QTest::newRow("right on remaining keeps") << false << Qt::RightButton << QStringLiteral("07");
    QTest::newRow("right restores") << true << Qt::RightButton << QStringLiteral("07");
    QTest::newRow("left on eliminated keeps") << true << Qt::LeftButton << QStringLiteral("×");
}

void TstBoardState::numberPress()
{
    QFETCH(bool, startEliminated);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, expected);

    // Each row runs with both modes off and then both on. A number press must behave the same
    // either way, must never touch a sign cell and must never add to the history.
    for (bool undo : {false, true}) {
        BoardState board;
        board.setUndoMode(undo);
        board.setSignOnlyMode(undo);
        // setNumber takes whether the number remains, hence the negation.
        board.setNumber(7, !startEliminated);
        board.pressNumber(7, button);
        QCOMPARE(board.numberCellText(7), expected);
        QCOMPARE(eliminatedNumbers(board),
                 expected == QStringLiteral("×") ? QStringLiteral("07") : QString());
        QCOMPARE(board.signCellText(ZodiacSign::Tiger), QStringLiteral("虎"));
        QCOMPARE(board.history(), QStringLiteral("你已使用："));
    }
}

void TstBoardState::signPress_data()
{
    QTest::addColumn<bool>("signOnly");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("numbersAfter");
    QTest::addColumn<QString>("signsAfter");

    // Before the press: 01 and 02 and the 猴 and 羊 sign cells are eliminated.
    QTest::newRow("kill numbers, sign cell stays")
        << false << Qt::LeftButton << QStringLiteral("01 02 13 25 37 49") << QStringLiteral("羊猴");
    QTest::newRow("middle kills like left")
        << false << Qt::MiddleButton << QStringLiteral("01 02 13 25 37 49")
        << QStringLiteral("羊猴");
    // A right press restores 01 13 25 37 49, so only 02 stays out, and it clears 猴's sign cell as
    // well. Only 羊 is left.
    QTest::newRow("restore numbers and sign cell")
        << false << Qt::RightButton << QStringLiteral("02") << QStringLiteral("羊");
    // In sign-only mode the sign cell alone changes, so the numbers stay at 01 02.
    QTest::newRow("sign only: kill sign cell only")
        << true << Qt::LeftButton << QStringLiteral("01 02") << QStringLiteral("羊猴");
    QTest::newRow("sign only: restore sign cell only")
        << true << Qt::RightButton << QStringLiteral("01 02") << QStringLiteral("羊");
}

void TstBoardState::signPress()
{
    QFETCH(bool, signOnly);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, numbersAfter);
    QFETCH(QString, signsAfter);

    BoardState board;
    // The setup kills two sign cells while sign-only mode is on, so their numbers stay untouched.
    // 01 and 02 are then struck out one by one.
    board.setSignOnlyMode(true);
    board.pressSign(ZodiacSign::Monkey, Qt::LeftButton);
    board.pressSign(ZodiacSign::Goat, Qt::LeftButton);
    board.pressNumber(1, Qt::LeftButton);
    board.pressNumber(2, Qt::LeftButton);

    board.setSignOnlyMode(signOnly);
    board.pressSign(ZodiacSign::Monkey, button);
    QCOMPARE(eliminatedNumbers(board), numbersAfter);
    QCOMPARE(eliminatedSigns(board), signsAfter);
    // Sign presses never add to the history, whatever the mode.
    QCOMPARE(board.history(), QStringLiteral("你已使用："));
}

void TstBoardState::signOnlyThenRestoreBringsBackCategoryKills()
{
    BoardState board;
    board.setSignOnlyMode(true);
    board.pressSign(ZodiacSign::Monkey, Qt::LeftButton);
    QCOMPARE(board.signCellText(ZodiacSign::Monkey), QStringLiteral("×"));
    QCOMPARE(eliminatedNumbers(board), QString());

    board.setSignOnlyMode(false);
    board.applyCategory(item(QStringLiteral("dian"))); // all odd numbers
    // Monkey's numbers were struck out by 杀单, not by the sign cell, yet a right press on the sign
    // still brings them back. 03 is not a Monkey number and stays out.
    board.pressSign(ZodiacSign::Monkey, Qt::RightButton);
    QCOMPARE(board.signCellText(ZodiacSign::Monkey), QStringLiteral("猴"));
    for (LottoNumber n : {1, 13, 25, 37, 49})
        QCOMPARE(board.numberCellText(n), numberText(n));
    QCOMPARE(board.numberCellText(3), QStringLiteral("×"));
}

void TstBoardState::resetRestoresEverythingButTheModes()
{
    BoardState board;
    board.setUndoMode(false);
    board.applyCategory(item(QStringLiteral("red")));
    board.setSignOnlyMode(true);
    board.pressSign(ZodiacSign::Pig, Qt::LeftButton);
    board.setUndoMode(true);

    // resetAll clears cells and history but keeps both mode flags as they were.
    board.resetAll();
    QCOMPARE(eliminatedNumbers(board), QString());
    QCOMPARE(eliminatedSigns(board), QString());
    QCOMPARE(board.history(), QStringLiteral("你已使用："));
    QVERIFY(board.undoMode());
    QVERIFY(board.signOnlyMode());
}

void TstBoardState::categoryItem_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("killEntry");
    QTest::addColumn<QString>("restoreEntry");

    // Builds a row named after the menu object name, so a failing row shows which menu item it
    // concerns.
    const auto row = [](const char *name, const QString &members, const char16_t *kill,
                        const char16_t *restore) {
        QTest::newRow(name) << QString::fromLatin1(name) << members << QString::fromUtf16(kill)
                            << QString::fromUtf16(restore);
    };
    row("dian", Members::kOdd, u"杀单->", u"还原单->");
    row("shang", Members::kEven, u"杀双->", u"还原双->");
    row("da", Members::kBig, u"杀大数->", u"还原大数->");
    row("xiao", Members::kSmall, u"杀小数->", u"还原小数->");
    row("red", Members::kRed, u"杀红波->", u"还原红波->");
    row("blue", Members::kBlue, u"杀蓝波->", u"还原蓝波->");
    row("greed", Members::kGreen, u"杀绿波->", u"还原绿波->");
    row("j", Members::kMetal, u"杀金->", u"还原金->");
    row("m", Members::kWood, u"杀木->", u"还原木->");
    row("s", Members::kWater, u"杀水->", u"还原水->");
    row("h", Members::kFire, u"杀火->", u"还原火->");
    row("t", Members::kEarth, u"杀土->", u"还原土->");
    row("a", Members::kTail[1], u"杀1尾->", u"还原1尾->");
    row("b", Members::kTail[2], u"杀2尾->", u"还原2尾->");
    row("c", Members::kTail[3], u"杀3尾->", u"还原3尾->");
    row("d", Members::kTail[4], u"杀4尾->", u"还原4尾->");
    row("e", Members::kTail[5], u"杀5尾->", u"还原5尾->");
    row("f", Members::kTail[6], u"杀6尾->", u"还原6尾->");
    row("g", Members::kTail[7], u"杀7尾->", u"还原7尾->");
    row("x", Members::kTail[8], u"杀8尾->", u"还原8尾->");
    row("v", Members::kTail[9], u"杀9尾->", u"还原9尾->");
    row("u", Members::kTail[0], u"杀0尾->", u"还原0尾->");
    row("hedang", Members::kSumOdd, u"杀合单->", u"还原合单->");
    row("heshang", Members::kSumEven, u"杀合双->", u"还原合双->");
    // The kill entry for "erere" lacks the 数 that the other 合数 kill entries carry; the row pins
    // the text exactly as the program shows it.
    row("erere", Members::kDigitSum[1], u"杀合1->", u"还原合数1->");
    row("sdsd", Members::kDigitSum[2], u"杀合数2->", u"还原合数2->");
    row("sdsddee", Members::kDigitSum[3], u"杀合数3->", u"还原合数3->");
    row("wewe", Members::kDigitSum[4], u"杀合数4->", u"还原合数4->");
    row("sdsfdfre", Members::kDigitSum[5], u"杀合数5->", u"还原合数5->");
    row("cvv", Members::kDigitSum[6], u"杀合数6->", u"还原合数6->");
    row("dfdsfe", Members::kDigitSum[7], u"杀合数7->", u"还原合数7->");
    row("sdfdsf", Members::kDigitSum[8], u"杀合数8->", u"还原合数8->");
    row("afd", Members::kDigitSum[9], u"杀合数9->", u"还原合数9->");
    row("sfsdf", Members::kDigitSum[10], u"杀合数10->", u"还原合数10->");
    row("bgdjuufr", Members::kDigitSum[11], u"杀合数11->", u"还原合数11->");
    row("mnbvfsx", Members::kDigitSum[12], u"杀合数12->", u"还原合数12->");
    row("oputjgft", Members::kDigitSum[13], u"杀合数13->", u"还原合数13->");
    row("as", Members::kHead[0], u"杀特头0->", u"还原特头0->");
    row("ad", Members::kHead[1], u"杀特头1->", u"还原特头1->");
    row("qw", Members::kHead[2], u"杀特头2->", u"还原特头2->");
    row("de", Members::kHead[3], u"杀特头3->", u"还原特头3->");
    row("wd", Members::kHead[4], u"杀特头4->", u"还原特头4->");
}

void TstBoardState::categoryItem()
{
    QFETCH(QString, objectName);
    QFETCH(QString, members);
    QFETCH(QString, killEntry);
    QFETCH(QString, restoreEntry);

    // Killing on a fresh board eliminates exactly the members.
    BoardState board;
    // On a fresh board, a kill with undo mode off must strike out exactly the listed members.
    board.applyCategory(item(objectName));
    QCOMPARE(eliminatedNumbers(board), members);
    QCOMPARE(board.history(), QStringLiteral("你已使用：") + killEntry);

    // Restoring on an empty board brings back exactly the members.
    BoardState cleared;
    eliminateAll(cleared);
    cleared.setUndoMode(true);
    // With undo mode on, the same item restores. Starting from an empty board, everything outside
    // the members must stay struck out.
    cleared.applyCategory(item(objectName));
    QStringList rest;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        // A substring test on the space-joined list is enough, because the spaces stop any
        // two-digit match across neighbouring numbers.
        if (!members.contains(numberText(n)))
            rest.append(numberText(n));
    }
    QCOMPARE(eliminatedNumbers(cleared), rest.join(QLatin1Char(' ')));
    QCOMPARE(cleared.history(), QStringLiteral("你已使用：") + restoreEntry);
}

void TstBoardState::categoryActionsAppendWithoutSeparator()
{
    BoardState board;
    board.applyCategory(item(QStringLiteral("dian")));
    board.applyCategory(item(QStringLiteral("shang")));
    QCOMPARE(board.history(), QStringLiteral("你已使用：杀单->杀双->"));
    // Odd then even strikes out all 49: 49 two-digit numbers with 48 spaces between them make 146
    // characters.
    QCOMPARE(eliminatedNumbers(board).size(), 49 * 3 - 1);

    // Restoring what nothing killed changes no cell but is still recorded.
    BoardState fresh;
    fresh.setUndoMode(true);
    // Nothing was struck out, but the restore entry is still appended.
    fresh.applyCategory(item(QStringLiteral("red")));
    QCOMPARE(eliminatedNumbers(fresh), QString());
    QCOMPARE(fresh.history(), QStringLiteral("你已使用：还原红波->"));
}

void TstBoardState::categoriesNeverTouchSignCells()
{
    BoardState board;
    board.setSignOnlyMode(true);
    board.pressSign(ZodiacSign::Dog, Qt::LeftButton);
    board.setSignOnlyMode(false);
    // These five tails (1, 3, 5, 7, 9) strike out every odd number, all of 猴's included. Its sign
    // cell must still read 猴.
    for (const char *tail : {"a", "c", "e", "g", "v"})
        board.applyCategory(item(QString::fromLatin1(tail)));
    QCOMPARE(board.signCellText(ZodiacSign::Monkey), QStringLiteral("猴"));
    board.setUndoMode(true);
    board.applyCategory(item(QStringLiteral("g")));
    // A restore by category must not clear the 狗 sign cell killed in sign-only mode.
    QCOMPARE(eliminatedSigns(board), QStringLiteral("狗"));
}

QTEST_GUILESS_MAIN(TstBoardState)
#include "tst_boardstate.moc"
