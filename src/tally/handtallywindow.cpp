#include "tally/handtallywindow.h"

#include "tally/tallycells.h"
#include "tally/tallytexts.h"
#include "ui/centring.h"
#include "ui/clickablecell.h"
#include "ui/windowstacking.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::span<const HandTallyCell> cellsOf(HandTallyWindow::Kind kind)
{
    return kind == HandTallyWindow::Kind::Tails ? HandTally::tailCells() : HandTally::signCells();
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

HandTallyWindow::HandTallyWindow(Kind kind, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_tally(cellsOf(kind)), m_whiteHover(kind == Kind::Tails)
{
    const bool tails = kind == Kind::Tails;
    setObjectName(tails ? QStringLiteral("Form10") : QStringLiteral("form11"));
    setWindowTitle((tails ? TallyText::tailTitle : TallyText::signTitle).toString());
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(TallyColour::background));
    // Moves over the bare window reach this window itself.
    setMouseTracking(true);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const auto cells = m_tally.cells();
    for (int i = 0; i < int(cells.size()); ++i) {
        auto *cell = new ClickableCell(cells[i].label.toString(), this);
        cell->setObjectName(cells[i].cellName.toString());
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameShape(QFrame::Box);
        cell->setAutoFillBackground(true);
        cell->setMinimumSize(36, 28);
        QFont font = cell->font();
        font.setBold(true);
        font.setPointSize(12);
        cell->setFont(font);
        setColour(cell, QPalette::WindowText, Qt::black);
        setCellColour(cell, TallyColour::background);
        connect(cell, &ClickableCell::pressed, this,
                [this, i](Qt::MouseButton button) { press(i, button); });
        if (m_whiteHover) {
            cell->setMouseTracking(true);
            connect(cell, &ClickableCell::hovered, this,
                    [this, cell] { setCellColour(cell, TallyColour::white); });
        }
        m_cells.append(cell);

        auto *counter = new QLabel(m_tally.counterText(i), this);
        counter->setObjectName(cells[i].counterName.toString());
        counter->setAlignment(Qt::AlignCenter);
        counter->setFont(font);
        setColour(counter, QPalette::WindowText, Qt::red);
        m_counters.append(counter);

        grid->addWidget(cell, 0, i);
        grid->addWidget(counter, 1, i);
    }

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 3 + 12);

    auto *show = new QPushButton(TallyText::show.toString(), this);
    show->setObjectName(QStringLiteral("Command1"));
    connect(show, &QPushButton::clicked, this, &HandTallyWindow::showSummary);

    m_keepOnTop = new QCheckBox(TallyText::keepOnTop.toString(), this);
    m_keepOnTop->setObjectName(QStringLiteral("Check1"));
    connect(m_keepOnTop, &QCheckBox::toggled, this, [this](bool on) { setKeptOnTop(this, on); });

    // A check box follows the pointer for its own hover and passes the moves
    // on; over a control they must not count as moves over the bare window.
    for (QWidget *control : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(show),
                             static_cast<QWidget *>(m_keepOnTop)})
        control->setAttribute(Qt::WA_NoMousePropagation);

    auto *controls = new QHBoxLayout;
    controls->addWidget(show);
    controls->addWidget(m_keepOnTop);
    controls->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addLayout(grid);
    column->addWidget(m_text);
    column->addLayout(controls);
    column->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    centreOnScreen(this);
}

void HandTallyWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_whiteHover) {
        for (ClickableCell *cell : std::as_const(m_cells))
            setCellColour(cell, TallyColour::background);
    }
    QWidget::mouseMoveEvent(event);
}

void HandTallyWindow::press(int index, Qt::MouseButton button)
{
    m_tally.press(index, button);
    m_counters[index]->setText(m_tally.counterText(index));
}

void HandTallyWindow::showSummary()
{
    m_text->setPlainText(m_tally.summaryLine());
}

void HandTallyWindow::setCellColour(ClickableCell *cell, unsigned int rgb)
{
    const QColor colour(rgb);
    if (cell->palette().color(QPalette::Window) != colour)
        setColour(cell, QPalette::Window, colour);
}
