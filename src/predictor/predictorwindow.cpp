#include "predictor/predictorwindow.h"

#include "predictor/predictortexts.h"
#include "ui/centring.h"
#include "ui/dialogs.h"
#include "ui/enterkey.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using PredictorFormula::Input;
using PredictorFormula::Output;

namespace {

constexpr int kBoxWidth = 40;
constexpr int kIssueBoxWidth = 90;

// The rows of the window's grid; column 0 holds the row labels.
enum Row { DrawOrderRow, AscendingRow, ParityRow, KillTailsRow, KillSignsRow };

QLabel *rowLabel(QStringView text, QGridLayout *grid, int row)
{
    auto *label = new QLabel(text.toString());
    grid->addWidget(label, row, 0);
    return label;
}

} // namespace

PredictorWindow::PredictorWindow(Dialogs &dialogs, ChartSupportSource charts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_charts(std::move(charts)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(PredictorText::title.toString());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto *heading = new QLabel(PredictorText::heading.toString(), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    createInputRows(grid);
    createOutputRows(grid);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Label6"));
    m_confirm = new QPushButton(PredictorText::confirm.toString(), this);
    m_confirm->setObjectName(QStringLiteral("Command1"));
    m_confirm->setDefault(true);
    clickOnEnter(this, m_confirm);
    connect(m_confirm, &QPushButton::clicked, this, &PredictorWindow::confirm);
    auto *backtest = new QPushButton(PredictorText::backtest.toString(), this);
    backtest->setObjectName(QStringLiteral("backtestButton"));
    connect(backtest, &QPushButton::clicked, this, &PredictorWindow::openBacktest);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(backtest);
    bottom->addWidget(m_confirm);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &PredictorWindow::run);

    adjustSize();
    centreOnScreen(this);
}

QLineEdit *PredictorWindow::addBox(const QString &name, const QString &text, QGridLayout *grid,
                                   int row, int column)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(kBoxWidth);
    grid->addWidget(box, row, column);
    return box;
}

void PredictorWindow::createInputRows(QGridLayout *grid)
{
    const QString zero = PredictorText::numberPreset.toString();
    rowLabel(PredictorText::drawOrderLabel, grid, DrawOrderRow);
    for (std::size_t i = 0; i < PredictorFormula::kRegularInputs.size(); ++i) {
        const Input box = PredictorFormula::kRegularInputs[i];
        m_inputs[std::size_t(box)] = addBox(PredictorFormula::objectName(box).toString(), zero,
                                            grid, DrawOrderRow, int(i) + 1);
    }
    auto *special = new QLabel(PredictorText::specialLabel.toString(), this);
    special->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(special, DrawOrderRow, 7);
    m_inputs[std::size_t(Input::Special)] = addBox(
        PredictorFormula::objectName(Input::Special).toString(), zero, grid, DrawOrderRow, 8);
    QLineEdit *issue = addBox(PredictorFormula::objectName(Input::Issue).toString(),
                              PredictorText::issuePreset.toString(), grid, DrawOrderRow, 9);
    issue->setFixedWidth(kIssueBoxWidth);
    m_inputs[std::size_t(Input::Issue)] = issue;

    // The same numbers in ascending order, for the player's eye only.
    rowLabel(PredictorText::ascendingOrderLabel, grid, AscendingRow);
    for (int i = 0; i < 6; ++i)
        addBox(QStringLiteral("Text%1").arg(20 + i), zero, grid, AscendingRow, i + 1);
}

void PredictorWindow::createOutputRows(QGridLayout *grid)
{
    struct OutputRow
    {
        Row row;
        QStringView label;
        // Left to right, as many as the row has. No step fills the last two
        // kill signs, Text19 and Text13.
        std::array<QStringView, 6> boxes;
    };
    const std::array<OutputRow, 3> rows = {{
        {ParityRow, PredictorText::parityLabel, {u"Text8"}},
        {KillTailsRow,
         PredictorText::killTailsLabel,
         {u"Text9", u"Text11", u"Text15", u"Text16", u"Text17", u"Text18"}},
        {KillSignsRow, PredictorText::killSignsLabel, {u"Text12", u"Text14", u"Text19", u"Text13"}},
    }};
    for (const OutputRow &row : rows) {
        rowLabel(row.label, grid, row.row);
        for (std::size_t i = 0; i < row.boxes.size() && !row.boxes[i].isEmpty(); ++i) {
            QLineEdit *box = addBox(row.boxes[i].toString(), QString(), grid, row.row, int(i) + 1);
            for (Output output : PredictorFormula::kAllOutputs) {
                if (PredictorFormula::objectName(output) == row.boxes[i])
                    m_outputs[std::size_t(output)] = box;
            }
        }
    }

    QLineEdit *sum = addBox(PredictorFormula::objectName(Output::Sum).toString(), QString(), grid,
                            KillSignsRow, 9);
    sum->hide();
    m_outputs[std::size_t(Output::Sum)] = sum;
}

void PredictorWindow::closeEvent(QCloseEvent *event)
{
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
        m_backtest->setWindowState(m_backtest->windowState() & ~Qt::WindowMinimized);
        m_backtest->raise();
        m_backtest->activateWindow();
        return;
    }
    ChartSupport *charts = m_charts ? m_charts() : nullptr;
    if (!charts) {
        m_dialogs.information(this, Dialogs::applicationTitle(),
                              PredictorText::chartsUnavailable.toString());
        return;
    }
    m_backtest = charts->createBacktestWindow(m_dialogs, this);
    m_backtest->setAttribute(Qt::WA_DeleteOnClose);
    centreOnScreen(m_backtest);
    m_backtest->show();
}

void PredictorWindow::run()
{
    PredictorFormula::Inputs inputs;
    for (Input box : PredictorFormula::kAllInputs)
        inputs[box] = m_inputs[std::size_t(box)]->text();
    const PredictorFormula::Result result = PredictorFormula::compute(inputs);
    showResult(result);
    m_timer->stop();
    if (result.complete())
        return;

    // The timer waits while the box is up, so a tick never opens a second
    // box over it; the next try comes a full interval after it is closed.
    const QPointer<PredictorWindow> alive(this);
    m_dialogs.information(this, result.failure->title.toString(), result.failure->text.toString());
    if (alive && isVisible())
        m_timer->start(kInterval);
}

void PredictorWindow::showResult(const PredictorFormula::Result &result)
{
    for (Output box : PredictorFormula::kAllOutputs) {
        const std::optional<QString> &text = result[box];
        if (!text)
            continue;
        if (box == Output::Status)
            m_status->setText(*text);
        else
            m_outputs[std::size_t(box)]->setText(*text);
    }
}
