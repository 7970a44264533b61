/*
 * Drives the ledger window through a shell fixture, checking its layout, key filtering, settlement
 * arithmetic, saving and opening issue files, the assisted-input menu, odds persistence and the
 * profit chart. Each test starts from init(), which sets up the shell with the chart factory and
 * opens a fresh ledger, and ends in cleanup(), which checks that every scripted dialog answer was
 * used and that the ledger was destroyed. Typing goes through real key events so the window's key
 * filter applies, and dialogs never block: ScriptedDialogs records each box and returns the answer
 * scripted beforehand. Most checks read widget text by object name through text(), so a missing
 * widget shows up as a readable mismatch instead of a crash.
 */
#include "ledgertesting.h"

#include "charts/chartfactory.h"
#include "ledger/ledgerfiles.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>
#include <QThreadPool>
#include <QToolTip>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDialogs::Kind;

// Runs a callback when the watched object receives an event of one type.
class EventWatch : public QObject
{
public:
    // The filter object is a child of the watched object, so it is deleted with it; a stack
    // instance must not outlive its parent.
    EventWatch(QObject *watched, QEvent::Type type, std::function<void()> onEvent)
        : QObject(watched), m_type(type), m_onEvent(std::move(onEvent))
    {
        // The filter sees every event the watched object receives before the object itself handles
        // it.
        watched->installEventFilter(this);
    }

    // Returns false so the event still reaches the watched object; the callback only observes it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_onEvent();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_onEvent;
};

// Formats a recorded dialog as "<kind> <title>: <text>" for list comparisons; any kind other than
// Information or Question is written as "input".
QString shownBox(const ScriptedDialogs::Shown &shown)
{
    const char *kind = shown.kind == Kind::Information ? "ok"
                       : shown.kind == Kind::Question  ? "ask"
                                                       : "input";
    return QString::fromLatin1(kind) + u' ' + shown.title + u": "_s + shown.text;
}

} // namespace

// Each private slot is a Qt Test case; init() runs before and cleanup() after every one, including
// each data row of the _data-driven cases.
class TstLedgerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensInsteadOfTheBoard();
    void layoutFollowsTheSheet_data();
    void layoutFollowsTheSheet();
    void keyFilter_data();
    void keyFilter();
    void settleFromTheButton_data();
    void settleFromTheButton();
    void enterCalculatesTheTotals();
    void saveThenOpenThroughTheMenu();
    void boxesComeOverTheStepsBeforeThem();
    void confirmAddsOneIssue();
    void assistedInput_data();
    void assistedInput();
    void oddsComeBackAtTheNextOpening();
    void chartFromTheMenu();
    void chartOfManyIssues();

private:
    // Opening goes through the shell, which hides the board while the ledger is shown.
    QWidget *openLedger() { return m_shell.open(u"mmzs", u"bm"); }
    QLineEdit *box(const QString &name) const { return m_ledger->findChild<QLineEdit *>(name); }
    QLabel *label(const QString &name) const { return m_ledger->findChild<QLabel *>(name); }
    QString text(const QString &name) const;
    void type(const QString &name, const QString &keys);
    // 10 on 12 and 5 on 双, at odds of 40, 2 and 2.
    void typeWorkedSheet();
    void click(const char *button);
    void trigger(const char *action);
    QStringList boxesShown() const;
    QString oddsPath() const { return m_shell.filePath(u"data"_s); }
    void saveIssue(const QString &issue, const QString &stake, const QString &net);
    QWidget *openChart();

    ChartFactory m_charts; // the chart windows in this process, as the plugin makes them
    ShellFixture m_shell;
    // Must be declared after m_shell because it is bound to m_shell.dialogs() during member
    // initialisation; m_charts is declared first so it outlives the shell.
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
    // A QPointer so cleanup() and the reopening tests can see that the window was actually deleted
    // after closing.
    QPointer<QWidget> m_ledger;
};

void TstLedgerWindow::init()
{
    // The shell asks the lambda for the chart factory, so chart windows come from this test's
    // m_charts.
    QVERIFY(m_shell.setUp([this] { return &m_charts; }));
    m_ledger = openLedger();
    QVERIFY(m_ledger);
}

void TstLedgerWindow::cleanup()
{
    // tearDown() reports false when an answer was scripted but no dialog consumed it, which
    // usually means an expected box never appeared.
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
    // The ledger must already be gone here, so tearDown() is expected to close and delete it.
    QVERIFY(!m_ledger);
}

// Tries a line edit first, then a label, and otherwise returns a "<no field name>" marker that
// makes the failing comparison show which name was wrong.
QString TstLedgerWindow::text(const QString &name) const
{
    if (const QLineEdit *b = box(name))
        return b->text();
    if (const QLabel *l = label(name))
        return l->text();
    return u"<no field "_s + name + u'>';
}

// Replaces the field's text with what the keys type, through the key filter.
void TstLedgerWindow::type(const QString &name, const QString &keys)
{
    // QVERIFY2 returns from this helper only; the calling test goes on, but Qt Test still records
    // the failure.
    QLineEdit *b = box(name);
    QVERIFY2(b, qPrintable(name));
    // Clearing by select-all and Backspace keeps even the deletion inside key events, rather than
    // calling setText, which would skip the filter.
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, keys);
}

// With 12 drawn, these values settle as 10 × 40 = 400 on the number plus 5 × 2 = 10 on the even
// side, 410 in all against stakes of 15.
void TstLedgerWindow::typeWorkedSheet()
{
    type(u"Text12"_s, u"10"_s);
    type(u"s"_s, u"5"_s);
    type(u"Te8"_s, u"40"_s);
    type(u"Te14"_s, u"2"_s);
    type(u"Te15"_s, u"2"_s);
}

// A null widget from findChild is not checked here, so a wrong name fails inside QTest rather than
// with a clear message.
void TstLedgerWindow::click(const char *button)
{
    QTest::mouseClick(m_ledger->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

void TstLedgerWindow::trigger(const char *action)
{
    m_ledger->findChild<QAction *>(QLatin1String(action))->trigger();
}

// Returns every box shown since the last clear(), oldest first, in the shownBox() format.
QStringList TstLedgerWindow::boxesShown() const
{
    QStringList out;
    for (const ScriptedDialogs::Shown &shown : m_dialogs.shown())
        out.append(shownBox(shown));
    return out;
}

void TstLedgerWindow::opensInsteadOfTheBoard()
{
    // Opening the ledger hides the board; closing it at the end must bring the board back.
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(m_ledger->windowTitle(), u"买码小助手"_s);
    const Qt::WindowFlags flags = m_ledger->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_ledger->minimumSize(), m_ledger->maximumSize());

    // Menus, in order, with their entries.
    QStringList menus;
    // Each top-level menu becomes one line listing objectName=text for each entry, with "|" for
    // separators, so both order and names are checked.
    for (QAction *menu : m_ledger->findChild<QMenuBar *>()->actions()) {
        QStringList entries;
        for (QAction *a : menu->menu()->actions())
            entries.append(a->isSeparator() ? u"|"_s : a->objectName() + u'=' + a->text());
        menus.append(menu->text() + u": "_s + entries.join(u' '));
    }
    QCOMPARE(menus, QStringList({u"文件(&F): open=打开(&O) | save=保存(&S)"_s,
                                 u"辅助输入: l79=红波 l80=蓝波 l81=绿波 l82=金 l83=木 l84=水 "
                                 "l85=火 l86=土 l87=单数 l88=双数 l89=合单 l90=合双 l91=大数 "
                                 "l92=小数 l93=1-10 l94=11-20 l95=21-30 l96=31-40 l97=41-49"_s,
                                 u"图表: profitTrend=盈亏走势... ledgerBook=账本一览..."_s}));

    // What the player sees before typing anything.
    for (const char *name : {"Text1", "Text49", "d", "x", "Te8", "Te14", "Te15", "date", "Te1",
                             "Te7", "zs", "win", "tmje", "Label13", "Text50", "Label22"})
        QCOMPARE(text(QLatin1String(name)), u"0"_s);
    QCOMPARE(text(u"Label19"_s), u"你所选的几期买码总和为"_s);
    QCOMPARE(label(u"La7"_s)->text(), u"07"_s);
    for (const char *name : {"zs", "xzzje", "tmje", "tg", "ds", "bx", "tmzje", "f", "win"})
        QVERIFY2(box(QLatin1String(name))->isReadOnly(), name);
    for (const char *name : {"Text1", "d", "Te14", "date", "Te7", "Text50"})
        QVERIFY2(!box(QLatin1String(name))->isReadOnly(), name);
    // Label20 and Label21 start hidden while the running total Label22 is shown in red.
    QVERIFY(!label(u"Label20"_s)->isVisible());
    QVERIFY(!label(u"Label21"_s)->isVisible());
    QVERIFY(label(u"Label22"_s)->isVisible());
    QCOMPARE(label(u"Label22"_s)->palette().color(QPalette::WindowText), QColor(Qt::red));
    auto *calculate = m_ledger->findChild<QPushButton *>(u"Command8"_s);
    // The calculate button is the default button but invisible, so Return in a field can trigger
    // it without the player seeing a button.
    QVERIFY(calculate->isDefault());
    QVERIFY(!calculate->isVisible());
    QCOMPARE(m_ledger->findChild<QPushButton *>(u"Command2"_s)->text(), u"特码盈亏"_s);
    QCOMPARE(m_ledger->findChild<QPushButton *>(u"Command4"_s)->text(), u"确定"_s);

    QStringList captions;
    for (const QLabel *l : m_ledger->findChildren<QLabel *>())
        captions.append(l->text());
    for (const char *expected : {"第",
                                 "期",
                                 "(必填)",
                                 "买   码   清   单",
                                 "特码倍数",
                                 "单双倍数",
                                 "大小倍数",
                                 "单",
                                 "双",
                                 "大",
                                 "小",
                                 "特码总金额",
                                 "下注总金额",
                                 "元",
                                 "特码",
                                 "买",
                                 "中特总金额",
                                 "单      双",
                                 "大      小",
                                 "以上总金额",
                                 "你需付庄家",
                                 "庄家应付你",
                                 "平码",
                                 "(10以下前面要加\"O\")",
                                 "请输入要统计的起始期数"})
        QVERIFY2(captions.contains(QString::fromUtf8(expected)), expected);

    // Closing must return control to the board.
    m_ledger->close();
    QVERIFY(m_shell.window()->isVisible());
}

void TstLedgerWindow::layoutFollowsTheSheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    // -1 left of or above the reference, 0 in line with it (overlapping), 1
    // right of or below it, 2 either.
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");

    // For example, Text12 directly under Text1 shares its horizontal span (0) and lies wholly
    // below it (1).
    QTest::newRow("12 under 01") << u"Text12"_s << u"Text1"_s << 0 << 1;
    QTest::newRow("13 beside 01") << u"Text13"_s << u"Text1"_s << 1 << 0;
    QTest::newRow("49 on the first row") << u"Text49"_s << u"Text37"_s << 1 << 0;
    QTest::newRow("单 under 49") << u"d"_s << u"Text49"_s << 0 << 1;
    QTest::newRow("单 beside 38") << u"d"_s << u"Text38"_s << 1 << 0;
    QTest::newRow("小 under 单") << u"x"_s << u"d"_s << 0 << 1;
    QTest::newRow("caption left of its box") << u"La25"_s << u"Text25"_s << -1 << 0;
    QTest::newRow("results right of the grid") << u"zs"_s << u"Text49"_s << 1 << 2;
    QTest::newRow("庄家应付你 under 你需付庄家") << u"win"_s << u"f"_s << 0 << 1;
    QTest::newRow("特码盈亏 under the block") << u"Command2"_s << u"win"_s << 2 << 1;
    QTest::newRow("odds right of the issue") << u"Te14"_s << u"date"_s << 1 << 0;
    QTest::newRow("odds one under another") << u"Te15"_s << u"Te8"_s << 0 << 1;
    QTest::newRow("odds above the grid") << u"Te15"_s << u"Text1"_s << 2 << -1;
    QTest::newRow("drawn numbers under the grid") << u"Te1"_s << u"Text12"_s << 2 << 1;
    QTest::newRow("特码 after the six") << u"Te7"_s << u"Te6"_s << 1 << 0;
    QTest::newRow("the total at the bottom") << u"Text50"_s << u"Te1"_s << 2 << 1;
    QTest::newRow("确定 beside the start issue") << u"Command4"_s << u"Text50"_s << 1 << 0;
    QTest::newRow("the total's size on its line") << u"Label22"_s << u"Label19"_s << 1 << 0;
}

void TstLedgerWindow::layoutFollowsTheSheet()
{
    QFETCH(QString, name);
    QFETCH(QString, reference);
    QFETCH(int, across);
    QFETCH(int, down);

    // Positions are mapped into the ledger's coordinates so widgets in different parent containers
    // can be compared.
    const auto *widget = m_ledger->findChild<QWidget *>(name);
    const auto *other = m_ledger->findChild<QWidget *>(reference);
    QVERIFY(widget && other);
    const QRect here(widget->mapTo(m_ledger, QPoint(0, 0)), widget->size());
    const QRect there(other->mapTo(m_ledger, QPoint(0, 0)), other->size());
    // Classifies one axis: -1 when this widget ends before the other starts, 1 when it starts
    // after the other ends, otherwise 0 for any overlap; with spans 0–9 and 10–19 the first is -1.
    const auto side = [](int low, int high, int otherLow, int otherHigh) {
        return high < otherLow ? -1 : low > otherHigh ? 1 : 0;
    };
    // A value of 2 skips that axis, so only the relation that matters is checked.
    if (across != 2)
        QCOMPARE(side(here.left(), here.right(), there.left(), there.right()), across);
    if (down != 2)
        QCOMPARE(side(here.top(), here.bottom(), there.top(), there.bottom()), down);
}

void TstLedgerWindow::keyFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amount: letters refused") << u"Text5"_s << u"1a2b3"_s << u"123"_s;
    QTest::newRow("amount: Backspace") << u"Text5"_s << u"12\b3"_s << u"13"_s;
    QTest::newRow("amount: no point, no sign") << u"d"_s << u"-1.5"_s << u"15"_s;
    QTest::newRow("issue: no space") << u"date"_s << u"2026 001"_s << u"2026001"_s;
    QTest::newRow("special number: no letter O") << u"Te7"_s << u"O7"_s << u"7"_s;
    QTest::newRow("number odds: digits only") << u"Te8"_s << u"4x0"_s << u"40"_s;
    QTest::newRow("parity odds: anything") << u"Te14"_s << u"1.95 x"_s << u"1.95 x"_s;
    QTest::newRow("size odds: no point") << u"Te15"_s << u"1.9"_s << u"19"_s;
    QTest::newRow("start issue: no exponent") << u"Text50"_s << u"1e3"_s << u"13"_s;
}

// Each row types the keys into one field and compares what remains; every row also requires that
// no dialog appeared.
void TstLedgerWindow::keyFilter()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    type(name, keys);
    QCOMPARE(text(name), shown);
    // The filter refuses keys silently, with no box.
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstLedgerWindow::settleFromTheButton_data()
{
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("pasted"); // into Text5, past the key filter
    QTest::addColumn<Texts>("results");
    QTest::addColumn<QStringList>("boxes");

    // For 12 drawn: tmje 10 is the stake on 12, tg = 10 × 40 = 400, ds = 5 × 2 = 10, tmzje = 400 +
    // 10 = 410, and win = 410 − 15 = 395, so f stays 0.
    const Texts wins = {{u"zs"_s, u"10"_s},   {u"xzzje"_s, u"15"_s},   {u"Label13"_s, u"12"_s},
                        {u"tmje"_s, u"10"_s}, {u"tg"_s, u"400"_s},     {u"ds"_s, u"10"_s},
                        {u"bx"_s, u"0"_s},    {u"tmzje"_s, u"410"_s},  {u"f"_s, u"0"_s},
                        {u"win"_s, u"395"_s}, {u"Label20"_s, u"395"_s}};
    QTest::newRow("12 wins") << u"12"_s << QString() << wins << QStringList();
    // With 0 as the special number nothing wins on the number, the even stake pays 5 × 2 = 10, and
    // 10 − 15 leaves f = 5 owed and a net of −5.
    QTest::newRow("0 warns, then settles as even and small")
        << u"0"_s << QString()
        << Texts{{u"zs"_s, u"10"_s},  {u"xzzje"_s, u"15"_s},  {u"Label13"_s, u"0"_s},
                 {u"tmje"_s, u"0"_s}, {u"tg"_s, u"0"_s},      {u"ds"_s, u"10"_s},
                 {u"bx"_s, u"0"_s},   {u"tmzje"_s, u"10"_s},  {u"f"_s, u"5"_s},
                 {u"win"_s, u"0"_s},  {u"Label20"_s, u"-5"_s}}
        << QStringList{u"ok 提示: 您还没有输入开奖号码,可能无法计算"_s};
    // The failing row expects every field of the winning row to stay at 0, as no result is
    // written.
    Texts untouched = wins;
    for (auto it = untouched.begin(); it != untouched.end(); ++it)
        *it = u"0"_s;
    QTest::newRow("pasted letters in an amount fail before any result")
        << u"12"_s << u"5元"_s << untouched
        << QStringList{u"ok 出错提示: 您的输入的数据中有错误，请检查"_s};
}

// Fills the worked sheet, sets the special number, optionally pastes into Text5, settles with the
// button, then compares the listed fields and the boxes in order.
void TstLedgerWindow::settleFromTheButton()
{
    QFETCH(QString, special);
    QFETCH(QString, pasted);
    QFETCH(Texts, results);
    QFETCH(QStringList, boxes);

    typeWorkedSheet();
    type(u"Te7"_s, special);
    // Ctrl+V reaches the line edit without the per-key filter, which is the only way letters get
    // into an amount field here.
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        box(u"Text5"_s)->selectAll();
        QTest::keyClick(box(u"Text5"_s), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(u"Text5"_s), pasted);
    }
    click("Command2");
    // Only the fields listed in the row are compared; others are not checked.
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        QCOMPARE(text(it.key()), it.value());
    QCOMPARE(boxesShown(), boxes);
}

void TstLedgerWindow::enterCalculatesTheTotals()
{
    type(u"Text12"_s, u"10"_s);
    type(u"Text40"_s, u"2.5"_s); // typed as 25
    type(u"b"_s, u"5"_s);
    QTest::keyClick(box(u"b"_s), Qt::Key_Return);
    // zs = 10 + 25 on the numbers, and xzzje adds the 5 on 双 for 40.
    QCOMPARE(text(u"zs"_s), u"35"_s);
    QCOMPARE(text(u"xzzje"_s), u"40"_s);
    QCOMPARE(text(u"tmzje"_s), u"0"_s); // no settlement
    // Return in a field does not clear or alter it.
    QCOMPARE(text(u"b"_s), u"5"_s);

    // An emptied amount: the box of 计算, and the totals stay.
    type(u"Text3"_s, QString());
    // Key_Enter, the keypad key, triggers the same calculation as Return; with Text3 empty it
    // shows the error and leaves the old totals.
    QTest::keyClick(box(u"Text12"_s), Qt::Key_Enter);
    QCOMPARE(text(u"zs"_s), u"35"_s);
    QCOMPARE(boxesShown(),
             QStringList{u"ok 错误提示: 你输入有错,请检查是否输入的号码不是数字或者为空"_s});
}

// The sheet of the issue-12 fixture, typed in and settled, saved under "12",
// spoilt and opened again.
void TstLedgerWindow::saveThenOpenThroughTheMenu()
{
    // The six drawn numbers plus Te7, the special number 12 that the worked sheet wins on.
    const Texts drawn = {{u"Te1"_s, u"03"_s}, {u"Te2"_s, u"15"_s}, {u"Te3"_s, u"22"_s},
                         {u"Te4"_s, u"31"_s}, {u"Te5"_s, u"40"_s}, {u"Te6"_s, u"48"_s},
                         {u"Te7"_s, u"12"_s}};
    typeWorkedSheet();
    type(u"date"_s, u"12"_s);
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        type(it.key(), it.value());
    click("Command2");

    const QString issue = m_shell.filePath(u"12"_s);
    // No answer is scripted, so the question is answered No and no file appears.
    trigger("save"); // answered No: nothing written
    QVERIFY(!QFile::exists(issue));
    // Each scripted answer is used by one question; this one lets the second save write the issue
    // file.
    m_dialogs.answerQuestion(true);
    trigger("save");
    // The written bytes must match the issue-12 fixture exactly.
    QCOMPARE(readBytes(issue), fixture("issue-12.txt"));
    const QString saveQuestion =
        u"ask 注意: 你真的确定保存吗,是否检查期数有无重复,如果有重复,将覆盖上次相同期数的数据！！"_s;
    QCOMPARE(boxesShown(), QStringList({saveQuestion, saveQuestion}));

    type(u"Text12"_s, u"99"_s);
    type(u"Te7"_s, u"13"_s);
    click("Command2");
    // With 99 on the number and 13 drawn, nothing wins and the stakes of 99 + 5 give −104.
    QCOMPARE(text(u"Label20"_s), u"-104"_s);
    // Clearing the record drops the earlier boxes so the next comparison covers only the open.
    m_dialogs.clear();
    m_dialogs.answerQuestion(true);
    trigger("open");
    QCOMPARE(boxesShown(), QStringList{u"ask 注意: 你真的确定打开所选期数的数据吗！！"_s});
    QCOMPARE(text(u"Text12"_s), u"10"_s);
    QCOMPARE(text(u"Te7"_s), u"12"_s);
    QCOMPARE(text(u"tg"_s), u"400"_s);
    QCOMPARE(text(u"win"_s), u"395"_s);
    QCOMPARE(text(u"Label20"_s), u"395"_s);
    QCOMPARE(text(u"Label21"_s), u"395"_s);
    // Opening shows the issue's net in Label20 and Label21 while the running total in Label22
    // stays unchanged.
    QCOMPARE(text(u"Label22"_s), u"0"_s); // 打开 adds without showing
    QCOMPARE(text(u"date"_s), u"12"_s);
    QCOMPARE(text(u"Te8"_s), u"40"_s);

    // An issue with no file: the box, and nothing changes.
    type(u"date"_s, u"13"_s);
    m_dialogs.clear();
    m_dialogs.answerQuestion(true);
    trigger("open");
    QCOMPARE(boxesShown(),
             QStringList({u"ask 注意: 你真的确定打开所选期数的数据吗！！"_s,
                          u"ok 出错提示: 你选择的期数有错,可能没有这期的资料,请检查"_s}));
    QCOMPARE(text(u"Text12"_s), u"10"_s);
    QCOMPARE(text(u"Label21"_s), u"395"_s);
}

// Records the watched fields while each box is up, to check which results are already written when
// the dialog appears.
void TstLedgerWindow::boxesComeOverTheStepsBeforeThem()
{
    // A first settlement leaves a result in every field.
    typeWorkedSheet();
    type(u"Te7"_s, u"12"_s);
    click("Command2");
    QCOMPARE(text(u"Label20"_s), u"395"_s);

    const QStringList watched = {u"zs"_s,    u"xzzje"_s, u"Label13"_s, u"ds"_s,
                                 u"tmzje"_s, u"f"_s,     u"win"_s,     u"Label20"_s};
    QStringList behindTheBox;
    const auto lookBehindTheBox = [&](const ScriptedDialogs::Shown &) {
        for (const QString &name : watched)
            behindTheBox.append(name + u'=' + text(name));
    };
    // The callback runs while each box is shown, before the box's answer returns to the window.
    m_dialogs.whileShown(lookBehindTheBox);

    // 特码盈亏 with no special number: the hint comes over the new totals and
    // the last settlement's results.
    type(u"Text12"_s, u"20"_s);
    type(u"Te7"_s, u"0"_s);
    click("Command2");
    QCOMPARE(boxesShown(), QStringList{u"ok 提示: 您还没有输入开奖号码,可能无法计算"_s});
    // zs and xzzje already reflect the new stake of 20 while the settlement fields still hold the
    // previous results.
    QCOMPARE(behindTheBox, QStringList({u"zs=20"_s, u"xzzje=25"_s, u"Label13=12"_s, u"ds=10"_s,
                                        u"tmzje=410"_s, u"f=0"_s, u"win=395"_s, u"Label20=395"_s}));
    QCOMPARE(text(u"Label13"_s), u"0"_s);
    // After the hint the settlement goes on: 0 counts as even, so 10 − 25 gives −15.
    QCOMPARE(text(u"Label20"_s), u"-15"_s);

    // 保存: the question comes over the balance just brought up to date.
    type(u"Te7"_s, u"12"_s);
    click("Command2");
    type(u"Text12"_s, u"30"_s);
    // Settling 12 again made tmzje 810 from 20 × 40 + 10; Return raises the stakes to 30 and 35.
    QTest::keyClick(box(u"Text12"_s), Qt::Key_Return); // 计算: the stake grows by 10
    type(u"date"_s, u"12"_s);
    m_dialogs.clear();
    behindTheBox.clear();
    // m_dialogs.clear() also dropped the whileShown callback, so it is registered again here.
    m_dialogs.whileShown(lookBehindTheBox); // clear() dropped it
    trigger("save");                        // answered No
    QCOMPARE(boxesShown().size(), 1);
    // The balance behind the question is already 810 − 35 = 775, not the 785 from before the stake
    // changed.
    QCOMPARE(behindTheBox, QStringList({u"zs=30"_s, u"xzzje=35"_s, u"Label13=12"_s, u"ds=10"_s,
                                        u"tmzje=810"_s, u"f=0"_s, u"win=775"_s, u"Label20=775"_s}));
    QVERIFY(!QFile::exists(m_shell.filePath(u"12"_s)));
}

void TstLedgerWindow::confirmAddsOneIssue()
{
    const DataFolder folder(m_shell.folder());
    // Writes two issue files directly so the sum can be checked without going through the window.
    for (const auto &[issue, net] : {std::pair{u"100"_s, u"50"_s}, {u"102"_s, u"-80"_s}})
        QVERIFY(LedgerFiles::writeIssue(
            withTexts(LedgerSheet(), {{u"date"_s, issue}, {u"Label20"_s, net}}), folder));

    type(u"Text50"_s, u"100"_s);
    click("Command4");
    QCOMPARE(text(u"Label19"_s), u"你所选的几期买码总和为赢:"_s);
    // Issue 100 nets 50, shown with 赢 and without a sign, and the start box steps on to 101.
    QCOMPARE(text(u"Label22"_s), u"50"_s);
    QCOMPARE(text(u"Text50"_s), u"101"_s);
    QCOMPARE(text(u"Label20"_s), u"0"_s);
    QVERIFY(m_dialogs.shown().isEmpty());

    // Without a file for 101 the error appears and both the total and the start issue stay where
    // they were.
    click("Command4"); // 101 is missing
    QCOMPARE(boxesShown(), QStringList{u"ok 错误提示: 你选择期数有错误,或者没有所选期数"_s});
    QCOMPARE(text(u"Label22"_s), u"50"_s);
    QCOMPARE(text(u"Text50"_s), u"101"_s);

    type(u"Text50"_s, u"102"_s);
    click("Command4");
    QCOMPARE(text(u"Label19"_s), u"你所选的几期买码总和为亏:"_s);
    // Adding 102's −80 to 50 gives −30, shown as 30 with 亏.
    QCOMPARE(text(u"Label22"_s), u"30"_s);
    QCOMPARE(text(u"Text50"_s), u"103"_s);
}

void TstLedgerWindow::assistedInput_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pasted"); // into Text45 first, past the key filter
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<Texts>("after");
    QTest::addColumn<QStringList>("boxes"); // after the input box

    const QString numbers = u"输入你要买的号码\r\n然后点击确定"_s;
    // 10 is written into the 17 boxes of this group, so zs = 17 × 10 = 170; Text3 is outside it
    // and stays 0.
    QTest::newRow("红波 10") << u"l79"_s << QString() << std::optional(u"10"_s) << numbers
                             << Texts{{u"Text1"_s, u"10"_s},
                                      {u"Text3"_s, u"0"_s},
                                      {u"Text46"_s, u"10"_s},
                                      {u"zs"_s, u"170"_s},
                                      {u"xzzje"_s, u"0"_s}}
                             << QStringList();
    // The entry applies to 25–49, 25 boxes, so −2.5 each totals −62.5, and the answer is written
    // as given though the key filter would refuse it.
    QTest::newRow("大数 -2.5") << u"l91"_s << QString() << std::optional(u"-2.5"_s)
                               << u"输入25--49每个号码欲买金额\r\n然后点击确定"_s
                               << Texts{{u"Text24"_s, u"0"_s},
                                        {u"Text25"_s, u"-2.5"_s},
                                        {u"zs"_s, u"-62.5"_s}}
                               << QStringList();
    // An empty optional answers by cancelling, and nothing is written.
    QTest::newRow("小数 cancelled")
        << u"l92"_s << QString() << std::optional<QString>()
        << u"输入1--24你要买的金额\r\n然后点击确定"_s
        << Texts{{u"Text1"_s, u"0"_s}, {u"zs"_s, u"0"_s}} << QStringList();
    // The letter in Text45 makes the following calculation fail, so the box comes after the input
    // and no group box is filled.
    QTest::newRow("41-49 over a pasted letter changes nothing")
        << u"l97"_s << u"x"_s << std::optional(u"3"_s) << numbers
        << Texts{{u"Text41"_s, u"0"_s}, {u"Text45"_s, u"x"_s}, {u"zs"_s, u"0"_s}}
        << QStringList{u"ok 错误提示: 你输入有错,请检查是否输入的号码不是数字或者为空"_s};
}

// Scripts the input dialog's answer, triggers the menu entry and checks the dialog's title, prompt
// and preset, then the fields and any later boxes.
void TstLedgerWindow::assistedInput()
{
    QFETCH(QString, entry);
    QFETCH(QString, pasted);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, prompt);
    QFETCH(Texts, after);
    QFETCH(QStringList, boxes);

    // setText bypasses the key filter so the field can hold a letter before the entry runs.
    if (!pasted.isEmpty())
        box(u"Text45"_s)->setText(pasted);
    m_dialogs.answerTextInput(answer);
    trigger(qPrintable(entry));
    QVERIFY(!m_dialogs.shown().isEmpty());
    // The input dialog is always the first box shown; the rest are compared from index 1.
    const ScriptedDialogs::Shown input = m_dialogs.shown().first();
    QCOMPARE(input.kind, Kind::TextInput);
    QCOMPARE(input.title, u"Orin"_s);
    QCOMPARE(input.text, prompt);
    QCOMPARE(input.preset, u"0"_s);
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QCOMPARE(text(it.key()), it.value());
    QCOMPARE(boxesShown().mid(1), boxes);
}

// The odds typed before closing are on disk by the time the board comes
// back, and fill the next opening; an odds text the file cannot hold keeps
// the previous file.
void TstLedgerWindow::oddsComeBackAtTheNextOpening()
{
    // The odds file starts absent, so the file read later can only have been written by this
    // close.
    QVERIFY(!QFile::exists(oddsPath()));
    type(u"Te8"_s, u"40"_s);
    type(u"Te14"_s, u"1.95"_s);
    type(u"Te15"_s, u"2"_s);
    type(u"Text12"_s, u"10"_s);
    // The placeholder stays if the board is never shown, making the comparison fail visibly.
    QByteArray oddsWhenBoardShown = "<board not shown>";
    {
        // Reads the odds file when the board gets its Show event, proving the file is written
        // before the board reappears; the watch is destroyed at the end of this block.
        EventWatch watch(m_shell.window(), QEvent::Show,
                         [&] { oddsWhenBoardShown = readBytes(oddsPath()); });
        m_ledger->close();
        QVERIFY(m_shell.window()->isVisible());
    }
    QCOMPARE(oddsWhenBoardShown, fixture("odds.txt"));
    QCOMPARE(readBytes(oddsPath()), fixture("odds.txt"));
    // The closed ledger is deleted later, so posted deferred deletes are run before checking the
    // QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_ledger);

    m_ledger = openLedger();
    QVERIFY(m_ledger);
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(text(u"Te8"_s), u"40"_s);
    QCOMPARE(text(u"Te14"_s), u"1.95"_s);
    QCOMPARE(text(u"Te15"_s), u"2"_s);
    QCOMPARE(text(u"Text12"_s), u"0"_s); // the rest of the sheet starts afresh

    // A double quote pasted into the free odds field cannot be written.
    box(u"Te14"_s)->setText(u"1\",\"9"_s);
    // A single valid change is not enough: the whole odds write is refused, so the file keeps its
    // earlier contents.
    type(u"Te8"_s, u"50"_s);
    m_ledger->close();
    QCOMPARE(readBytes(oddsPath()), fixture("odds.txt"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_ledger = openLedger();
    QVERIFY(m_ledger);
    QCOMPARE(text(u"Te8"_s), u"40"_s);
    QCOMPARE(text(u"Te14"_s), u"1.95"_s);
    QVERIFY(m_dialogs.shown().isEmpty());
}

// Writes an issue file with only issue, stake and net set, as the chart reads them.
void TstLedgerWindow::saveIssue(const QString &issue, const QString &stake, const QString &net)
{
    QVERIFY(LedgerFiles::writeIssue(
        withTexts(LedgerSheet(), {{u"date"_s, issue}, {u"xzzje"_s, stake}, {u"Label20"_s, net}}),
        DataFolder(m_shell.folder())));
}

// Triggers the chart entry and returns the chart window only when it exists and is visible.
QWidget *TstLedgerWindow::openChart()
{
    trigger("profitTrend");
    auto *chart = m_ledger->findChild<QWidget *>(u"profitChart"_s);
    return chart && chart->isVisible() ? chart : nullptr;
}

namespace {

// Reads the chart window's summary line.
QString summaryOf(const QWidget *chart)
{
    return chart->findChild<QLabel *>(u"summary"_s)->text();
}

// The bars' heights, "+395" for a win, "-40" for a loss, "0" for none, in
// the order shown; the number of points on the running total's line.
struct Drawn
{
    QStringList bars;
    qsizetype totalPoints = -1;
    QStringList labels;
};

// Walks the chart's series: the line gives the point count, and the stacked bars must have exactly
// two sets in different colours, otherwise an empty result is returned.
Drawn drawn(const QWidget *chart)
{
    Drawn out;
    const QChart *c = chart->findChild<QChartView *>()->chart();
    for (QAbstractSeries *series : c->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            out.totalPoints = line->count();
        auto *bars = qobject_cast<QStackedBarSeries *>(series);
        if (!bars)
            continue;
        const QList<QBarSet *> sets = bars->barSets();
        if (sets.size() != 2 || sets[0]->color() == sets[1]->color())
            return {};
        for (qsizetype i = 0; i < sets[0]->count(); ++i) {
            const qreal up = sets[0]->at(i);
            const qreal down = sets[1]->at(i);
            // A bar is "+n" when only the first set is nonzero and positive, "n" when only the
            // second is negative, "0" when both are zero, and "both" otherwise.
            out.bars.append(up > 0 && down == 0    ? u'+' + QString::number(up)
                            : down < 0 && up == 0  ? QString::number(down)
                            : up == 0 && down == 0 ? u"0"_s
                                                   : u"both"_s);
        }
    }
    // The issue labels come from the horizontal category axis.
    for (QAbstractAxis *axis : c->axes(Qt::Horizontal)) {
        if (auto *issues = qobject_cast<QCategoryAxis *>(axis))
            out.labels = issues->categoriesLabels();
    }
    return out;
}

} // namespace

// A few saved issues beside the odds file and a file that does not read
// back: a bar per issue in the order of the numbers, the line of the running
// total, the summary; choosing the entry again reads the folder again; the
// chart closes with the ledger.
void TstLedgerWindow::chartFromTheMenu()
{
    // Saved out of order; the chart must sort them by issue number as 9, 10, 11.
    saveIssue(u"10"_s, u"40"_s, u"-40"_s);
    saveIssue(u"9"_s, u"15"_s, u"395"_s);
    saveIssue(u"11"_s, u"20"_s, u"0"_s);
    // A file that does not read back as an issue counts as unreadable, while the odds file is left
    // out entirely.
    QVERIFY(writeBytes(m_shell.filePath(u"12"_s), "\"1\",\"2\"\r\n"));
    QVERIFY(writeBytes(oddsPath(), fixture("odds.txt")));
    const QByteArray issue9 = readBytes(m_shell.filePath(u"9"_s));

    QPointer<QWidget> chart = openChart();
    QVERIFY(chart);
    QVERIFY(m_ledger->isVisible());
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(chart->windowTitle(), u"盈亏走势"_s);
    // Stakes 40 + 15 + 20 = 75 and nets 395 − 40 + 0 = 355; issue 9 is best and 10 worst.
    QCOMPARE(summaryOf(chart), u"共 3 期，下注合计 75 元，盈亏合计 +355 元，最好 第9期 +395 元，"
                               "最差 第10期 -40 元，1 个文件无法读取"_s);
    const Drawn three = drawn(chart);
    QCOMPARE(three.bars, QStringList({u"+395"_s, u"-40"_s, u"0"_s}));
    QCOMPARE(three.totalPoints, 3);
    // The axis labels may appear later than the bars, so this comparison retries.
    QTRY_COMPARE(drawn(chart).labels, QStringList({u"9"_s, u"10"_s, u"11"_s}));
    // Drawing the chart must leave the saved files unchanged.
    QCOMPARE(readBytes(m_shell.filePath(u"9"_s)), issue9);

    // Resting the pointer on the left of a bar, or above an even issue's
    // missing one.
    for (const auto &[index, height, tip] :
         {std::tuple{1, -20.0, u"第10期\n下注 40 元\n盈亏 -40 元\n累计 +355 元"_s},
          {2, 100.0, u"第11期\n下注 20 元\n盈亏 0 元\n累计 +355 元"_s}}) {
        auto *view = chart->findChild<QChartView *>();
        QChart *c = view->chart();
        // The x of index − 0.3 falls on the left part of the bar; −20 lies inside the −40 bar and
        // 100 lies above issue 11's zero bar.
        const QPointF inChart = c->mapToPosition(QPointF(index - 0.3, height), c->series().first());
        const QPoint at = view->mapFromScene(c->mapToScene(inChart));
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        QCOMPARE(QToolTip::text(), tip);
    }

    saveIssue(u"8"_s, u"5"_s, u"-5"_s);
    // Choosing the entry again reuses the same window and rereads the folder, so the new issue 8
    // appears first.
    QCOMPARE(openChart(), chart.data());
    QCOMPARE(drawn(chart).bars, QStringList({u"-5"_s, u"+395"_s, u"-40"_s, u"0"_s}));

    m_ledger->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The chart was owned by the ledger and is deleted with it.
    QVERIFY(!chart);
    QVERIFY(m_shell.window()->isVisible());
    QVERIFY(m_dialogs.shown().isEmpty());
}

// Enough issues to be read on another thread: the line says so until the
// chart is there, and the issue numbers along the bottom are thinned out.
void TstLedgerWindow::chartOfManyIssues()
{
    // Each file is a copy of issue 1's bytes, so all 400 read as issue 1 with a stake of 10 and a
    // net of −10.
    constexpr int kIssues = 400;
    saveIssue(u"1"_s, u"10"_s, u"-10"_s);
    const QByteArray loss = readBytes(m_shell.filePath(u"1"_s));
    for (int i = 2; i <= kIssues; ++i)
        QVERIFY(writeBytes(m_shell.filePath(QString::number(i)), loss));

    QWidget *chart = openChart();
    QVERIFY(chart);
    QCOMPARE(summaryOf(chart), u"正在读取..."_s);
    // Reading runs in the background, so the summary shows the reading text first and the bars
    // arrive later.
    QTRY_COMPARE(drawn(chart).bars.size(), kIssues);
    // 400 × 10 gives stakes of 4000 and nets of −4000.
    QCOMPARE(summaryOf(chart),
             u"共 400 期，下注合计 4000 元，盈亏合计 -4000 元，最好 第1期 -10 元，"
             "最差 第1期 -10 元"_s);
    QTRY_VERIFY(drawn(chart).labels.size() > 1);
    const QStringList labels = drawn(chart).labels;
    // At most one label in ten issues, so no more than 40 labels for 400 issues.
    QVERIFY2(labels.size() <= kIssues / 10, qPrintable(labels.join(u' ')));
    QCOMPARE(labels.first(), u"1"_s);

    // Readings still running when the entry is chosen again and when the
    // ledger closes are dropped with their windows.
    QPointer<QWidget> reading = openChart();
    QCOMPARE(summaryOf(reading), u"正在读取..."_s);
    // A second choice while reading continues reuses the same window.
    QCOMPARE(openChart(), reading.data());
    m_ledger->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!reading);
    // Waits up to ten seconds for the background readers so none outlives the test; processEvents
    // then delivers anything they posted.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QVERIFY(m_shell.window()->isVisible());
}

QTEST_MAIN(TstLedgerWindow)
#include "tst_ledgerwindow.moc"
