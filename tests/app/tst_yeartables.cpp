/*
 * Tests the year choice behind the 02.生肖年份... entry on a whole running program. Each test scripts
 * the answer to the item box, triggers the entry, and checks the result against the chosen year's
 * sign and element tables: the window title, the board, the tally, the ledger, the predictor and
 * the reference window. ShellFixture builds a fresh main window over a data folder before each
 * test. Cleanup fails if a scripted answer was never taken. Answers must be scripted before the
 * action fires, because the box takes its reply from the script when it opens. The expected 2026
 * numbers are written out in full, so any change to the year tables fails here.
 */
#include "model/lunaryear.h"
#include "model/numbertables.h"
#include "predictor/predictorformula.h"
#include "support/cellkeys.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Expected title when the edition year applies: after a cancel, after an error, after choosing
// "2004（本版）", or when the lunar year itself is 2004.
const QString kEditionTitle = u"Velaro（2004免费版） 问题与建议请到项目主页反馈"_s;
const QString kTitle2026 = u"Velaro（2004免费版）【2026 马年生肖】 问题与建议请到项目主页反馈"_s;
// Already has the "title: text" shape that yearBox builds from each box shown after the input box,
// so it compares directly.
const QString kOutOfRange = u"出错提示: 请输入1900到2100之间的年份"_s;

// A missing label yields "<no NAME>" rather than a null dereference, so the failed comparison
// names the widget that was not found.
QString labelText(QWidget *window, const QString &name)
{
    const auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : u"<no "_s + name + u'>';
}

// The numbers whose cells or counters show `text`, as "01 13".
QString numbersShowing(QWidget *window, const QString &text, const QString &lead = u"Label"_s)
{
    // Walks 1 to 49 in order, so the list comes out ascending. For example, it gives "01 13 25 37
    // 49" after the 马 cell is pressed in 2026.
    QStringList numbers;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (labelText(window, lead + QString::number(n)) == text)
            numbers.append(numberText(n));
    }
    return numbers.join(u' ');
}

int columnOf(QWidget *window, const QString &name)
{
    // Takes the widget's horizontal centre in window coordinates, so widgets under different
    // parents can be compared for sharing a column. A missing widget gives -1.
    const auto *widget = window->findChild<QWidget *>(name);
    return widget ? widget->mapTo(window, QPoint(widget->width() / 2, 0)).x() : -1;
}

} // namespace

class TstYearTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void yearBox_data();
    void yearBox();
    void theChoiceIsReadBackAtStart();
    void board();
    void boardKeysAndNames();
    void numberTally();
    void ledgerAssistedInput();
    void predictorUsesTheYearOfEachRun();
    void referenceData();

private:
    // The window is owned by the fixture and can be swapped with setWindow, so it is fetched on
    // each call and never cached.
    MainWindow *main() const { return m_shell.window(); }
    // Chooses through 02.生肖年份..., answering the box with `answer`.
    void choose(const std::optional<QString> &answer);

    ShellFixture m_shell;
    // Bound from m_shell, so m_shell must stay declared before it; member initialisation follows
    // declaration order.
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
};

void TstYearTables::init()
{
    QVERIFY(m_shell.setUp());
}

void TstYearTables::cleanup()
{
    QVERIFY2(m_shell.tearDown(), "an answer was scripted for a box that never came");
}

// The answer is queued first because the box opens inside trigger(). An empty optional stands for
// cancelling the box.
void TstYearTables::choose(const std::optional<QString> &answer)
{
    m_dialogs.answerTextInput(answer);
    main()->findChild<QAction *>(u"yearTables"_s)->trigger();
}

void TstYearTables::yearBox_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box"); // after the input box; empty for none

    // The first list item names today's lunar year, so the expected text is rebuilt from the same
    // tables the program uses. The row therefore holds in any year.
    const int today = lunarYearOf(QDate::currentDate());
    const QString follow = u"跟随农历年（今年：%1 %2年）"_s.arg(today).arg(
        signCharacter(NumberTables(today).yearSign()));
    // Cancelling applies nothing and shows no further box, so the title stays on the edition
    // title.
    QTest::newRow("cancelled") << std::optional<QString>() << kEditionTitle << QString();
    // Both a year below range and text with no leading year end in the same range error, and the
    // title stays on the edition title.
    QTest::newRow("before 1900") << std::optional(u"1899"_s) << kEditionTitle << kOutOfRange;
    QTest::newRow("no year") << std::optional(u"马年"_s) << kEditionTitle << kOutOfRange;
    // A list item and a bare typed year are read the same way: only the leading number counts.
    QTest::newRow("2026 from the list") << std::optional(u"2026 马年"_s) << kTitle2026 << QString();
    QTest::newRow("2026 typed") << std::optional(u"2026"_s) << kTitle2026 << QString();
    QTest::newRow("the edition") << std::optional(u"2004（本版）"_s) << kEditionTitle << QString();
    // Choosing the follow item applies today's year. The title gains the year's sign except when
    // that year is 2004, which is the edition year.
    QTest::newRow("following the lunar year")
        << std::optional(follow)
        << (today == 2004
                ? kEditionTitle
                : u"Velaro（2004免费版）【%1 %2年生肖】 问题与建议请到项目主页反馈"_s.arg(today)
                      .arg(signCharacter(NumberTables(today).yearSign())))
        << QString();
}

void TstYearTables::yearBox()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, title);
    QFETCH(QString, box);

    // A number struck out before: a year applied starts the board afresh,
    // anything else leaves it.
    QTest::mousePress(main()->findChild<QLabel *>(u"Label7"_s), Qt::LeftButton);
    choose(answer);

    // The first recorded box is always the item input itself; any error boxes come after it.
    const ScriptedDialogs::Shown &asked = m_dialogs.shown().first();
    QCOMPARE(asked.kind, ScriptedDialogs::Kind::ItemInput);
    QCOMPARE(asked.title, u"生肖年份"_s);
    QVERIFY(asked.text.startsWith(u"号码的生肖和五行按哪一年"_s));
    QVERIFY(asked.items.first().startsWith(u"跟随农历年（今年："_s));
    QCOMPARE(asked.items.at(1), u"2004（本版）"_s);

    // Each later box is flattened to "title: text" and the boxes are joined by newlines, so a row
    // expecting no box compares with an empty string.
    QStringList after;
    for (const ScriptedDialogs::Shown &shown : m_dialogs.shown().mid(1))
        after.append(shown.title + u": "_s + shown.text);
    QCOMPARE(after.join(u'\n'), box);
    QCOMPARE(main()->windowTitle(), title);
    // A year counts as applied only when there was an answer and no error followed it. Only then
    // does the board reset and 07 come back.
    const bool applied = answer && box.isEmpty();
    QCOMPARE(labelText(main(), u"Label7"_s), applied ? u"07"_s : u"×"_s);
}

void TstYearTables::theChoiceIsReadBackAtStart()
{
    // The choice is applied to a running window first; the restart below must then find it in the
    // data folder.
    choose(u"2026 马年"_s);
    QCOMPARE(main()->windowTitle(), kTitle2026);
    QCoreApplication::processEvents(); // the choice is written once the board shows it

    // The next start of the program reads it back.
    m_shell.setWindow(std::make_unique<MainWindow>(m_dialogs, DataFolder(m_shell.folder()),
                                                   [] { return nullptr; }));
    // The replacement window is built over the same folder with a web factory that returns null.
    // The 2026 title and year can therefore only come from what the first window saved.
    QCOMPARE(main()->windowTitle(), kTitle2026);
    QCOMPARE(main()->numberTables().year(), 2026);
}

void TstYearTables::board()
{
    choose(u"2026"_s);

    // 马 owns 01 13 25 37 49 and stands above the first four; 49 keeps its
    // place under 猴.
    QTest::mousePress(main()->findChild<QLabel *>(u"Label106"_s), Qt::LeftButton);
    // With 2026 applied, a left press on the 马 sign cell (Label106) strikes out that sign's five
    // numbers.
    QCOMPARE(numbersShowing(main(), u"×"_s), u"01 13 25 37 49"_s);
    // 01, 13, 25 and 37 must sit under Label106. 49 sits under Label108 (猴) and 07 under Label112
    // (鼠), so the number layout follows the chosen year.
    for (const QString &n : {u"Label1"_s, u"Label13"_s, u"Label25"_s, u"Label37"_s})
        QCOMPARE(columnOf(main(), n), columnOf(main(), u"Label106"_s));
    QCOMPARE(columnOf(main(), u"Label49"_s), columnOf(main(), u"Label108"_s));
    QCOMPARE(columnOf(main(), u"Label7"_s), columnOf(main(), u"Label112"_s)); // 鼠

    // 杀水 strikes out the year's water numbers.
    QTest::mousePress(main()->findChild<QLabel *>(u"Label106"_s), Qt::RightButton);
    main()->findChild<QAction *>(u"s"_s)->trigger();
    QCOMPARE(numbersShowing(main(), u"×"_s), u"01 14 15 22 23 30 31 44 45"_s);

    // The export lists what remains of 马's column in the year's order.
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (n != 13 && n != 49 && n != 7)
            QTest::mousePress(main()->findChild<QLabel *>(u"Label%1"_s.arg(n)), Qt::LeftButton);
    }
    QTest::mousePress(main()->findChild<QLabel *>(u"Label54"_s), Qt::LeftButton);
    QWidget *viewer = ShellFixture::visibleTopLevel("txt");
    QVERIFY(viewer);
    // The export keeps the 2026 board order, 马's 13 and 49 before 鼠's 07. It ends with a comma
    // because 07 is not the last number in that order.
    QCOMPARE(viewer->findChild<QPlainTextEdit *>(u"txtout"_s)->toPlainText(),
             u"本期特码预测范围共有3个：13,49,07,"_s);
    viewer->close();
}

void TstYearTables::boardKeysAndNames()
{
    auto *seven = main()->findChild<QLabel *>(u"Label7"_s);
    QTest::mousePress(seven, Qt::LeftButton);
    // The accessible name adds "已杀" while a cell is struck out, so screen readers can tell the two
    // states apart.
    QCOMPARE(accessible(seven)->text(QAccessible::Name), u"07 已杀"_s);
    choose(u"2026"_s);
    QCOMPARE(accessible(seven)->text(QAccessible::Name), u"07"_s); // the board starts afresh

    // The arrows follow the year's places: 07 under 鼠 at the left edge,
    // 10 under 鸡 with 09 under 狗 to its right.
    QVERIFY(activate(main()));
    seven->setFocus(Qt::TabFocusReason);
    // 07 sits under 鼠 at the left edge in 2026, so Left keeps the focus where it is.
    typeKeys(u"Left");
    QCOMPARE(focusedName(), u"Label7"_s);
    // Typing the digits 1 0 jumps the focus to 10, and Right moves to 09 beside it. Space then
    // strikes 09 out like a left press.
    typeKeys(u"1 0 Right");
    QCOMPARE(focusedName(), u"Label9"_s);
    typeKeys(u"Space");
    QCOMPARE(accessible(main()->findChild<QLabel *>(u"Label9"_s))->text(QAccessible::Name),
             u"09 已杀"_s);
}

void TstYearTables::numberTally()
{
    choose(u"2026"_s);
    QWidget *tally = m_shell.open(u"xmcs", u"tj");
    QVERIFY(tally);

    // Clicking a sign or element cell adds one to the counter of each of its numbers. The counters
    // are read back through the same "Label" names as the board.
    QTest::mouseClick(tally->findChild<QLabel *>(u"cellHorse"_s), Qt::LeftButton);
    QCOMPARE(numbersShowing(tally, u"1"_s), u"01 13 25 37 49"_s);
    QTest::mouseClick(tally->findChild<QLabel *>(u"cellMetal"_s), Qt::LeftButton);
    // 金 adds 04 05 12 13 26 27 34 35 42 43. 13 is both 马 and 金, so its counter passes 1 and it
    // drops out of the list.
    QCOMPARE(numbersShowing(tally, u"1"_s), u"01 04 05 12 25 26 27 34 35 37 42 43 49"_s);

    // One sign per column, 鼠 first: in 2026 07 19 31 43.
    QCOMPARE(columnOf(tally, u"number07"_s), columnOf(tally, u"number43"_s));
    // 鼠's column comes first, so it lies left of 06's column.
    QVERIFY(columnOf(tally, u"number07"_s) < columnOf(tally, u"number06"_s));
    // 01 and 37 are both 马 numbers in 2026, so they share a column.
    QCOMPARE(columnOf(tally, u"number01"_s), columnOf(tally, u"number37"_s));
}

void TstYearTables::ledgerAssistedInput()
{
    choose(u"2026"_s);
    QWidget *ledger = m_shell.open(u"mmzs", u"bm");
    QVERIFY(ledger);

    // The ledger asks for the value to fill in. Action l82 then writes "10" into the Text box of
    // every 金 number.
    m_dialogs.answerTextInput(u"10"_s); // 金
    ledger->findChild<QAction *>(u"l82"_s)->trigger();
    QStringList filled;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (ledger->findChild<QLineEdit *>(u"Text%1"_s.arg(n))->text() == u"10")
            filled.append(numberText(n));
    }
    // The 2026 金 numbers, the same set the tally shows for 金.
    QCOMPARE(filled.join(u' '), u"04 05 12 13 26 27 34 35 42 43"_s);
}

void TstYearTables::predictorUsesTheYearOfEachRun()
{
    QWidget *predictor = m_shell.open(u"kjrq", u"Form7");
    QVERIFY(predictor);
    // Seven drawn numbers go into Text1 to Text7 and one more value into Text10. 07 is the last of
    // the seven.
    const QStringList draw = {u"05"_s, u"12"_s, u"23"_s, u"34"_s, u"41"_s, u"48"_s, u"07"_s};
    const auto type = [predictor](const QString &name, const QString &text) {
        auto *box = predictor->findChild<QLineEdit *>(name);
        box->clear();
        QTest::keyClicks(box, text);
    };
    for (int i = 0; i < draw.size(); ++i)
        type(u"Text%1"_s.arg(i + 1), draw[i]);
    type(u"Text10"_s, u"45"_s);
    // The output box is looked up by the name PredictorFormula gives that output, so renaming the
    // output does not break the test.
    const QString killSign1 =
        PredictorFormula::objectName(PredictorFormula::Output::KillSign1).toString();
    // Pressing Command1 leads to the result only after Timer1 fires. The timer is restarted with a
    // zero interval and the spy waits for one tick. If no tick comes within the wait, the run
    // returns an empty string.
    const auto run = [predictor, &killSign1] {
        QTest::mouseClick(predictor->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        auto *timer = predictor->findChild<QTimer *>(u"Timer1"_s);
        QSignalSpy ticked(timer, &QTimer::timeout);
        timer->start(0);
        return ticked.wait() ? predictor->findChild<QLineEdit *>(killSign1)->text() : QString();
    };

    // The predictor was opened before any year was chosen, so 07 reads as 虎 under the 2004 tables.
    QCOMPARE(run(), u"虎"_s); // 07 in 2004
    choose(u"2026"_s);        // the predictor stays open beside the board
    // The same open predictor now gives 鼠, so it reads the year on each run rather than once when
    // it opens.
    QCOMPARE(run(), u"鼠"_s); // 07 in 2026
}

void TstYearTables::referenceData()
{
    choose(u"2026"_s);
    QWidget *reference = m_shell.open(u"textt", u"txt2");
    QVERIFY(reference);
    // The reference window's title carries the chosen year.
    QCOMPARE(reference->windowTitle(), u"六合彩基本资料(2026年)"_s);
    QVERIFY(reference->findChild<QPlainTextEdit *>(u"Text9"_s)
                ->toPlainText()
                .contains(u"五行  《水》：01 14 15 22 23 30 31 44 45"_s));

    auto *number = reference->findChild<QLineEdit *>(u"T1"_s);
    number->clear();
    QTest::keyClicks(number, u"13"_s);
    // Looking up 13 describes it with 2026 data: 马 as sign and 金 as element, matching the tally
    // and the ledger.
    QTest::mouseClick(reference->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    QCOMPARE(reference->findChild<QLineEdit *>(u"T2"_s)->text(),
             u"号码13为马肖，波段红波，五行属金，生肖代码:美女、太子"_s);
}

QTEST_MAIN(TstYearTables)
#include "tst_yeartables.moc"
