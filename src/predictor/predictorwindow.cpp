/*
 * Shows Form7 and runs the formula on a timer. The constructor builds the grid from
 * PredictorFormula::boxes() and keeps the input and output boxes in arrays indexed by their enum
 * values. Confirm shows the pending text and starts the timer; each tick calls run, which copies
 * the input texts, calls compute with the current tables and writes back only the boxes the result
 * names. A failed run shows the error box and, if the window is still open, tries again one
 * interval after the box is closed. The back-test button opens a single back-test window built by
 * the chart support.
 */
#include "predictor/predictorwindow.h"

#include "predictor/predictortexts.h"
#include "ui/centring.h"
#include "ui/dialogs.h"
#include "ui/enterkey.h"
#include "ui/windowstacking.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Control = PredictorFormula::Control;
using PredictorFormula::Input;
using PredictorFormula::Output;

namespace {

constexpr int kBoxWidth = 40;
// The issue box is wider than the number boxes because an issue has more digits.
constexpr int kIssueBoxWidth = 90;

} // namespace

PredictorWindow::PredictorWindow(Dialogs &dialogs, NumberTablesSource tables,
                                 ChartSupportSource charts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_tables(std::move(tables)),
      m_charts(std::move(charts)), m_timer(new QTimer(this))
{
    setObjectName(Control::window.toString());
    setWindowTitle(PredictorText::title.toString());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto *heading = new QLabel(PredictorText::heading.toString(), this);
    heading->setObjectName(Control::heading.toString());
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);

    // The grid is filled before the status label and buttons are made, so Tab reaches the boxes
    // first.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    createGrid(grid);

    m_status = new QLabel(this);
    m_status->setObjectName(Control::status.toString());
    m_confirm = new QPushButton(PredictorText::confirm.toString(), this);
    m_confirm->setObjectName(Control::confirm.toString());
    m_confirm->setDefault(true);
    clickOnEnter(this, m_confirm);
    connect(m_confirm, &QPushButton::clicked, this, &PredictorWindow::confirm);
    auto *backtest = new QPushButton(PredictorText::backtest.toString(), this);
    backtest->setObjectName(Control::backtest.toString());
    connect(backtest, &QPushButton::clicked, this, &PredictorWindow::openBacktest);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(backtest);
    bottom->addWidget(m_confirm);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // The window keeps the size of its layout, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_timer->setObjectName(Control::timer.toString());
    // The timer is only set up here; it first starts on confirm, so no run happens until the
    // player confirms.
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &PredictorWindow::run);

    // The size is fixed before centring, so the centring uses the window's final size.
    adjustSize();
    centreOnScreen(this);
}

void PredictorWindow::createGrid(QGridLayout *grid)
{
    // The row labels go into column 0 in GridRow order, which is the order of kGridRowLabels.
    for (std::size_t row = 0; row < PredictorFormula::kGridRowLabels.size(); ++row)
        grid->addWidget(new QLabel(PredictorFormula::kGridRowLabels[row].toString()), int(row), 0);

    for (const PredictorFormula::Box &cell : PredictorFormula::boxes()) {
        auto *box = new QLineEdit(cell.preset.toString(), this);
        box->setObjectName(cell.objectName.toString());
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(cell.wide ? kIssueBoxWidth : kBoxWidth);
        if (cell.hidden)
            box->hide();
        grid->addWidget(box, int(cell.row), cell.column);
        // Each Input appears once in the table, so every slot of m_inputs is filled and run can
        // read all of them.
        if (const Input *input = std::get_if<Input>(&cell.role)) {
            m_inputs[std::size_t(*input)] = box;
            // The special box sits in column 8, so its label goes into column 7, the column the
            // table leaves free.
            if (*input == Input::Special) {
                auto *special = new QLabel(PredictorText::specialLabel.toString(), this);
                special->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid->addWidget(special, int(cell.row), cell.column - 1);
            }
        } else if (const Output *output = std::get_if<Output>(&cell.role)) {
            // Output::Status has no box in the table, so its slot stays empty and showResult sends
            // its text to the status label.
            m_outputs[std::size_t(*output)] = box;
        }
    }
}

void PredictorWindow::closeEvent(QCloseEvent *event)
{
    // Stopping the timer keeps a pending tick from running into a window that has been closed.
    m_timer->stop();
    QWidget::closeEvent(event);
}

void PredictorWindow::confirm()
{
    m_status->setText(PredictorText::pending.toString());
    // A second click while pending starts the wait again.
    m_timer->start(kInterval);
}

void PredictorWindow::openBacktest()
{
    // One back-test at a time, beside this window and closed with it.
    if (m_backtest && m_backtest->isVisible()) {
        bringToFront(m_backtest);
        return;
    }
    // An empty source, or one that returns null, means the computer cannot show charts.
    ChartSupport *charts = m_charts ? m_charts() : nullptr;
    if (!charts) {
        m_dialogs.information(this, Dialogs::applicationTitle(),
                              PredictorText::chartsUnavailable.toString());
        return;
    }
    m_backtest = charts->createBacktestWindow(m_dialogs, m_tables, this);
    // A closed back-test window is deleted, so the next click builds a new one.
    m_backtest->setAttribute(Qt::WA_DeleteOnClose);
    centreOnScreen(m_backtest);
    m_backtest->show();
}

void PredictorWindow::run()
{
    PredictorFormula::Inputs inputs;
    for (Input box : PredictorFormula::kAllInputs)
        inputs[box] = m_inputs[std::size_t(box)]->text();
    // The tables are fetched again on each run, so a run uses the ones current at that moment.
    const PredictorFormula::Result result = PredictorFormula::compute(inputs, m_tables());
    showResult(result);
    // A run happens once per start, whether it succeeds or fails.
    m_timer->stop();
    if (result.complete())
        return;

    // The timer waits while the box is up, so a tick never opens a second
    // box over it; the next try comes a full interval after it is closed.
    const QPointer<PredictorWindow> alive(this);
    m_dialogs.information(this, result.failure->title.toString(), result.failure->text.toString());
    // The QPointer catches a window deleted while the box was open, and isVisible catches one that
    // was closed, so neither restarts the timer.
    if (alive && isVisible())
        m_timer->start(kInterval);
}

void PredictorWindow::showResult(const PredictorFormula::Result &result)
{
    for (Output box : PredictorFormula::kAllOutputs) {
        const std::optional<QString> &text = result[box];
        // A box the run did not write keeps its earlier text, for example a second kill sign that
        // had no sign to show.
        if (!text)
            continue;
        if (box == Output::Status)
            m_status->setText(*text);
        else
            m_outputs[std::size_t(box)]->setText(*text);
    }
}
