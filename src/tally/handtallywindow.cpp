/*
 * Builds one hand tally window for either cell table. The layout is a grid row of CommandCells
 * with counter labels beneath, then a summary box, then 查看 beside the keep-on-top check box. A
 * cell press goes through press, which steps the HandTally and then calls showCounter. That way
 * the label and the cell's accessible name follow the counter text after every press. The summary
 * box changes only when 查看 is clicked.
 */
#include "tally/handtallywindow.h"

#include "tally/tallycells.h"
#include "tally/tallytexts.h"
#include "ui/appearance.h"
#include "ui/cellaccessible.h"
#include "ui/cellgrid.h"
#include "ui/centring.h"
#include "ui/commandcell.h"
#include "ui/windowstacking.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::span<const HandTallyCell> cellsOf(HandTallyWindow::Kind kind)
{
    // Any kind other than Tails gets the sign table.
    return kind == HandTallyWindow::Kind::Tails ? HandTally::tailCells() : HandTally::signCells();
}

// A cell and its counter share one face: bold, 12 points.
QFont cellFont(QFont font)
{
    font.setBold(true);
    font.setPointSize(12);
    return font;
}

} // namespace

HandTallyWindow::HandTallyWindow(Kind kind, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_tally(cellsOf(kind))
{
    const bool tails = kind == Kind::Tails;
    setObjectName(tails ? QStringLiteral("Form10") : QStringLiteral("form11"));
    setWindowTitle((tails ? TallyText::tailTitle : TallyText::signTitle).toString());
    // Without auto-fill, the palette's window colour set next would not be painted.
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(TallyColour::background));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    createCells(grid, kind);
    createCounters(grid);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addLayout(grid);
    column->addWidget(createSummaryBox());
    column->addLayout(createControls());
    // SetFixedSize holds the window at the layout's size hint, so it cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    centreOnScreen(this);
}

void HandTallyWindow::createCells(QGridLayout *grid, Kind kind)
{
    const bool whiteOnHover = kind == Kind::Tails;
    const auto cells = m_tally.cells();
    // Made before the cells, which follow it in the Tab chain.
    auto *keys = new CellGrid(this);
    for (int i = 0; i < int(cells.size()); ++i) {
        auto *cell =
            new CommandCell(cells[i].label.toString(), QColor(TallyColour::background), this);
        cell->setObjectName(cells[i].cellName.toString());
        cell->setPressedColour(std::nullopt);
        // Mouse tracking delivers moves without a pressed button, which only the tail tally needs
        // for lighting cells under the pointer.
        cell->setMouseTracking(whiteOnHover);
        cell->setMinimumSize(36, 28);
        cell->setFont(cellFont(cell->font()));
        setColour(cell, QPalette::WindowText, Qt::black);
        // i is captured by value, so each cell reports its own column to press.
        connect(cell, &ClickableCell::pressed, this,
                [this, i](Qt::MouseButton button) { press(i, button); });
        if (whiteOnHover)
            cell->setHoverColour(QColor(TallyColour::white));
        // m_cells is filled in column order, matching the tally's indexes, before createCounters
        // runs; showCounter depends on that.
        m_cells.append(cell);
        // A tail is reached by typing its label ("07").
        keys->add(cell, kind == Kind::Tails ? cells[i].label.toString() : QString());
        // Cells take grid row 0, column i; their counters go into row 1 of the same column.
        grid->addWidget(cell, 0, i);
    }
    if (whiteOnHover)
        restCellsOnFreeArea(this, m_cells);
}

void HandTallyWindow::createCounters(QGridLayout *grid)
{
    for (int i = 0; i < int(m_tally.cells().size()); ++i) {
        // The label starts from the tally's text, so it matches the model from the outset.
        auto *counter = new QLabel(m_tally.counterText(i), this);
        counter->setObjectName(m_tally.cells()[i].counterName.toString());
        counter->setAlignment(Qt::AlignCenter);
        counter->setFont(cellFont(counter->font()));
        setColour(counter, QPalette::WindowText, Qt::red);
        m_counters.append(counter);
        grid->addWidget(counter, 1, i);
        // Calling showCounter here also gives each cell its first accessible name with the count.
        showCounter(i);
    }
}

QWidget *HandTallyWindow::createSummaryBox()
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    // Three lines at the font's line spacing plus 12 for the frame and margins: a spacing of 17
    // gives 63.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 3 + 12);
    return m_text;
}

QLayout *HandTallyWindow::createControls()
{
    auto *show = new QPushButton(TallyText::show.toString(), this);
    show->setObjectName(QStringLiteral("Command1"));
    connect(show, &QPushButton::clicked, this, &HandTallyWindow::showSummary);

    m_keepOnTop = new QCheckBox(TallyText::keepOnTop.toString(), this);
    m_keepOnTop->setObjectName(QStringLiteral("Check1"));
    connect(m_keepOnTop, &QCheckBox::toggled, this, [this](bool on) { setKeptOnTop(this, on); });

    // The summary box keeps Tab for itself (a Tab there is typed into it), so
    // it comes last: Tab from the cells reaches "查看" first, and Shift+Tab
    // from there goes back to the cells.
    setTabOrder(m_keepOnTop, m_text);

    auto *controls = new QHBoxLayout;
    controls->addWidget(show);
    controls->addWidget(m_keepOnTop);
    controls->addStretch(1);
    return controls;
}

void HandTallyWindow::press(int index, Qt::MouseButton button)
{
    // The model is stepped first, so showCounter reads the new text.
    m_tally.press(index, button);
    showCounter(index);
}

// The counter below the cell, and the cell's name for a screen reader, which
// carries the count: "07 3次", "鼠 3次".
void HandTallyWindow::showCounter(int index)
{
    const QString &count = m_tally.counterText(index);
    m_counters[index]->setText(count);
    m_cells[index]->setAccessibleName(
        spokenName(m_tally.cells()[index].label, count, TallyText::spokenTimes));
}

void HandTallyWindow::showSummary()
{
    // Replaces the box's whole text, including anything typed into it since.
    m_text->setPlainText(m_tally.summaryLine());
}
