// Makes the screenshots of the README: starts the program as main.cpp does,
// opens each window the way the player would (through the main window's
// menu), and saves what the screen shows of it as OUTDIR/<name>.png. Run it
// under an X server (scripts/screenshots.sh does, in a loopback-only network
// namespace, since the banner points outside).
//
//   orin_screenshots OUTDIR

#include "app/windows.h"
#include "board/mainwindow.h"
#include "charts/chartfactory.h"
#include "ledger/madeupissues.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "predictor/backtestwindow.h"
#include "ui/dialogs.h"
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
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A box would wait for a click; the shots answer Yes and note it.
class QuietDialogs : public Dialogs
{
public:
    void information(QWidget *, const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    }
    bool question(QWidget *, const QString &, const QString &) override { return true; }
    std::optional<QString> textInput(QWidget *, const QString &, const QString &,
                                     const QString &preset) override
    {
        return preset;
    }
};

struct Shot
{
    const char *name;
    std::function<QWidget *()> open; // the window to photograph
    int settleMs;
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

QWidget *visibleTopLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Opens a window from the main window's menu, as the player would.
QWidget *openEntry(MainWindow &main, const char *entry, const char *window)
{
    QAction *action = main.findChild<QAction *>(QString::fromLatin1(entry));
    if (!action)
        return nullptr;
    action->trigger();
    return visibleTopLevel(window);
}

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

// Moves the pointer over a control, or over the bare window at its corner
// when no name is given.
void pointAt(QWidget *window, const char *name = nullptr)
{
    QWidget *target =
        window && name ? window->findChild<QWidget *>(QString::fromLatin1(name)) : window;
    if (!target)
        return;
    const QPointF at = name ? QRectF(target->rect()).center() : QPointF(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Every window but the main one, closed; a window that brings another back
// as it closes is followed by that one.
void closeAllBut(QWidget *main)
{
    for (bool closed = true; closed;) {
        closed = false;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != main && w->isVisible()) {
                w->close();
                closed = true;
                break;
            }
        }
    }
}

// The number tally after a few presses and clicks, so that its counters
// show values.
QWidget *countSome(MainWindow &main)
{
    QWidget *tally = openEntry(main, "xmcs", "tj");
    click(tally, "number07", 3);
    click(tally, "number49", 2);
    click(tally, "number10", 1, Qt::RightButton);
    click(tally, "cellRed");
    pointAt(tally); // the bare window: 红 is light blue again
    click(tally, "cellDigitSum6");
    return tally;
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
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir data; // the shots never touch the player's files
    // Nor the player's settings, where the back-test keeps its last file.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const DataFolder folder(data.path());

    QuietDialogs dialogs;
    MainWindow main(dialogs, folder, loadWebSupport);
    // The chart windows are made in this process rather than by the plugin,
    // so that the shots can reach into them (their classes are this
    // program's own); the plugin makes the very same windows.
    ChartFactory charts;
    registerWindows(main, dialogs, folder, [&charts] { return &charts; });
    main.show();

    const QList<Shot> shots = {
        {"main-window", [&main]() -> QWidget * { return &main; }, 4000},
        // After a complete run of the worked example; the run comes with the
        // timer's tick, within the settling time.
        {"predictor-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("kjrq"))->trigger();
             QWidget *window = visibleTopLevel("Form7");
             if (!window)
                 return nullptr;
             const QStringList draw = {QStringLiteral("05"), QStringLiteral("12"),
                                       QStringLiteral("23"), QStringLiteral("34"),
                                       QStringLiteral("41"), QStringLiteral("48")};
             for (int i = 0; i < draw.size(); ++i) {
                 window->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1))
                     ->setText(draw[i]);
                 window->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 20))
                     ->setText(draw[i]);
             }
             window->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(QStringLiteral("07"));
             window->findChild<QLineEdit *>(QStringLiteral("Text10"))
                 ->setText(QStringLiteral("45"));
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return window;
         },
         6000},
        {"reference-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("textt"))->trigger();
             QWidget *window = visibleTopLevel("txt2");
             if (!window)
                 return nullptr;
             window->findChild<QLineEdit *>(QStringLiteral("T1"))->setText(QStringLiteral("7"));
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return window;
         },
         1000},
        {"tally-window", [&main] { return countSome(main); }, 800},
        {"tally-result",
         [&main]() -> QWidget * {
             click(countSome(main), "Label99");
             waitMs(2500); // the pop-up's own time
             return visibleTopLevel("tjjg");
         },
         800},
        {"tail-tally",
         [&main] {
             QWidget *tails = openEntry(main, "wxtj", "Form10");
             click(tails, "Label16", 3);
             click(tails, "Label18", 2);
             click(tails, "Label12", 1, Qt::RightButton);
             click(tails, "Command1");
             pointAt(tails, "Label18");
             return tails;
         },
         800},
        {"zodiac-tally",
         [&main] {
             QWidget *signs = openEntry(main, "sxtj", "form11");
             click(signs, "Label13", 2);
             click(signs, "Label15", 3);
             click(signs, "Label12");
             click(signs, "Command1");
             return signs;
         },
         800},
        // A small sheet after 计算 and 特码盈亏 (10 on 12 and 5 on 双 at odds
        // 40, 2 and 2, with 12 drawn), saved and added to the running total.
        {"ledger-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("mmzs"))->trigger();
             QWidget *window = visibleTopLevel("bm");
             if (!window)
                 return nullptr;
             const QList<std::pair<const char *, const char *>> sheet = {
                 {"date", "2026001"}, {"Te8", "40"},        {"Te14", "2"}, {"Te15", "2"},
                 {"Text12", "10"},    {"s", "5"},           {"Te1", "03"}, {"Te2", "15"},
                 {"Te3", "22"},       {"Te4", "31"},        {"Te5", "40"}, {"Te6", "48"},
                 {"Te7", "12"},       {"Text50", "2026001"}};
             for (const auto &[name, text] : sheet)
                 window->findChild<QLineEdit *>(QLatin1String(name))->setText(QLatin1String(text));
             window->findChild<QPushButton *>(QStringLiteral("Command8"))->click();
             window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
             window->findChild<QAction *>(QStringLiteral("save"))->trigger();
             window->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
             return window;
         },
         1000},
        // Beside Form7 after replaying the made-up sample history; the run
        // ends well within the settling time.
        {"backtest-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("kjrq"))->trigger();
             QWidget *form = visibleTopLevel("Form7");
             if (!form)
                 return nullptr;
             form->findChild<QPushButton *>(QStringLiteral("backtestButton"))->click();
             auto *window = qobject_cast<BacktestWindow *>(visibleTopLevel("backtest"));
             if (!window)
                 return nullptr;
             window->setFileChooser(
                 [](QWidget *, const QString &) { return QStringLiteral(ORIN_SAMPLE_HISTORY); });
             window->findChild<QPushButton *>(QStringLiteral("chooseFile"))->click();
             return window;
         },
         3000},
        // Twenty saved issues seen together, opened from the ledger's menu;
        // the ledger stays open behind the chart.
        {"ledger-chart",
         [&main, &folder]() -> QWidget * {
             saveSomeIssues(folder);
             QWidget *ledger = openEntry(main, "mmzs", "bm");
             if (!ledger)
                 return nullptr;
             ledger->findChild<QAction *>(QStringLiteral("profitTrend"))->trigger();
             QWidget *chart = visibleTopLevel("profitChart");
             // The pointer resting on the bar of 2026011, once laid out.
             QTimer::singleShot(700, [chart] { showIssueTip(chart, 10); });
             return chart;
         },
         1500},
    };

    int failures = 0;
    qsizetype next = 0;
    std::function<void()> takeNext = [&] {
        if (next == shots.size()) {
            QCoreApplication::exit(failures);
            return;
        }
        const Shot &shot = shots[next++];
        QWidget *window = shot.open();
        if (!window) {
            std::fprintf(stderr, "%s: not opened\n", shot.name);
            ++failures;
            QTimer::singleShot(0, takeNext);
            return;
        }
        QTimer::singleShot(shot.settleMs, [&, window, name = shot.name] {
            const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            if (!save(window, path)) {
                std::fprintf(stderr, "%s: not saved\n", name);
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
            closeAllBut(&main);
            QTimer::singleShot(300, takeNext);
        });
    };
    QTimer::singleShot(0, takeNext);
    return app.exec();
}
