#include "tally/handtallywindow.h"

#include "tally/tallycells.h"
#include "tally/tallytexts.h"
#include "ui/appearance.h"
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
    return kind == HandTallyWindow::Kind::Tails ? HandTally::tailCells() : HandTally::signCells();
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
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(TallyColour::background));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const auto cells = m_tally.cells();
    QList<CommandCell *> whiteOnHover;
    for (int i = 0; i < int(cells.size()); ++i) {
        auto *cell =
            new CommandCell(cells[i].label.toString(), QColor(TallyColour::background), this);
        cell->setObjectName(cells[i].cellName.toString());
        cell->setPressedColour(std::nullopt);
        cell->setMouseTracking(tails);
        cell->setMinimumSize(36, 28);
        QFont font = cell->font();
        font.setBold(true);
        font.setPointSize(12);
        cell->setFont(font);
        setColour(cell, QPalette::WindowText, Qt::black);
        connect(cell, &ClickableCell::pressed, this,
                [this, i](Qt::MouseButton button) { press(i, button); });
        if (tails) {
            cell->setHoverColour(QColor(TallyColour::white));
            whiteOnHover.append(cell);
        }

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

    if (tails)
        restCellsOnFreeArea(this, whiteOnHover);

    adjustSize();
    centreOnScreen(this);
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
