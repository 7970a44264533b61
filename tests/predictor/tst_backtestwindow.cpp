/*
 * Drives the back-test window as a user would, with Form7 opened in a `ShellFixture` shell for
 * each test. The helpers click Form7's button to open the window and swap in a scripted file
 * chooser. They write CSV histories into the fixture's directory and poll until the choose button
 * is enabled again, which marks the end of a run. Results are read back from the window's summary
 * label, table, bad-line box and chart by object name. Message boxes and text prompts go through
 * the fixture's scripted dialogs, which are checked in `cleanup`. Other tests compare the window
 * against Form7's own output, against a chosen lunar year, and against closing mid-run.
 */
#include "charts/chartfactory.h"
#include "handmadehistory.h"
#include "model/lunaryear.h"
#include "predictor/backtest.h"
#include "predictor/backtestdisplay.h"
#include "predictor/backtestwindow.h"
#include "support/filebytes.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Rows of the table for it, worked out by hand: the holds over three tries
// and the chance of each kill (tail 0 and 猴 aside, a tail or a sign holds
// for 44 or 45 of the 49 numbers; 25 are odd, 24 even).
const QStringList kHandMadeHistoryRows = {
    u"本期单双 3 1 33.3% 49.7% -16.3 与随机无异"_s, // 73/147
    u"杀尾1 3 2 66.7% 89.8% -23.1 与随机无异"_s,    // 132/147
    u"杀尾2 3 2 66.7% 89.8% -23.1 与随机无异"_s,
    u"杀尾3 3 2 66.7% 90.5% -23.8 与随机无异"_s, // 133/147
    u"杀尾4 3 2 66.7% 89.8% -23.1 与随机无异"_s,    u"杀尾5 3 2 66.7% 89.8% -23.1 与随机无异"_s,
    u"杀尾6 3 3 100.0% 89.8% +10.2 与随机无异"_s,
    u"杀肖1 3 2 66.7% 91.2% -24.5 与随机无异"_s, // 134/147
    u"杀肖2 3 3 100.0% 91.8% +8.2 与随机无异"_s, // 135/147
};

// `QFINDTESTDATA` looks up the 300-draw fixture next to the test's source or binary, so the test
// does not depend on the working directory.
QString sampleHistory()
{
    return QFINDTESTDATA("fixtures/sample-history.csv");
}

} // namespace

class TstBacktestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensBesideForm7AndShowsTheRates();
    void remembersTheLastFile();
    void unreadableFileIsSaid();
    void summaryLine_data();
    void summaryLine();
    void sampleHistoryDrawsTheRateOfTheChosenRow();
    void agreesWithWhatForm7Shows_data();
    void agreesWithWhatForm7Shows();
    void undatedHistoryTakesTheChosenYear();
    void closingMidRunIsSafe_data();
    void closingMidRunIsSafe();

private:
    BacktestWindow *openBacktest();
    QString write(const char *name, const QByteArray &bytes) const;
    // Chooses `path` in the window's file dialog; returns where it started.
    QString choose(BacktestWindow *window, const QString &path);
    void waitForResult(BacktestWindow *window);
    static QString tableRow(BacktestWindow *window, int row);

    // The lambda given to `setUp` in `init` hands this factory to the shell, so chart windows made
    // during a test come from it.
    ChartFactory m_charts; // the chart windows in this process, as the plugin makes them
    ShellFixture m_shell;
    // A reference into `m_shell`, so it must stay declared after `m_shell` to be initialized after
    // it.
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
    // A guarded pointer that becomes null when Form7 is destroyed. `cleanup` relies on this to
    // check that tearing down the shell closed the form.
    QPointer<QWidget> m_form;
};

void TstBacktestWindow::init()
{
    // Each test starts from a fresh shell with Form7 opened, so no window or dialog state carries
    // over between tests.
    QVERIFY(m_shell.setUp([this] { return &m_charts; }));
    m_form = m_shell.open(u"kjrq", u"Form7");
    QVERIFY(m_form);
}

void TstBacktestWindow::cleanup()
{
    // `tearDown` reports whether every scripted answer was used, so an answer queued for a prompt
    // that never appeared fails the test.
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
    QVERIFY(!m_form);
}

BacktestWindow *TstBacktestWindow::openBacktest()
{
    auto *button = m_form->findChild<QPushButton *>(u"backtestButton"_s);
    // Returns null instead of failing, because `QVERIFY` cannot be used in a function that returns
    // a value; the callers verify the result.
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    // The only one shown; nullptr when there are none or several.
    const QList<QWidget *> found = ShellFixture::visibleTopLevels(u"backtest");
    return found.size() == 1 ? qobject_cast<BacktestWindow *>(found.first()) : nullptr;
}

QString TstBacktestWindow::write(const char *name, const QByteArray &bytes) const
{
    const QString path = m_shell.filePath(QString::fromLatin1(name));
    // Uses `qFatal` rather than `QVERIFY` for the same reason: this helper returns the path.
    if (!writeBytes(path, bytes))
        qFatal("cannot write %s", name);
    return path;
}

QString TstBacktestWindow::choose(BacktestWindow *window, const QString &path)
{
    // The marker is what the function returns if the chooser is never called, which keeps "not
    // asked" apart from an empty start directory.
    QString start = u"<not asked>"_s;
    // The chooser stands in for the file dialog: it records the directory it was offered and
    // answers with `path`. An empty `path` acts like a cancelled dialog.
    window->setFileChooser([&start, path](QWidget *, const QString &from) {
        start = from;
        return path;
    });
    QTest::mouseClick(window->findChild<QPushButton *>(u"chooseFile"_s), Qt::LeftButton);
    return start;
}

void TstBacktestWindow::waitForResult(BacktestWindow *window)
{
    auto *choose = window->findChild<QPushButton *>(u"chooseFile"_s);
    // The choose button is disabled while a run is in progress. A long or slow run gets up to 20
    // seconds before the wait fails.
    QTRY_VERIFY_WITH_TIMEOUT(choose->isEnabled(), 20000);
    QVERIFY(!window->findChild<QProgressBar *>(u"progress"_s)->isVisible());
}

QString TstBacktestWindow::tableRow(BacktestWindow *window, int row)
{
    auto *table = window->findChild<QTableWidget *>(u"outputTable"_s);
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->item(row, column)->text());
    return cells.join(u' ');
}

void TstBacktestWindow::opensBesideForm7AndShowsTheRates()
{
    auto *button = m_form->findChild<QPushButton *>(u"backtestButton"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), u"历史回测..."_s);

    BacktestWindow *window = openBacktest();
    QVERIFY(window);
    QVERIFY(m_form->isVisible());
    QVERIFY(m_shell.window()->isVisible());
    // A second click on Form7's button must bring back the same window rather than open another
    // one.
    QCOMPARE(openBacktest(), window); // the open one, and only it

    auto *table = window->findChild<QTableWidget *>(u"outputTable"_s);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers.append(table->horizontalHeaderItem(column)->text());
    QCOMPARE(headers.join(u' '), u"项目 次数 准次数 准确率 随机准确率 相差(百分点) 结论"_s);

    // The first dialog in a fresh shell starts empty because no file has been chosen yet.
    QCOMPARE(choose(window, write("history.csv", kHandMadeHistory)), QString());
    waitForResult(window);
    QCOMPARE(window->findChild<QLabel *>(u"summary"_s)->text(),
             u"读入5期开奖，回测3次（每次用上一期算出的结果对照下一期特码）。"_s);
    QCOMPARE(table->rowCount(), kHandMadeHistoryRows.size());
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(tableRow(window, row), kHandMadeHistoryRows[row]);
    // The hand-made history has one malformed line, which is listed here; the other five lines are
    // read as draws.
    QCOMPARE(window->findChild<QPlainTextEdit *>(u"badLines"_s)->toPlainText(),
             u"第6行：日期之后有6个号码，应为7个（6个平码和特码）"_s);
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstBacktestWindow::remembersTheLastFile()
{
    const QString path = write("history.csv", kHandMadeHistory);
    BacktestWindow *window = openBacktest();
    QVERIFY(window);
    choose(window, path);
    waitForResult(window);
    window->close();
    // Runs the deferred deletion of the closed window now, so the next click has to build a new
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new window's dialog starts at it; choosing nothing changes nothing.
    window = openBacktest();
    QVERIFY(window);
    // Choosing nothing leaves the summary empty, keeps the progress bar hidden and keeps the
    // remembered file.
    QCOMPARE(choose(window, QString()), path);
    auto *summary = window->findChild<QLabel *>(u"summary"_s);
    QVERIFY(summary->text().isEmpty());
    QVERIFY(!window->findChild<QProgressBar *>(u"progress"_s)->isVisible());
    QCOMPARE(BacktestWindow::lastFile(), path);
}

void TstBacktestWindow::unreadableFileIsSaid()
{
    BacktestWindow *window = openBacktest();
    QVERIFY(window);
    const QString missing = m_shell.filePath(u"missing.csv"_s);
    choose(window, missing);
    // The error box appears asynchronously once the read fails, so the count is polled instead of
    // checked once.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.shown().size(), 1, 20000);
    QCOMPARE(m_dialogs.shown().first().title, u"Orin"_s);
    QCOMPARE(m_dialogs.shown().first().text, u"无法读取文件：%1"_s.arg(missing));
    // After a failed read the window is usable again, with the choose button enabled.
    QVERIFY(window->findChild<QPushButton *>(u"chooseFile"_s)->isEnabled());
}

void TstBacktestWindow::summaryLine_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("firstRow");

    // The file lists issues 3, 2, 1. The back-test reverses them, so its pairs are 1→2 (special 08
    // then 09) and 2→3 (09 then 07).
    QTest::newRow("newest first")
        << QByteArray("3,01,02,03,04,05,06,07\n2,01,02,03,04,05,06,09\n1,01,02,03,04,05,06,08")
        << u"读入3期开奖，回测2次（每次用上一期算出的结果对照下一期特码）。"
           u"文件按新到旧排列，已从最早一期开始回测。"_s
        // 08 then 09: 单 holds (25 of 49); 09 then 07: 双 fails (24 of 49).
        << u"本期单双 2 1 50.0% 50.0% 0.0 与随机无异"_s;
    // The pair whose earlier draw has issue "1a" counts as one failed run and is left out of the
    // tries. The chance shown is that of the one counted pair, 25/49 ≈ 51.0%.
    QTest::newRow("an issue the formula cannot read")
        << QByteArray("1a,01,02,03,04,05,06,07\n2,01,02,03,04,05,06,08\n3,01,02,03,04,05,06,09")
        << u"读入3期开奖，回测2次（每次用上一期算出的结果对照下一期特码）。"
           u"有1次公式无法计算（期号不是数字或位数太多），不计入。"_s
        // Only 08 then 09: 单 holds (25 of 49).
        << u"本期单双 1 1 100.0% 51.0% +49.0 与随机无异"_s;
    // A single draw gives no pairs, so the first row shows dashes and the "no data" verdict.
    QTest::newRow("too few draws")
        << QByteArray("1,01,02,03,04,05,06,07")
        << u"读入1期开奖，回测0次（每次用上一期算出的结果对照下一期特码）。"
           u"有效开奖不足两期相连，无法回测。"_s
        << u"本期单双 0 0 — — — 无数据"_s;
}

void TstBacktestWindow::summaryLine()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, summary);
    QFETCH(QString, firstRow);

    BacktestWindow *window = openBacktest();
    QVERIFY(window);
    choose(window, write("history.csv", csv));
    waitForResult(window);
    QCOMPARE(window->findChild<QLabel *>(u"summary"_s)->text(), summary);
    QCOMPARE(tableRow(window, 0), firstRow);
}

void TstBacktestWindow::sampleHistoryDrawsTheRateOfTheChosenRow()
{
    BacktestWindow *window = openBacktest();
    QVERIFY(window);
    choose(window, sampleHistory());
    waitForResult(window);
    QCOMPARE(window->findChild<QLabel *>(u"summary"_s)->text(),
             u"读入300期开奖，回测299次（每次用上一期算出的结果对照下一期特码）。"_s);
    QCOMPARE(window->findChild<QPlainTextEdit *>(u"badLines"_s)->toPlainText(), u"（没有）"_s);

    QChart *chart = window->findChild<QChartView *>(u"rateChart"_s)->chart();
    QCOMPARE(chart->title(), u"本期单双：每50次滑动准确率"_s);
    // Two series are expected: the window rates first, then the chance line.
    QCOMPARE(chart->series().size(), 2);
    // One point per window of 50 tries: the 50th to the 299th.
    auto *rate = qobject_cast<QLineSeries *>(chart->series().first());
    QVERIFY(rate);
    // 299 tries give 299 − 50 + 1 = 250 windows of 50, and the first window ends at try 50.
    QCOMPARE(rate->count(), 250);
    QCOMPARE(rate->at(0).x(), 50.0);

    auto *table = window->findChild<QTableWidget *>(u"outputTable"_s);
    // Selecting another table row switches the chart to that output; `rowOf` maps an output to its
    // row in the table.
    table->setCurrentCell(int(BackTest::rowOf(BackTest::Output::KillSign2)), 0);
    QCOMPARE(chart->title(), u"杀肖2：每50次滑动准确率"_s);
    QCOMPARE(qobject_cast<QLineSeries *>(chart->series().first())->count(), 250);
}

void TstBacktestWindow::agreesWithWhatForm7Shows_data()
{
    QTest::addColumn<int>("pair");
    QTest::newRow("first draw") << 0;
    // Pairs 156 and 157 lie on either side of a lunar-year boundary in the sample, so both years'
    // tables get exercised.
    QTest::newRow("last of the year") << 156;
    QTest::newRow("first of the next year") << 157;
    QTest::newRow("last draw but one") << 298;
}

// The draw typed into Form7 gives what the back-test checked for it.
void TstBacktestWindow::agreesWithWhatForm7Shows()
{
    QFETCH(int, pair);

    QFile file(sampleHistory());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const DrawHistory history = DrawHistory::fromCsv(file.readAll());
    const std::optional<BackTest::Report> report = BackTest::run(history, NumberTables::edition());
    QVERIFY(report);
    const DrawHistory::Draw &draw = history.draws[report->pairs[pair].earlier];
    // Assumes the sample has no skipped or reordered draws, so pair `n` starts at draw `n`.
    QCOMPARE(report->pairs[pair].earlier, pair);

    // The back-test takes each draw in its own lunar year; the player sets
    // the same year on the board, Form7 standing open beside it.
    QVERIFY(draw.date);
    // Queues the year as the answer to the prompt that the shell's year-tables action opens.
    m_dialogs.answerTextInput(QString::number(lunarYearOf(*draw.date)));
    m_shell.window()->findChild<QAction *>(u"yearTables"_s)->trigger();

    for (int i = 0; i < 6; ++i) {
        auto *box = m_form->findChild<QLineEdit *>(u"Text%1"_s.arg(i + 1));
        box->clear();
        QTest::keyClicks(box, numberText(draw.regular[std::size_t(i)]));
    }
    m_form->findChild<QLineEdit *>(u"Text7"_s)->clear();
    QTest::keyClicks(m_form->findChild<QLineEdit *>(u"Text7"_s), numberText(draw.special));
    m_form->findChild<QLineEdit *>(u"Text10"_s)->clear();
    QTest::keyClicks(m_form->findChild<QLineEdit *>(u"Text10"_s), draw.issue);
    // After the button click, starting `Timer1` at zero interval and waiting for one timeout lets
    // Form7's timed update run before its boxes are read.
    QTest::mouseClick(m_form->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    auto *timer = m_form->findChild<QTimer *>(u"Timer1"_s);
    QSignalSpy ticked(timer, &QTimer::timeout);
    timer->start(0);
    QVERIFY(ticked.wait());

    for (const BackTest::Row &row : BackTest::kRows) {
        const PredictorFormula::Output box = row.output;
        const QString name = PredictorFormula::objectName(box).toString();
        QCOMPARE(m_form->findChild<QLineEdit *>(name)->text(),
                 report->pairs[pair].prediction[box].value_or(u"<none>"_s));
    }
}

void TstBacktestWindow::undatedHistoryTakesTheChosenYear()
{
    QByteArray undated = kHandMadeHistory;
    // Drops the date column from the header and the six dates from the rows, so the draws carry no
    // date and the back-test has to use the year set on the board.
    undated.replace("期号,日期,", "期号,");
    for (const char *date :
         {",2004-02-03", ",2004-02-05", ",2004-02-07", ",2004-02-10", ",2004-02-12", ",2004-02-14"})
        undated.replace(date, "");
    const DrawHistory history = DrawHistory::fromCsv(undated);
    const auto signRows = [&history](int year) {
        // Dereferences the report without checking it, since the undated history is expected to
        // run.
        const std::optional<BackTest::Report> report = BackTest::run(history, NumberTables(year));
        QStringList rows;
        for (BackTest::Output output : {BackTest::Output::KillSign1, BackTest::Output::KillSign2}) {
            const BackTestDisplay::RowTexts texts = BackTestDisplay::rowTexts((*report)[output]);
            rows.append(
                QStringList{texts.tries, texts.holds, texts.rate, texts.chanceRate}.join(u' '));
        }
        return rows;
    };
    // The year's own sign has five numbers, the others four: kill sign 2
    // names 蛇 once, whose kill holds by chance less often in 2025 (蛇年).
    QVERIFY(signRows(2025) != signRows(2004));

    m_dialogs.answerTextInput(u"2025"_s);
    m_shell.window()->findChild<QAction *>(u"yearTables"_s)->trigger();
    BacktestWindow *window = openBacktest();
    QVERIFY(window);
    choose(window, write("undated.csv", undated));
    waitForResult(window);
    QStringList shown;
    for (BackTest::Output output : {BackTest::Output::KillSign1, BackTest::Output::KillSign2})
        shown.append(tableRow(window, int(BackTest::rowOf(output))).section(u' ', 1, 4));
    QCOMPARE(shown, signRows(2025));
}

void TstBacktestWindow::closingMidRunIsSafe_data()
{
    QTest::addColumn<bool>("closeForm7");
    QTest::newRow("the back-test closed") << false;
    QTest::newRow("Form7 closed under it") << true;
}

// A history long enough to be still running when the window goes.
void TstBacktestWindow::closingMidRunIsSafe()
{
    QFETCH(bool, closeForm7);

    QByteArray csv;
    // 200,000 draws with distinct seven-digit issues, so the run is still going when the window is
    // closed.
    for (int i = 0; i < 200000; ++i)
        csv += QByteArray::number(1000000 + i) + ",05,12,23,34,41,48," +
               numberText(i % 49 + 1 == 5 ? 1 : i % 49 + 1).toLatin1() + '\n';
    const QString path = write("long.csv", csv);

    QPointer<BacktestWindow> window = openBacktest();
    QVERIFY(window);
    choose(window, path);
    // The progress bar must still be showing, or the close would not happen mid-run.
    QVERIFY(window->findChild<QProgressBar *>(u"progress"_s)->isVisible());
    if (closeForm7)
        m_form->close();
    else
        window->close();
    // Runs the pending deletions so the guarded window pointer reflects whether the window was
    // actually destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(m_dialogs.shown().isEmpty());
    // Closing Form7 takes the back-test window with it; closing only the back-test window leaves
    // Form7 open.
    QCOMPARE(m_form.isNull(), closeForm7);
}

QTEST_MAIN(TstBacktestWindow)
#include "tst_backtestwindow.moc"
