/*
 * Builds the number tally window from the year's tables, in order: the 4×12 number grid with a
 * counter under each number and 49 at the end of the first row, then the category cells from
 * tallyCells(), then the row of controls. Each press or click goes to m_board. showCounter() or
 * refresh() then copy the board's counter texts into the labels and into the number cells' spoken
 * names. Output writes the files, shows the pop-up and hides this window. The pop-up's elapsed()
 * opens the result window, and closing this window deletes the files.
 */
#include "tally/tallywindow.h"

#include "tally/tallycells.h"
#include "tally/tallyoutput.h"
#include "tally/tallyoutputpopup.h"
#include "tally/tallyresultwindow.h"
#include "tally/tallytexts.h"
#include "ui/appearance.h"
#include "ui/cellaccessible.h"
#include "ui/cellgrid.h"
#include "ui/centring.h"
#include "ui/clickablecell.h"
#include "ui/commandcell.h"
#include "ui/dialogs.h"
#include "ui/handover.h"
#include "ui/windowstacking.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The numbers and their counters are set bold in a Song face, or the
// nearest serif face where the machine has none.
QFont numberFont(const QFont &base, qreal pointSize)
{
    QFont font = songFont(base, QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

// None gives no colour, so the cell keeps its background under the pointer. The other two kinds
// give a fixed colour.
std::optional<QColor> hoverColour(TallyHover hover)
{
    switch (hover) {
    case TallyHover::None:
        break;
    case TallyHover::WindowColour:
        // The system's colour, not this window's light blue.
        return QApplication::palette().color(QPalette::Window);
    case TallyHover::White:
        return QColor(TallyColour::white);
    }
    return std::nullopt;
}

} // namespace

TallyWindow::TallyWindow(Dialogs &dialogs, DataFolder folder, const NumberTables &tables,
                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_dialogs(dialogs), m_folder(std::move(folder)), m_board(tables),
      // Made before the cells, which follow it in the Tab chain.
      m_grid(new CellGrid(this))
{
    setObjectName(QStringLiteral("tj"));
    setWindowTitle(TallyText::boardTitle.toString());
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(TallyColour::background));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(8);
    column->addLayout(createNumberGrid());
    column->addLayout(createCategoryCells());
    column->addLayout(createControls());
    // SetFixedSize pins the window to the size hint of its contents, so it cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The bare window between and around the cells gives every category
    // and command cell its light blue back.
    restCellsOnFreeArea(this, m_cells);
    // The counters get their texts before adjustSize(), so the size that follows takes those texts
    // into account.
    refresh();
    adjustSize();
    centreOnScreen(this);
}

QGridLayout *TallyWindow::createNumberGrid()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    // Each number takes two layout rows: its cell at 2*row and its counter at 2*row+1. For
    // example, grid row 1 lands on layout rows 2 and 3.
    const auto place = [this, grid](LottoNumber n, int row, int column) {
        auto *cell = new ClickableCell(numberText(n), this);
        cell->setObjectName(TallyControl::numberCellLead.toString() + numberText(n));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFont(numberFont(cell->font(), 12));
        cell->setMinimumSize(38, 22);
        // The board decides what the button does in the current mode. Only this number's counter
        // is then redrawn.
        connect(cell, &ClickableCell::pressed, this, [this, n](Qt::MouseButton button) {
            m_board.pressNumber(n, button);
            showCounter(n);
        });
        // Both arrays are indexed from kFirstNumber, so number 1 is slot 0 and 49 is slot 48.
        m_numberCells[n - kFirstNumber] = cell;
        m_grid->add(cell, numberText(n));

        auto *counter = new QLabel(this);
        counter->setObjectName(TallyBoard::counterName(n));
        counter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        counter->setFont(numberFont(counter->font(), 10.5));
        counter->setMinimumHeight(20);
        setColour(counter, QPalette::WindowText,
                  QColor(n < TallyColour::firstHighCounter ? TallyColour::lowCounter
                                                           : TallyColour::highCounter));
        m_counters[n - kFirstNumber] = counter;

        grid->addWidget(cell, 2 * row, column);
        grid->addWidget(counter, 2 * row + 1, column);
    };
    const auto rows = tallyGrid(m_board.tables());
    for (int row = 0; row < kTallyGridRows; ++row) {
        for (int column = 0; column < kTallyGridColumns; ++column)
            place(rows[row][column], row, column);
    }
    // 49 is not in tallyGrid's 4×12 table, so it goes in the extra column 12 of the first number
    // row, on layout rows 0 and 1.
    place(kLastNumber, 0, kTallyGridColumns);
    return grid;
}

QGridLayout *TallyWindow::createCategoryCells()
{
    auto *grid = new QGridLayout;
    grid->setSpacing(3);
    const QColor resting(TallyColour::background);
    int row = -1;
    int column = 0;
    for (const TallyCell &cell : tallyCells()) {
        // tallyCells() lists the cells in layout order, so a change in cell.row starts a new
        // layout row at column 0. Because row starts at -1, the first cell always opens row A.
        if (cell.row != row) {
            row = cell.row;
            column = 0;
        }
        auto *widget = new CommandCell(cell.caption.toString(), resting, this);
        widget->setObjectName(cell.objectName.toString());
        widget->setHoverColour(hoverColour(cell.hover));
        widget->setMinimumSize(34, 24);
        // The lambda keeps a reference into the storage behind the span from tallyCells(), so that
        // storage must live as long as the cells. Only a left click reaches clickCategory().
        connect(widget, &ClickableCell::clicked, this, [this, &cell](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                clickCategory(cell);
        });
        // m_cells collects every category and command cell for restCellsOnFreeArea() in the
        // constructor.
        m_cells.append(widget);
        m_grid->add(widget);
        grid->addWidget(widget, row, column++);
    }
    return grid;
}

QLayout *TallyWindow::createControls()
{
    // The command cells are made first, so that they join the other cells in
    // the Tab chain.
    const auto command = [this](QStringView name, QStringView caption) {
        auto *cell = new CommandCell(caption.toString(), QColor(TallyColour::background), this);
        cell->setObjectName(name.toString());
        cell->setHoverColour(hoverColour(TallyControl::commandHover));
        cell->setMinimumSize(76, 26);
        cell->setCursor(Qt::PointingHandCursor);
        // The command cells join m_cells too, so the bare window also resets their colour.
        m_cells.append(cell);
        m_grid->add(cell);
        return cell;
    };
    CommandCell *clear = command(TallyControl::clearAll, TallyText::clearAll);
    connect(clear, &ClickableCell::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            confirmClear();
    });
    CommandCell *out = command(TallyControl::output, TallyText::output);
    connect(out, &ClickableCell::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            output();
    });

    m_stayOnTop = new QCheckBox(TallyText::stayOnTop.toString(), this);
    m_stayOnTop->setObjectName(TallyControl::stayOnTop.toString());
    // The board records the setting, and setKeptOnTop() applies it to this window.
    connect(m_stayOnTop, &QCheckBox::toggled, this, [this](bool on) {
        m_board.setStayOnTop(on);
        setKeptOnTop(this, on);
    });

    m_countMode = new QRadioButton(TallyText::countMode.toString(), this);
    m_countMode->setObjectName(TallyControl::countMode.toString());
    // Count mode is checked at the start. Only m_undoMode's toggled signal is watched, because in
    // the exclusive group it fires both when undo is chosen and when count takes over.
    m_countMode->setChecked(true);
    m_undoMode = new QRadioButton(TallyText::undoMode.toString(), this);
    m_undoMode->setObjectName(TallyControl::undoMode.toString());
    auto *modes = new QButtonGroup(this);
    modes->addButton(m_countMode);
    modes->addButton(m_undoMode);
    connect(m_undoMode, &QRadioButton::toggled, this, [this](bool undo) {
        m_board.setMode(undo ? TallyBoard::Mode::Undo : TallyBoard::Mode::Count);
    });

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(m_stayOnTop);
    row->addWidget(m_countMode);
    row->addWidget(m_undoMode);
    row->addStretch(1);
    row->addWidget(clear);
    row->addWidget(out);
    return row;
}

// The counter below the number, and the number's name for a screen reader,
// which carries the count: "07 3次".
void TallyWindow::showCounter(LottoNumber n)
{
    const QString &count = m_board.counterText(n);
    m_counters[n - kFirstNumber]->setText(count);
    m_numberCells[n - kFirstNumber]->setAccessibleName(
        spokenName(numberText(n), count, TallyText::spokenTimes));
}

void TallyWindow::refresh()
{
    // All 49 counters are redrawn, because a category click or a clear can change many at once.
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        showCounter(n);
}

void TallyWindow::clickCategory(const TallyCell &cell)
{
    m_board.clickCell(cell);
    refresh();
}

void TallyWindow::confirmClear()
{
    // Nothing is cleared unless the user confirms.
    if (!m_dialogs.question(this, TallyText::clearTitle.toString(),
                            TallyText::clearQuestion.toString()))
        return;
    m_board.clearAll();
    refresh();
}

void TallyWindow::output()
{
    // When a write fails, the box is shown and the window stays up. Files written before the
    // failure remain on disk.
    if (const std::optional<TallyBox> box = TallyOutput::writeFiles(m_board.counters(), m_folder)) {
        m_dialogs.information(this, box->title.toString(), box->text.toString());
        return;
    }
    // The pop-up has no parent, so hiding this window leaves it visible. WA_DeleteOnClose frees it
    // after finish() closes it.
    auto *popup = new TallyOutputPopup;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &TallyOutputPopup::elapsed, this, &TallyWindow::showResult);
    popup->show();
    // The window is hidden after show(), so the pop-up takes its place.
    hide();
}

void TallyWindow::showResult()
{
    // The result window reads the files in its own constructor, after the pop-up's wait.
    // WA_DeleteOnClose frees it once closed.
    auto *result = new TallyResultWindow(m_dialogs, m_folder);
    result->setAttribute(Qt::WA_DeleteOnClose);
    // This window is hidden already; it comes back when the result closes.
    showInstead(result, this);
}

void TallyWindow::closeEvent(QCloseEvent *event)
{
    // The main window is back by now (it watches this window's close).
    TallyOutput::removeFiles(m_folder);
    // The files are deleted on every close, even if output never ran. removeFiles() stops at the
    // first missing file, and its count is ignored here.
    QWidget::closeEvent(event);
}
