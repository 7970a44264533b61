// Makes the screenshots of the README: starts the program as a window test
// does, but with the real browser for the banner, opens each window the way
// the player would (through the main window's menu), and saves what the
// screen shows of it as OUTDIR/<name>.png. Run it under an X server
// (scripts/screenshots.sh does, in a loopback-only network namespace, since
// the banner points outside).
//
//   orin_screenshots OUTDIR

#include "charts/chartfactory.h"
#include "ledger/madeupissues.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "predictor/backtestwindow.h"
#include "support/cellkeys.h"
#include "support/pointermove.h"
#include "support/shellfixture.h"
#include "ui/translations.h"
#include "ui/websupport.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Presses and releases a button over a control, as many times as asked.
void click(QWidget *window, const char *name, int times = 1,
           Qt::MouseButton button = Qt::LeftButton)
{
    auto *target = window ? window->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
    if (!target)
        return;
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    for (int i = 0; i < times; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
}

// Moves the pointer to the middle of a control.
void pointAt(QWidget *window, const char *name)
{
    if (auto *target = window ? window->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr)
        moveOver(target, QRectF(target->rect()).center());
}

void setTexts(QWidget *window, const QList<std::pair<QString, QString>> &texts)
{
    for (const auto &[name, text] : texts)
        window->findChild<QLineEdit *>(name)->setText(text);
}

void clickButton(QWidget *window, const QString &name)
{
    window->findChild<QPushButton *>(name)->click();
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget *mainWindow(ShellFixture &shell)
{
    return shell.window();
}

// After a complete run of the worked example; the run comes with the
// timer's tick, within the settling time.
QWidget *predictorWindow(ShellFixture &shell)
{
    QWidget *window = shell.open("kjrq", "Form7");
    if (!window)
        return nullptr;
    const QStringList draw = {u"05"_s, u"12"_s, u"23"_s, u"34"_s, u"41"_s, u"48"_s};
    for (int i = 0; i < draw.size(); ++i)
        setTexts(window, {{u"Text%1"_s.arg(i + 1), draw[i]}, {u"Text%1"_s.arg(i + 20), draw[i]}});
    setTexts(window, {{u"Text7"_s, u"07"_s}, {u"Text10"_s, u"45"_s}});
    clickButton(window, u"Command1"_s);
    return window;
}

QWidget *referenceWindow(ShellFixture &shell)
{
    QWidget *window = shell.open("textt", "txt2");
    if (!window)
        return nullptr;
    setTexts(window, {{u"T1"_s, u"7"_s}});
    clickButton(window, u"Command1"_s);
    return window;
}

// The number tally after a few presses and clicks, so that its counters
// show values.
QWidget *tallyWindow(ShellFixture &shell)
{
    QWidget *tally = shell.open("xmcs", "tj");
    click(tally, "number07", 3);
    click(tally, "number49", 2);
    click(tally, "number10", 1, Qt::RightButton);
    click(tally, "cellRed");
    if (tally)
        moveOver(tally); // the bare window: 红 is light blue again
    click(tally, "cellDigitSum6");
    return tally;
}

QWidget *tallyResult(ShellFixture &shell)
{
    click(tallyWindow(shell), "Label99");
    waitMs(2500); // the pop-up's own time
    return ShellFixture::visibleTopLevel("tjjg");
}

QWidget *tailTally(ShellFixture &shell)
{
    QWidget *tails = shell.open("wxtj", "Form10");
    click(tails, "Label16", 3);
    click(tails, "Label18", 2);
    click(tails, "Label12", 1, Qt::RightButton);
    click(tails, "Command1");
    pointAt(tails, "Label18");
    return tails;
}

QWidget *zodiacTally(ShellFixture &shell)
{
    QWidget *signs = shell.open("sxtj", "form11");
    click(signs, "Label13", 2);
    click(signs, "Label15", 3);
    click(signs, "Label12");
    click(signs, "Command1");
    return signs;
}

// A small sheet after 计算 and 特码盈亏 (10 on 12 and 5 on 双 at odds 40, 2
// and 2, with 12 drawn), saved and added to the running total.
QWidget *ledgerWindow(ShellFixture &shell)
{
    QWidget *window = shell.open("mmzs", "bm");
    if (!window)
        return nullptr;
    setTexts(window, {{u"date"_s, u"2026001"_s},
                      {u"Te8"_s, u"40"_s},
                      {u"Te14"_s, u"2"_s},
                      {u"Te15"_s, u"2"_s},
                      {u"Text12"_s, u"10"_s},
                      {u"s"_s, u"5"_s},
                      {u"Te1"_s, u"03"_s},
                      {u"Te2"_s, u"15"_s},
                      {u"Te3"_s, u"22"_s},
                      {u"Te4"_s, u"31"_s},
                      {u"Te5"_s, u"40"_s},
                      {u"Te6"_s, u"48"_s},
                      {u"Te7"_s, u"12"_s},
                      {u"Text50"_s, u"2026001"_s}});
    clickButton(window, u"Command8"_s);
    clickButton(window, u"Command2"_s);
    shell.dialogs().answerQuestion(true); // save this issue
    window->findChild<QAction *>(u"save"_s)->trigger();
    clickButton(window, u"Command4"_s);
    return window;
}

// Beside Form7 after replaying the made-up sample history; the run ends
// well within the settling time.
QWidget *backtestWindow(ShellFixture &shell)
{
    QWidget *form = shell.open("kjrq", "Form7");
    if (!form)
        return nullptr;
    clickButton(form, u"backtestButton"_s);
    auto *window = qobject_cast<BacktestWindow *>(ShellFixture::visibleTopLevel("backtest"));
    if (!window)
        return nullptr;
    window->setFileChooser(
        [](QWidget *, const QString &) { return QStringLiteral(ORIN_SAMPLE_HISTORY); });
    clickButton(window, u"chooseFile"_s);
    return window;
}

// Twenty made-up issues 2026001 .. 2026020, each settled and saved as 保存
// would: a few numbers and 单 or 双 at odds 40, 2 and 2 against an invented
// special number, so that most issues lose a little, two win big and the
// whole run ends below zero.
void saveSomeIssues(const DataFolder &folder)
{
    using F = LedgerField;
    const QList<MadeUpIssue> issues = {
        {{7, 12, 25, 33}, 10, F::StakeOnOdd, 20, u"31"_s},
        {{3, 18, 29}, 10, F::StakeOnEven, 20, u"41"_s},
        {{9, 21, 33, 45}, 10, F::StakeOnOdd, 20, u"40"_s},
        {{5, 17, 44}, 10, F::StakeOnEven, 20, u"44"_s},
        {{12, 24, 36}, 10, F::StakeOnOdd, 20, u"13"_s},
        {{1, 2, 3, 4}, 10, F::StakeOnEven, 20, u"22"_s},
        {{8, 19, 28, 39}, 10, F::StakeOnOdd, 20, u"46"_s},
        {{16, 41}, 20, F::StakeOnEven, 20, u"35"_s},
        {{11, 23, 47}, 10, F::StakeOnOdd, 20, u"02"_s},
        {{6, 30, 42}, 10, F::StakeOnEven, 20, u"17"_s},
        {{14, 27, 38}, 5, F::StakeOnOdd, 20, u"27"_s},
        {{10, 20, 30, 40}, 10, F::StakeOnEven, 20, u"09"_s},
        {{33, 45}, 20, F::StakeOnOdd, 20, u"44"_s},
        {{4, 24, 34}, 10, F::StakeOnEven, 20, u"38"_s},
        {{15, 29, 43}, 10, F::StakeOnOdd, 20, u"28"_s},
        {{7, 17, 37}, 10, F::StakeOnEven, 20, u"11"_s},
        {{22, 42}, 20, F::StakeOnOdd, 20, u"05"_s},
        {{13, 26, 39}, 10, F::StakeOnEven, 20, u"01"_s},
        {{8, 48}, 20, F::StakeOnOdd, 20, u"32"_s},
        {{19, 31, 43}, 10, F::StakeOnEven, 20, u"47"_s},
    };
    for (qsizetype i = 0; i < issues.size(); ++i) {
        if (!saveMadeUpIssue(folder, QString::number(2026001 + i), issues[i]))
            std::fprintf(stderr, "issue %lld: not saved\n", static_cast<long long>(i + 1));
    }
}

// What resting the pointer on an issue's bar shows.
void showIssueTip(QWidget *chartWindow, int index)
{
    auto *view = chartWindow ? chartWindow->findChild<QChartView *>() : nullptr;
    if (!view || view->chart()->series().isEmpty())
        return;
    QChart *chart = view->chart();
    const QPointF value(index, 0);
    const QPointF inChart = chart->mapToPosition(value, chart->series().first()) - QPointF(0, 20);
    const QPoint at = view->mapFromScene(chart->mapToScene(inChart));
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
}

// Twenty saved issues seen together, opened from the ledger's menu; the
// ledger stays open behind the chart.
QWidget *ledgerChart(ShellFixture &shell)
{
    saveSomeIssues(DataFolder(shell.folder()));
    QWidget *ledger = shell.open("mmzs", "bm");
    if (!ledger)
        return nullptr;
    ledger->findChild<QAction *>(u"profitTrend"_s)->trigger();
    QWidget *chart = ShellFixture::visibleTopLevel("profitChart");
    // The pointer resting on the bar of 2026011, once laid out.
    QTimer::singleShot(700, [chart] { showIssueTip(chart, 10); });
    return chart;
}

// The same twenty issues in the ledger book, opened from the ledger's menu,
// the row of 2026011 (a big win) current.
QWidget *ledgerBook(ShellFixture &shell)
{
    QWidget *ledger = shell.open("mmzs", "bm");
    if (!ledger)
        return nullptr;
    ledger->findChild<QAction *>(u"ledgerBook"_s)->trigger();
    QWidget *book = ShellFixture::visibleTopLevel("ledgerBook");
    auto *table = book ? book->findChild<QTableView *>(u"issuesTable"_s) : nullptr;
    if (table && table->model()->rowCount() > 10)
        table->selectRow(10);
    return book;
}

// The board worked from the keyboard: Tab into the cells, 07 and 19
// struck out by typing "07 Space 19 Space", then 31 reached and left with
// the focus frame.
QWidget *mainWindowByKeyboard(ShellFixture &shell)
{
    QWidget *board = shell.window();
    if (!activate(board))
        return nullptr;
    board->setFocus();
    typeKeys(u"Tab 0 7 Space 1 9 Space 3 1");
    return board;
}

// The board in 2026 (马年): 马 heads the five numbers 01 13 25 37 49, 49
// keeping its place under 猴. Taken last, since the year stays chosen.
QWidget *mainWindowIn2026(ShellFixture &shell)
{
    shell.window()->setFocus(); // no cell framed from the shot before
    shell.dialogs().answerTextInput(u"2026 马年"_s);
    shell.window()->findChild<QAction *>(u"yearTables"_s)->trigger();
    return shell.window();
}

struct Shot
{
    const char *name;
    QWidget *(*open)(ShellFixture &); // the window to photograph
    int settleMs;
};

const Shot kShots[] = {
    {"main-window", mainWindow, 4000},
    {"predictor-window", predictorWindow, 6000},
    {"reference-window", referenceWindow, 1000},
    {"tally-window", tallyWindow, 800},
    {"tally-result", tallyResult, 800},
    {"tail-tally", tailTally, 800},
    {"zodiac-tally", zodiacTally, 800},
    {"ledger-window", ledgerWindow, 1000},
    {"backtest-window", backtestWindow, 3000},
    {"ledger-chart", ledgerChart, 1500},
    {"ledger-book", ledgerBook, 1000},
    {"main-window-keyboard", mainWindowByKeyboard, 1000},
    {"main-window-2026", mainWindowIn2026, 1000},
};

bool save(QWidget *window, const QString &path)
{
    // What the screen shows where the window is, frame included when a
    // window manager draws one.
    const QRect area = window->frameGeometry();
    const QPixmap pixmap =
        window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return pixmap.save(path);
}

// Takes the shots one after another inside the event loop: each once its
// window has settled, with every other window closed before the next one.
// Ends the loop with the number of shots that failed.
class ShotRun
{
public:
    ShotRun(ShellFixture &shell, QDir out) : m_shell(shell), m_out(std::move(out)) {}
    void start()
    {
        QTimer::singleShot(0, [this] { takeNext(); });
    }

private:
    void takeNext()
    {
        if (m_next == std::size(kShots)) {
            QCoreApplication::exit(m_failures);
            return;
        }
        const Shot &shot = kShots[m_next++];
        QWidget *window = shot.open(m_shell);
        if (!window) {
            fail(shot.name, "not opened");
            QTimer::singleShot(0, [this] { takeNext(); });
            return;
        }
        QTimer::singleShot(shot.settleMs, [this, window, name = shot.name] {
            const QString path = m_out.filePath(QString::fromLatin1(name) + u".png"_s);
            if (save(window, path))
                std::printf("%s\n", qPrintable(path));
            else
                fail(name, "not saved");
            m_shell.closeOthers();
            QTimer::singleShot(300, [this] { takeNext(); });
        });
    }

    void fail(const char *name, const char *what)
    {
        std::fprintf(stderr, "%s: %s\n", name, what);
        ++m_failures;
    }

    ShellFixture &m_shell;
    const QDir m_out;
    std::size_t m_next = 0;
    int m_failures = 0;
};

// A box would wait for a click: each is noted instead. A shot that expects
// a question scripts its answer; any other is answered No.
void noteBoxes(ScriptedDialogs &dialogs)
{
    dialogs.whileShown([](const ScriptedDialogs::Shown &box) {
        std::fprintf(stderr, "box: %s: %s\n", qUtf8Printable(box.title), qUtf8Printable(box.text));
    });
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcessForBrowser(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle.toString());
    installChineseQtTranslations();
    if (argc < 2) {
        std::fprintf(stderr, "usage: orin_screenshots OUTDIR\n");
        return 2;
    }
    // The shots never touch the player's files (the shell's data folder is
    // a temporary one), nor the settings where the back-test keeps its last
    // file.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    // The chart windows are made in this process rather than by the plugin,
    // so that the shots can reach into them (their classes are this
    // program's own); the plugin makes the very same windows.
    ChartFactory charts;
    ShellFixture shell;
    if (!shell.setUp([&charts] { return &charts; }, loadWebSupport))
        std::fprintf(stderr, "main-window: not exposed\n");
    noteBoxes(shell.dialogs());

    ShotRun run(shell, QDir(QString::fromLocal8Bit(argv[1])));
    run.start();
    int failures = app.exec();
    if (!shell.tearDown()) {
        std::fprintf(stderr, "an answer was scripted for a box that never came\n");
        ++failures;
    }
    return failures;
}
