/*
 * Shows the saved issues' results as stacked bars, a win rising and a loss falling, with the
 * running total drawn as a line and a summary line underneath. IssueHistoryReader reads the files:
 * readingStarted puts the reading text in the summary, and historyRead hands the history to
 * showHistory, which builds a whole new chart and replaces the old one. Once the plot has its
 * width, thinLabels picks which issue numbers the axis shows and at what angle. Tooltips are
 * filtered on the view's viewport: issueAt maps the cursor to an issue and the tooltip covers that
 * issue's whole column.
 */
#include "ledger/profitchartwindow.h"

#include "ledger/issuehistoryreader.h"
#include "ledger/ledgertexts.h"
#include "ledger/profitcolours.h"
#include "model/axisstep.h"
#include "ui/centring.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

namespace T = LedgerText;

const QColor kTotalColour(0x1f, 0x4e, 0x9c);

constexpr int kLabelGap = 8; // pixels between two issue numbers on the axis

} // namespace

// A tool window that can be maximised. The reader is its child and is deleted with it.
ProfitChartWindow::ProfitChartWindow(DataFolder folder, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      m_reader(new IssueHistoryReader(std::move(folder), this))
{
    setObjectName(QStringLiteral("profitChart"));
    setWindowTitle(T::chartTitle.toString());

    m_view = new QChartView(new QChart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    // Tooltip events arrive at the viewport, not at the view, so that is where the filter sits.
    m_view->viewport()->installEventFilter(this);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_summary);

    connect(m_reader, &IssueHistoryReader::readingStarted, this,
            [this] { m_summary->setText(T::chartReading.toString()); });
    connect(m_reader, &IssueHistoryReader::historyRead, this, &ProfitChartWindow::showHistory);

    resize(900, 520);
    // The view starts with an empty chart until showHistory replaces it.
    reload();
    centreOnScreen(this);
}

void ProfitChartWindow::reload()
{
    m_reader->read();
}

void ProfitChartWindow::showHistory(const ProfitHistory &history)
{
    m_history = history;
    m_summary->setText(ProfitHistoryFiles::summaryLine(m_history));
    // QChartView::setChart releases the previous chart without deleting it, so it is deleted here
    // once the new chart is in place.
    QChart *previous = m_view->chart();
    m_view->setChart(createChart());
    delete previous;
    Q_EMIT historyShown();
}

QChart *ProfitChartWindow::createChart()
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignTop);
    // Reset for each new chart; while they stay like this, as they do for an empty history,
    // thinLabels does nothing.
    m_issueAxis = nullptr;
    m_labelStep = 0;
    const qsizetype count = m_history.issues.size();
    // An empty history gives a chart without series or axes; issueAt then finds no issue, so
    // hovering shows no tooltip.
    if (count == 0)
        return chart;

    // A bar rises for a win and falls for a loss; an even issue has none,
    // and shows only on hovering and in the flat run of the total.
    QList<qreal> wins;
    QList<qreal> losses;
    QList<QPointF> totals;
    wins.reserve(count);
    losses.reserve(count);
    totals.reserve(count);
    qreal low = 0;
    qreal high = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const IssueResult &result = m_history.issues.at(i);
        // Each issue puts its value in only one set: a net of -30 appends 0 to wins and -30 to
        // losses, so the stacked bar has a single visible piece.
        wins.append(std::max(result.net, 0.0));
        losses.append(std::min(result.net, 0.0));
        totals.append(QPointF(qreal(i), result.runningTotal));
        // low and high start at 0, so the amount axis always includes zero.
        low = std::min({low, result.net, result.runningTotal});
        high = std::max({high, result.net, result.runningTotal});
    }

    auto *winSet = new QBarSet(T::chartWins.toString());
    winSet->setColor(kWinColour);
    winSet->setBorderColor(kWinColour);
    winSet->append(wins);
    auto *lossSet = new QBarSet(T::chartLosses.toString());
    lossSet->setColor(kLossColour);
    lossSet->setBorderColor(kLossColour);
    lossSet->append(losses);
    auto *bars = new QStackedBarSeries;
    bars->append(winSet);
    bars->append(lossSet);

    auto *total = new QLineSeries;
    total->setName(T::chartRunningTotal.toString());
    total->setPen(QPen(kTotalColour, 2));
    total->append(totals);

    chart->addSeries(bars);
    chart->addSeries(total);

    m_issueAxis = new QCategoryAxis;
    m_issueAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Issue i is centred on value i; with 3 issues the axis runs from -0.5 to 2.5.
    m_issueAxis->setRange(-0.5, qreal(count) - 0.5);
    m_issueAxis->setStartValue(-0.5);
    m_issueAxis->setGridLineVisible(false);
    auto *amounts = new QValueAxis;
    // Since low ≤ 0 ≤ high, the two are equal only when every value is 0; the axis then runs from
    // 0 to 1.
    if (low == high)
        high = 1;
    amounts->setRange(low, high);
    amounts->applyNiceNumbers();
    amounts->setLabelFormat(QStringLiteral("%.10g"));
    chart->addAxis(m_issueAxis, Qt::AlignBottom);
    chart->addAxis(amounts, Qt::AlignLeft);
    // Both series share both axes, so issueAt and the tooltip can map through the first series.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(m_issueAxis);
        series->attachAxis(amounts);
    }

    // The labels depend on the width the plot gets, known after layout.
    connect(chart, &QChart::plotAreaChanged, this, &ProfitChartWindow::thinLabels,
            Qt::QueuedConnection);
    return chart;
}

// Every issue number when they fit side by side; otherwise turned upright and
// only every 2nd, 5th, 10th, ... so that none overlaps the next.
void ProfitChartWindow::thinLabels()
{
    // Called again on every change of the plot area; the checks below skip the work when the
    // labels would not change.
    const qreal width = m_view->chart()->plotArea().width();
    const qsizetype count = m_history.issues.size();
    if (!m_issueAxis || count == 0 || width <= 0)
        return;
    const QFontMetrics metrics(m_issueAxis->labelsFont());
    int widest = 0;
    for (const IssueResult &result : std::as_const(m_history.issues))
        widest = std::max(widest, metrics.horizontalAdvance(result.issue));
    // For example, 600 pixels over 200 issues gives 3 pixels per issue. A 15-pixel label height
    // plus the 8-pixel gap needs ceil(23 / 3) = 8 issues, which axisStep turns into the step.
    const qreal perIssue = width / qreal(count);
    const bool upright = widest + kLabelGap > perIssue;
    const int step =
        upright ? axisStep(int(std::ceil((metrics.height() + kLabelGap) / perIssue))) : 1;
    // Only a new step or a new angle rebuilds the labels.
    if (step == m_labelStep && upright == m_labelsUpright)
        return;
    m_labelStep = step;
    m_labelsUpright = upright;

    // categoriesLabels returns a copy, so removing labels while iterating over it is sound.
    for (const QString &label : m_issueAxis->categoriesLabels())
        m_issueAxis->remove(label);
    // The end values rise with i, as QCategoryAxis requires, and each label sits on the centre of
    // its issue.
    for (qsizetype i = 0; i < count; i += step)
        m_issueAxis->append(m_history.issues.at(i).issue, qreal(i));
    m_issueAxis->setLabelsAngle(upright ? -90 : 0);
}

std::optional<qsizetype> ProfitChartWindow::issueAt(QPoint viewportPosition) const
{
    QChart *chart = m_view->chart();
    const QList<QAbstractSeries *> series = chart->series();
    if (series.isEmpty())
        return std::nullopt;
    // The position goes from viewport to scene to chart coordinates before the plot area check.
    const QPointF at = chart->mapFromScene(m_view->mapToScene(viewportPosition));
    if (!chart->plotArea().contains(at))
        return std::nullopt;
    const qreal x = chart->mapToValue(at, series.first()).x();
    // Rounding to the nearest index gives each issue the column from i - 0.5 to i + 0.5: x = 1.4
    // picks 1 and x = 1.6 picks 2.
    const qsizetype index = qsizetype(std::floor(x + 0.5));
    if (index < 0 || index >= m_history.issues.size())
        return std::nullopt;
    return index;
}

bool ProfitChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport() || event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    // The whole column of an issue answers, so that a thin or an even bar
    // can be hovered too.
    const auto *help = static_cast<QHelpEvent *>(event);
    const std::optional<qsizetype> index = issueAt(help->pos());
    if (!index) {
        // The ToolTip event is consumed in both cases, so the view never shows a tooltip of its
        // own.
        QToolTip::hideText();
        return true;
    }
    QChart *chart = m_view->chart();
    QAbstractSeries *series = chart->series().first();
    // Only x matters here; the column's height is taken from the plot area.
    const QPointF left = chart->mapToPosition(QPointF(qreal(*index) - 0.5, 0), series);
    const QPointF right = chart->mapToPosition(QPointF(qreal(*index) + 0.5, 0), series);
    const QRectF plot = chart->plotArea();
    const QRectF column(QPointF(left.x(), plot.top()), QPointF(right.x(), plot.bottom()));
    const QRect shown = m_view->mapFromScene(chart->mapToScene(column)).boundingRect();
    // Given the column's rectangle, QToolTip hides the tip once the cursor leaves that column.
    QToolTip::showText(help->globalPos(),
                       ProfitHistoryFiles::issueDetails(m_history.issues.at(*index)),
                       m_view->viewport(), shown);
    return true;
}
