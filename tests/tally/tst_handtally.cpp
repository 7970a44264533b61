/*
 * Drives HandTally directly, with no window: presses cells by name and button, then reads one
 * cell's label, one counter's text and the summary line. Each row builds a fresh tally from the
 * tail table or the sign table, so every count starts at zero. The rows show that left and middle
 * presses add one and right presses take one away. Counts are free to go below zero.
 */
#include "tally/handtally.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "Label16 L" presses the cell Label16 with the left button; R and M likewise.
void pressAll(HandTally &tally, const QStringList &presses)
{
    for (const QString &press : presses) {
        const QStringList parts = press.split(QLatin1Char(' '));
        // Only "R" and "M" are told apart. Any other letter, "L" among them, presses with the left
        // button.
        const Qt::MouseButton button = parts.at(1) == QStringLiteral("R")   ? Qt::RightButton
                                       : parts.at(1) == QStringLiteral("M") ? Qt::MiddleButton
                                                                            : Qt::LeftButton;
        bool found = false;
        // The loop goes on after a match, so every cell of that name is pressed. found only tells
        // a mistyped name from a real one.
        for (std::size_t i = 0; i < tally.cells().size(); ++i) {
            if (tally.cells()[i].cellName == parts.at(0)) {
                tally.press(int(i), button);
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(press));
    }
}

QString labelOf(const HandTally &tally, const QString &cellName)
{
    for (const HandTallyCell &cell : tally.cells()) {
        if (cell.cellName == cellName)
            return cell.label.toString();
    }
    // A name that is no cell gives a text that no label has, so the comparison fails instead of
    // matching an empty label.
    return QStringLiteral("<no such cell>");
}

// The text of the counter control called `name`.
QString counterNamed(const HandTally &tally, const QString &name)
{
    // The cell is found by its counter's name, and the counter text is asked for by the same
    // index.
    for (std::size_t i = 0; i < tally.cells().size(); ++i) {
        if (tally.cells()[i].counterName == name)
            return tally.counterText(int(i));
    }
    return QStringLiteral("<no such counter>");
}

} // namespace

class TstHandTally : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressesAndSummary_data();
    void pressesAndSummary();
};

void TstHandTally::pressesAndSummary_data()
{
    QTest::addColumn<bool>("signs");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("cell");    // this cell ...
    QTest::addColumn<QString>("label");   // ... shows this label,
    QTest::addColumn<QString>("counter"); // this counter ...
    QTest::addColumn<QString>("count");   // ... this count afterwards
    QTest::addColumn<QString>("summary");

    QTest::newRow("tails, fresh")
        << false << QStringList{} << "Label12"
        << "00"
        << "Label11"
        << "0"
        << "0尾共0次,1尾共0次,2尾共0次,3尾共0次,4尾共0次,5尾共0次,6尾共0次,7尾共0次,8尾共0次,"
           "9尾共0次";
    // Three left presses take tail 7 to 3 and one right press takes tail 0 from 0 to -1. The -1 on
    // Label11 shows that Label11 counts tail 0.
    QTest::newRow("tails, 07 three times left, 00 once right")
        << false << QStringList{u"Label16 L"_s, u"Label16 L"_s, u"Label16 L"_s, u"Label12 R"_s}
        << "Label16"
        << "07"
        << "Label11"
        << "-1"
        << "0尾共-1次,1尾共0次,2尾共0次,3尾共0次,4尾共0次,5尾共0次,6尾共0次,7尾共3次,8尾共0次,"
           "9尾共0次";
    // The middle press adds one and each right press takes one away: 0 + 1 - 2 = -1 for tail 9,
    // which counter Label9 shows.
    QTest::newRow("tails, 09 middle then right twice")
        << false << QStringList{u"Label14 M"_s, u"Label14 R"_s, u"Label14 R"_s} << "Label14"
        << "09"
        << "Label9"
        << "-1"
        << "0尾共0次,1尾共0次,2尾共0次,3尾共0次,4尾共0次,5尾共0次,6尾共0次,7尾共0次,8尾共0次,"
           "9尾共-1次";
    QTest::newRow("signs, fresh")
        << true << QStringList{} << "Label12"
        << "鼠"
        << "Label23"
        << "0"
        << "鼠共0次,牛共0次,虎共0次,兔共0次,龙共0次,蛇共0次,马共0次,羊共0次,猴共0次,鸡共0次,"
           "狗共0次,猪共0次";
    QTest::newRow("signs, 猪 twice left")
        << true << QStringList{u"Label13 L"_s, u"Label13 L"_s} << "Label13"
        << "猪"
        << "Label23"
        << "2"
        << "鼠共0次,牛共0次,虎共0次,兔共0次,龙共0次,蛇共0次,马共0次,羊共0次,猴共0次,鸡共0次,"
           "狗共0次,猪共2次";
    // The middle press takes 狗 to 1, the right press takes 鼠 to -1 and the left press takes 牛 to
    // 1. The other signs stay at 0.
    QTest::newRow("signs, 狗 middle, 鼠 right, 牛 left")
        << true << QStringList{u"Label10 M"_s, u"Label12 R"_s, u"Label22 L"_s} << "Label10"
        << "狗"
        << "Label24"
        << "1"
        << "鼠共-1次,牛共1次,虎共0次,兔共0次,龙共0次,蛇共0次,马共0次,羊共0次,猴共0次,鸡共0次,"
           "狗共1次,猪共0次";
}

void TstHandTally::pressesAndSummary()
{
    QFETCH(bool, signs);
    QFETCH(QStringList, presses);
    QFETCH(QString, cell);
    QFETCH(QString, label);
    QFETCH(QString, counter);
    QFETCH(QString, count);
    QFETCH(QString, summary);

    // signs picks which table the tally is built from. Either table starts with every count at
    // zero.
    HandTally tally(signs ? HandTally::signCells() : HandTally::tailCells());
    pressAll(tally, presses);
    QCOMPARE(labelOf(tally, cell), label);
    QCOMPARE(counterNamed(tally, counter), count);
    QCOMPARE(tally.summaryLine(), summary);
}

QTEST_GUILESS_MAIN(TstHandTally)
#include "tst_handtally.moc"
