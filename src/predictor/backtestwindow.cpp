/*
 * Runs the back-test off the GUI thread and shows what it found. chooseFile asks m_chooser for a
 * path and keeps it in the settings, start hands the path and a copy of the year's tables to
 * replay through QtConcurrent, and m_watcher passes the worker's progress to the bar and calls
 * finish when it ends. finish either tells the player the file could not be read or hands the
 * Outcome to showOutcome, which fills the table and the bad-line list and keeps the report in
 * m_report. Choosing another row of the table redraws the chart from m_report alone.
 */
#include "predictor/backtestwindow.h"

#include "model/programsettings.h"
#include "predictor/backtestdisplay.h"
#include "predictor/predictortexts.h"
#include "ui/dialogs.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFuture>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Written by chooseFile and read by lastFile, so the dialog opens at the last file chosen.
const QString kLastFileKey = QStringLiteral("backtest/lastFile");

// Columns of the table, in the order of the header labels set in createTable; ColumnCount is their
// number and the bound of the loops over them.
enum Column {
    OutputColumn,
    TriesColumn,
    HoldsColumn,
    RateColumn,
    ChanceColumn,
    DifferenceColumn,
    VerdictColumn,
    ColumnCount
};

// Runs on the worker thread. Reads the whole file, parses it and replays it, and adds one Outcome
// in every case, with read false when the file could not be read and no report when the run was
// stopped.
void replay(QPromise<BacktestWindow::Outcome> &promise, const QString &path,
            const NumberTables &undated)
{
    BacktestWindow::Outcome outcome;
    QFile file(path);
    // When the file cannot be opened the bytes stay empty and isOpen below makes read false.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Only an open file with no read error counts as read; an empty but readable file is read and
    // gives a history with no draws.
    outcome.read = file.isOpen() && file.error() == QFileDevice::NoError;
    if (outcome.read) {
        outcome.history = DrawHistory::fromCsv(bytes);
        outcome.report =
            BackTest::run(outcome.history, undated, [&promise](qsizetype done, qsizetype total) {
                if (done == 0)
                    promise.setProgressRange(0, int(total));
                promise.setProgressValue(int(done));
                return !promise.isCanceled();
            });
    }
    promise.addResult(std::move(outcome));
}

} // namespace

BacktestWindow::BacktestWindow(Dialogs &dialogs, NumberTablesSource tables, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_tables(std::move(tables))
{
    setObjectName(QStringLiteral("backtest"));
    setWindowTitle(PredictorText::backtestTitle.toString());

    // The standard open dialog, which setFileChooser can replace.
    m_chooser = [](QWidget *parent, const QString &start) {
        return QFileDialog::getOpenFileName(parent, PredictorText::chooseFileCaption.toString(),
                                            start, PredictorText::fileFilter.toString());
    };

    m_choose = new QPushButton(PredictorText::chooseFile.toString(), this);
    m_choose->setObjectName(QStringLiteral("chooseFile"));
    connect(m_choose, &QPushButton::clicked, this, &BacktestWindow::chooseFile);
    m_file = new QLabel(PredictorText::noFileYet.toString(), this);
    m_file->setObjectName(QStringLiteral("fileName"));
    m_file->setWordWrap(true);
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // Hidden until start shows it for a run.
    m_progress->hide();
    // The watcher carries the worker's progress to the GUI thread, so the bar follows the promise
    // without any code of its own.
    connect(&m_watcher, &QFutureWatcher<Outcome>::progressRangeChanged, m_progress,
            &QProgressBar::setRange);
    connect(&m_watcher, &QFutureWatcher<Outcome>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    // Called once the replay has ended, whether it ran out, was stopped, or failed to read.
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &BacktestWindow::finish);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);

    createTable();
    createChart();

    auto *method = new QLabel(PredictorText::method.toString(), this);
    method->setObjectName(QStringLiteral("method"));
    method->setWordWrap(true);
    QFont small = method->font();
    // The method text is set a tenth smaller than the window's font.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    method->setFont(small);

    auto *badLinesHeading = new QLabel(PredictorText::badLinesHeading.toString(), this);
    m_badLines = new QPlainTextEdit(this);
    m_badLines->setObjectName(QStringLiteral("badLines"));
    m_badLines->setReadOnly(true);
    m_badLines->setMaximumHeight(80);

    auto *top = new QHBoxLayout;
    top->addWidget(m_choose);
    top->addWidget(m_file, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_progress);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addWidget(method);
    layout->addWidget(m_chart, 1);
    layout->addWidget(badLinesHeading);
    layout->addWidget(m_badLines);

    resize(760, 760);
}

BacktestWindow::~BacktestWindow()
{
    // The worker holds nothing of the window's, but it is stopped here so
    // that no thread outlives the window by more than one draw.
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void BacktestWindow::createTable()
{
    // One row per entry of BackTest::kRows, in the same order, so a row's index is also its index
    // into kRows and into a report's rows.
    m_table = new QTableWidget(int(BackTest::kRowCount), ColumnCount, this);
    m_table->setObjectName(QStringLiteral("outputTable"));
    m_table->setHorizontalHeaderLabels({
        PredictorText::columnOutput.toString(),
        PredictorText::columnTries.toString(),
        PredictorText::columnHolds.toString(),
        PredictorText::columnRate.toString(),
        PredictorText::columnChance.toString(),
        PredictorText::columnDifference.toString(),
        PredictorText::columnVerdict.toString(),
    });
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < int(BackTest::kRowCount); ++row) {
        m_table->setItem(row, OutputColumn,
                         new QTableWidgetItem(BackTest::kRows[std::size_t(row)].label.toString()));
        // Every cell after the label gets an empty item now, since showOutcome sets texts through
        // item() without checking for null.
        for (int column = TriesColumn; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(row, column, item);
        }
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row shows at once, without a scroll bar.
    const int rowHeight = m_table->fontMetrics().height() + 10;
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            m_table->rowCount() * rowHeight + 2 * m_table->frameWidth());
    // Only the new row is taken from the signal; before any report showChart just clears the
    // chart.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) { showChart(row); });
}

void BacktestWindow::createChart()
{
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The view takes ownership of the chart.
    m_chart = new QChartView(chart, this);
    m_chart->setObjectName(QStringLiteral("rateChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(220);
}

void BacktestWindow::closeEvent(QCloseEvent *event)
{
    // Only asks the worker to stop; finish still runs when it ends and then shows nothing, as the
    // future is canceled.
    m_watcher.cancel();
    QWidget::closeEvent(event);
}

QString BacktestWindow::lastFile()
{
    return programSettings().value(kLastFileKey).toString();
}

void BacktestWindow::chooseFile()
{
    const QString path = m_chooser(this, lastFile());
    // An empty path means the dialog was left without a choice; the results shown so far stay.
    if (path.isEmpty())
        return;
    // Kept before the run starts, so even a file that turns out unreadable is where the dialog
    // opens next time.
    programSettings().setValue(kLastFileKey, path);
    start(path);
}

void BacktestWindow::start(const QString &path)
{
    m_path = path;
    m_file->setText(QDir::toNativeSeparators(path));
    m_summary->setText(PredictorText::running.toString());
    // Held off until finish, so no second run can replace the watcher's future while one is going.
    m_choose->setEnabled(false);
    // A range of 0 to 0 shows a busy bar until replay's first progress call sets the real range.
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    m_progress->show();
    // The replay runs on its own copy of the year's tables.
    m_watcher.setFuture(QtConcurrent::run(replay, path, m_tables()));
}

void BacktestWindow::finish()
{
    m_progress->hide();
    m_choose->setEnabled(true);
    const QFuture<Outcome> future = m_watcher.future();
    // A canceled run, or one that left no result, shows nothing new; the button and bar are
    // already back above.
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    const Outcome outcome = future.result();
    // An unreadable file clears the summary and leaves the table and chart of the last run as they
    // were.
    if (!outcome.read) {
        m_summary->clear();
        m_dialogs.information(
            this, Dialogs::applicationTitle(),
            PredictorText::cannotRead.toString().arg(QDir::toNativeSeparators(m_path)));
        return;
    }
    showOutcome(outcome);
}

void BacktestWindow::showOutcome(const Outcome &outcome)
{
    // Kept so that showChart can draw any row later, after the Outcome is gone.
    m_report = outcome.report;
    const BackTest::Report &report = *m_report;

    m_summary->setText(BackTestDisplay::summaryLine(outcome.history, report));

    for (int row = 0; row < int(BackTest::kRowCount); ++row) {
        const BackTestDisplay::RowTexts texts =
            BackTestDisplay::rowTexts(report.rows[std::size_t(row)]);
        m_table->item(row, TriesColumn)->setText(texts.tries);
        m_table->item(row, HoldsColumn)->setText(texts.holds);
        m_table->item(row, RateColumn)->setText(texts.rate);
        m_table->item(row, ChanceColumn)->setText(texts.chanceRate);
        m_table->item(row, DifferenceColumn)->setText(texts.difference);
        QTableWidgetItem *verdict = m_table->item(row, VerdictColumn);
        verdict->setText(texts.verdict);
        verdict->setToolTip(texts.verdictTip);
        QFont font = verdict->font();
        // Bold marks the verdicts better or worse than chance.
        font.setBold(texts.verdictStandsOut);
        verdict->setFont(font);
    }

    m_badLines->setPlainText(BackTestDisplay::badLines(outcome.history));

    // Keeps the row the player had chosen, or takes the first when none is current; showChart is
    // called as well because selecting a row that is already current changes nothing and would
    // leave the old chart.
    const int row = std::max(0, m_table->currentRow());
    m_table->selectRow(row);
    showChart(row);
}

void BacktestWindow::showChart(int row)
{
    QChart *chart = m_chart->chart();
    // Every call draws from nothing, so the series and axes of the row shown before are taken off
    // first.
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    // Before any report, or when the selection is cleared and row is -1, the chart is left empty.
    if (!m_report || row < 0 || row >= int(BackTest::kRowCount)) {
        chart->setTitle(QString());
        return;
    }
    const BackTestDisplay::RateChart shown = BackTestDisplay::rateChart(
        BackTest::kRows[std::size_t(row)].label, m_report->rows[std::size_t(row)]);
    chart->setTitle(shown.title);
    // A row with no full window shows only its title, which then says it is too short.
    if (shown.rate.isEmpty())
        return;

    auto *rate = new QLineSeries;
    rate->setName(PredictorText::chartRate.toString());
    rate->append(shown.rate);
    auto *chance = new QLineSeries;
    chance->setName(PredictorText::chartChance.toString());
    chance->append(shown.chance);
    // The chance line is dashed and grey, so it reads apart from the rate line.
    QPen dashed(Qt::darkGray);
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    chance->setPen(dashed);
    chart->addSeries(rate);
    chart->addSeries(chance);

    auto *x = new QValueAxis;
    x->setTitleText(PredictorText::chartAxisPair.toString());
    x->setLabelFormat(QStringLiteral("%d"));
    x->setRange(shown.firstPair, shown.lastPair);
    // Dynamic ticks anchored at 0 fall on multiples of the step, so with a step of 50 the marks
    // sit at 50, 100 and so on whatever the first pair is.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(shown.pairStep);
    auto *y = new QValueAxis;
    y->setTitleText(PredictorText::chartAxisRate.toString());
    y->setLabelFormat(QStringLiteral("%d"));
    y->setRange(shown.lowestRate, shown.highestRate);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Both series are attached to both axes only after the axes are on the chart.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}
