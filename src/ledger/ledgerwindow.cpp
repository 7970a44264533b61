/*
 * Builds the ledger window from the field descriptions, giving each field exactly one line edit or
 * label, stored at the field's index in m_boxes or m_labels. Every action reads all widgets into a
 * LedgerSheet through sheet(), hands it to Settlement, LedgerFiles, RunningTotal or the assisted
 * input, and passes the returned outcome to apply. apply shows each pause's sheet and box in
 * order, then the final sheet and its boxes. Questions asked while an operation runs go through
 * ask(), which first shows the sheet reached so far. The window filters typed keys on entry boxes
 * and its own close event, and keeps at most one chart and one book window at a time.
 */
#include "ledger/ledgerwindow.h"

#include "ledger/assistedentries.h"
#include "ledger/ledgerbookwindow.h"
#include "ledger/ledgerfiles.h"
#include "ledger/ledgersheet.h"
#include "ledger/ledgertexts.h"
#include "ledger/runningtotal.h"
#include "ledger/settlement.h"
#include "ui/appearance.h"
#include "ui/centring.h"
#include "ui/dialogs.h"
#include "ui/enterkey.h"
#include "ui/windowstacking.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using F = LedgerField;
namespace T = LedgerText;

// The 49 numbers run down columns of 12: number n sits at row (n-1)%12 and column (n-1)/12, so 13
// starts column 1 and 49 stands alone at the top of column 4.
constexpr int kGridRows = 12;
// A box's frame and inner margin, left and right together.
constexpr int kBoxEdgesWidth = 8;

// Box widths in digits.
constexpr int kAmountDigits = 6;
constexpr int kOddsDigits = 5;
constexpr int kIssueDigits = 8;
constexpr int kDrawDigits = 3;
constexpr int kResultDigits = 10;

// The label is created without a parent; it belongs to whichever widget its layout ends up
// installed on.
QLabel *caption(QStringView text)
{
    return new QLabel(text.toString());
}

// Shortcuts held with Ctrl or Meta are told apart here so that eventFilter lets them through
// untouched.
bool isCommandKey(const QKeyEvent *key)
{
    return key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
}

} // namespace

// CustomizeWindowHint drops the default decorations, so only the title bar and the close button
// remain.
LedgerWindow::LedgerWindow(Dialogs &dialogs, DataFolder folder, const NumberTables &tables,
                           ChartSupportSource charts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_dialogs(dialogs), m_folder(std::move(folder)), m_tables(tables), m_charts(std::move(charts))
{
    setObjectName(QStringLiteral("bm"));
    setWindowTitle(T::windowTitle.toString());

    auto *layout = new QVBoxLayout(this);
    // The window takes the layout's size hint as a fixed size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // createMenus fetches layout() and casts it to QVBoxLayout, so it must run after that layout
    // is set on the window.
    createMenus();
    layout->addLayout(createTopLine());
    auto *middle = new QHBoxLayout;
    middle->addLayout(createBetGrid());
    middle->addSpacing(12);
    middle->addLayout(createResults());
    layout->addLayout(middle);
    layout->addLayout(createDrawRow());
    layout->addWidget(createRunningBand());

    // 计算 has no visible control; Enter reaches it from anywhere.
    m_calculate = new QPushButton(this);
    m_calculate->setObjectName(QStringLiteral("Command8"));
    m_calculate->setDefault(true);
    m_calculate->hide();
    clickOnEnter(this, m_calculate);
    connect(m_calculate, &QPushButton::clicked, this, &LedgerWindow::calculate);

    // sheet() and showSheet fall back to the label whenever there is no box, so every field needs
    // exactly one of the two.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        Q_ASSERT(bool(m_boxes[i]) != bool(m_labels[i]));
    // The starting sheet has the initial texts, and readOdds replaces only what the odds file
    // gives; the outcome carries no boxes.
    apply({LedgerFiles::readOdds(sheet(), m_folder), {}});

    // The final size is taken first so that centring uses it.
    adjustSize();
    centreOnScreen(this);
}

void LedgerWindow::createMenus()
{
    auto *bar = new QMenuBar(this);
    // As the layout's menu bar, it sits above every row without being one of the layout's items.
    static_cast<QVBoxLayout *>(layout())->setMenuBar(bar);

    QMenu *file = bar->addMenu(T::fileMenu.toString());
    QAction *open = file->addAction(T::openItem.toString());
    open->setObjectName(QStringLiteral("open"));
    connect(open, &QAction::triggered, this, &LedgerWindow::open);
    file->addSeparator();
    QAction *save = file->addAction(T::saveItem.toString());
    save->setObjectName(QStringLiteral("save"));
    connect(save, &QAction::triggered, this, &LedgerWindow::save);

    QMenu *assisted = bar->addMenu(T::assistedMenu.toString());
    for (const AssistedEntry &entry : assistedEntries()) {
        QAction *action = assisted->addAction(entry.caption.toString());
        action->setObjectName(entry.objectName.toString());
        connect(action, &QAction::triggered, this, [this, &entry] { assist(entry); });
    }

    QMenu *chart = bar->addMenu(T::chartMenu.toString());
    chart->setObjectName(QStringLiteral("chartMenu"));
    QAction *profit = chart->addAction(T::profitChartItem.toString());
    profit->setObjectName(QStringLiteral("profitTrend"));
    connect(profit, &QAction::triggered, this, &LedgerWindow::showChart);
    QAction *book = chart->addAction(T::bookItem.toString());
    book->setObjectName(QStringLiteral("ledgerBook"));
    connect(book, &QAction::triggered, this, &LedgerWindow::showBook);
}

// The issue box with its captions, the enlarged bold title between two stretches, and the three
// odds boxes stacked on the right.
QLayout *LedgerWindow::createTopLine()
{
    auto *issue = new QHBoxLayout;
    issue->addWidget(caption(fieldInfo(F::Issue).captionBefore));
    issue->addWidget(addBox(F::Issue, kIssueDigits));
    issue->addWidget(caption(fieldInfo(F::Issue).captionAfter));
    issue->addWidget(caption(T::issueRequired));

    auto *title = caption(T::sheetTitle);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);

    auto *odds = new QGridLayout;
    const F oddsFields[] = {F::NumberOdds, F::ParityOdds, F::SizeOdds};
    // With column 0, each odds caption goes in grid column 0 and its box in column 1.
    for (int row = 0; row < 3; ++row)
        addCaptionedBox(odds, row, 0, oddsFields[row], kOddsDigits);

    auto *line = new QHBoxLayout;
    line->addLayout(issue);
    line->addStretch();
    line->addWidget(title);
    line->addStretch();
    line->addLayout(odds);
    return line;
}

QLayout *LedgerWindow::createBetGrid()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        // For example, n = 26 gives row 1 and column 2, the box under 14 and beside 2.
        const int row = (n - 1) % kGridRows;
        const int column = (n - 1) / kGridRows;
        // The caption label, not the box, is named, for example La7 for number 7.
        addCaptionedBox(grid, row, column, amountField(n), kAmountDigits)
            ->setObjectName(QStringLiteral("La%1").arg(n));
    }
    // The fifth column goes on under 49.
    const int lastColumn = (kLastNumber - 1) / kGridRows;
    // Rows 1 to 4 of column 4 are free because 49 is the only number in that column.
    const F kinds[] = {F::StakeOnOdd, F::StakeOnEven, F::StakeOnBig, F::StakeOnSmall};
    for (int i = 0; i < 4; ++i)
        addCaptionedBox(grid, i + 1, lastColumn, kinds[i], kAmountDigits);
    // Room between the columns, so each caption stands with its own box.
    for (int column = 2; column < 10; column += 2)
        grid->setColumnMinimumWidth(column, 28);
    return grid;
}

// Two totals above a framed block that holds the drawn-number row, the payouts and what either
// side must pay, then the 特码盈亏 button.
QLayout *LedgerWindow::createResults()
{
    // Each row: what stands before the box, the box, "元".
    const auto addRow = [this](QGridLayout *grid, int row, F field, QLayout *before) {
        // The drawn-number row passes a ready layout that holds the label with the drawn special
        // number; every other row gets its plain caption.
        if (before)
            grid->addLayout(before, row, 0);
        else
            grid->addWidget(caption(fieldInfo(field).captionBefore), row, 0);
        grid->addWidget(addBox(field, kResultDigits), row, 1);
        grid->addWidget(caption(fieldInfo(field).captionAfter), row, 2);
    };

    auto *totals = new QGridLayout;
    addRow(totals, 0, F::NumbersStake, nullptr);
    addRow(totals, 1, F::TotalStake, nullptr);

    auto *block = new QFrame;
    block->setFrameShape(QFrame::Box);
    auto *payouts = new QGridLayout(block);
    // "特码" Label13 "买" before tmje.
    auto *drawn = new QHBoxLayout;
    drawn->addWidget(caption(fieldInfo(F::SettledSpecial).captionBefore));
    drawn->addStretch();
    // The settled special number is a label, kept centred and at least three digits wide.
    QLabel *special = addLabel(F::SettledSpecial);
    special->setAlignment(Qt::AlignCenter);
    special->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
    drawn->addWidget(special);
    drawn->addWidget(caption(fieldInfo(F::SettledSpecial).captionAfter));
    addRow(payouts, 0, F::StakeOnDrawnNumber, drawn);
    // The six fields after the drawn-number row take rows 1 to 6.
    int row = 1;
    for (F field :
         {F::NumberPayout, F::ParityPayout, F::SizePayout, F::TotalPayout, F::Loss, F::Gain})
        addRow(payouts, row++, field, nullptr);

    // The totals above the block line up with the payouts inside it.
    int captionWidth = 0;
    // Every row of both grids has an item in column 0, either a caption or the drawn-number
    // layout, so itemAtPosition never returns null here.
    for (const QGridLayout *grid : {totals, payouts}) {
        for (int r = 0; r < grid->rowCount(); ++r)
            captionWidth = std::max(captionWidth, grid->itemAtPosition(r, 0)->sizeHint().width());
    }
    totals->setColumnMinimumWidth(0, captionWidth);
    payouts->setColumnMinimumWidth(0, captionWidth);
    // Inside the frame, the payouts start after the frame width and the grid's margins; giving the
    // totals the same left and right offsets lines their columns up with it.
    const QMargins inner = payouts->contentsMargins();
    const int frame = block->frameWidth();
    totals->setContentsMargins(inner.left() + frame, 0, inner.right() + frame, 0);

    auto *settle = new QPushButton(T::settleButton.toString());
    settle->setObjectName(QStringLiteral("Command2"));
    connect(settle, &QPushButton::clicked, this, &LedgerWindow::settle);

    // The net result is stored with the sheet but never shown.
    addLabel(F::NetResult)->hide();

    auto *column = new QVBoxLayout;
    column->addLayout(totals);
    column->addWidget(block);
    column->addWidget(settle, 0, Qt::AlignHCenter);
    column->addStretch();
    return column;
}

// One caption for the six regular numbers, then the special number with its own caption and the
// hint about the leading zero.
QLayout *LedgerWindow::createDrawRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(caption(fieldInfo(F::DrawnRegular1).captionBefore));
    for (F field : {F::DrawnRegular1, F::DrawnRegular2, F::DrawnRegular3, F::DrawnRegular4,
                    F::DrawnRegular5, F::DrawnRegular6})
        row->addWidget(addBox(field, kDrawDigits));
    row->addSpacing(8);
    row->addWidget(caption(fieldInfo(F::DrawnSpecial).captionBefore));
    row->addWidget(addBox(F::DrawnSpecial, kDrawDigits));
    row->addWidget(caption(T::leadingZeroHint));
    row->addStretch();
    return row;
}

// The running band: the starting issue, 确定, then the verdict label followed by the amount in red
// and its unit.
QWidget *LedgerWindow::createRunningBand()
{
    auto *band = new QFrame;
    band->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(band);
    row->addWidget(caption(fieldInfo(F::RunningIssue).captionBefore));
    row->addWidget(addBox(F::RunningIssue, kIssueDigits));
    auto *confirm = new QPushButton(T::confirmButton.toString());
    confirm->setObjectName(QStringLiteral("Command4"));
    connect(confirm, &QPushButton::clicked, this, &LedgerWindow::addNextIssue);
    row->addWidget(confirm);
    row->addSpacing(12);
    row->addWidget(addLabel(F::RunningVerdict));
    QLabel *total = addLabel(F::RunningAmount);
    // Only this label's text turns red; the verdict stays in the usual colour.
    setColour(total, QPalette::WindowText, Qt::red);
    row->addWidget(total);
    row->addWidget(caption(fieldInfo(F::RunningAmount).captionAfter));
    row->addStretch();
    // The running total itself stays behind the line that shows it.
    addLabel(F::RunningTotal)->hide();
    return band;
}

// For example, with 6 digits the box is as wide as "000000" in the window's font plus 8 pixels for
// its frame and margin.
QLineEdit *LedgerWindow::addBox(LedgerField field, int width)
{
    const LedgerFieldInfo &info = fieldInfo(field);
    auto *box = new QLineEdit(info.initialText, this);
    box->setObjectName(info.objectName);
    box->setFixedWidth(fontMetrics().horizontalAdvance(QString(width, u'0')) + kBoxEdgesWidth);
    switch (info.role) {
    case LedgerFieldInfo::Role::FilteredEntry:
        // eventFilter finds the field again from the box's object name, so a filtered box must
        // keep the name from its field description.
        box->installEventFilter(this);
        // Text composed by an input method would arrive without a key press.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        break;
    case LedgerFieldInfo::Role::FreeEntry:
        break;
    case LedgerFieldInfo::Role::Result:
    case LedgerFieldInfo::Role::Hidden:
        // Result and hidden fields are changed only by the logic, through showSheet.
        box->setReadOnly(true);
        break;
    }
    // Once stored under its field's index, the box is read by sheet() and written by showSheet.
    m_boxes[std::size_t(field)] = box;
    return box;
}

QLabel *LedgerWindow::addLabel(LedgerField field)
{
    // The sheet's texts are shown as they are, never as markup.
    const LedgerFieldInfo &info = fieldInfo(field);
    auto *label = new QLabel(info.initialText, this);
    label->setObjectName(info.objectName);
    label->setTextFormat(Qt::PlainText);
    m_labels[std::size_t(field)] = label;
    return label;
}

// Logical column c fills grid columns 2c and 2c+1. The caption is returned so that the caller can
// name it.
QLabel *LedgerWindow::addCaptionedBox(QGridLayout *grid, int row, int column, LedgerField field,
                                      int width)
{
    auto *label = caption(fieldInfo(field).captionBefore);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, 2 * column);
    grid->addWidget(addBox(field, width), row, 2 * column + 1);
    return label;
}

bool LedgerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets the close go on once the odds are written.
    if (watched == this && event->type() == QEvent::Close) {
        // Failing to keep the odds is not worth a box on the way out.
        LedgerFiles::writeOdds(sheet(), m_folder);
        return false;
    }
    // Keys pressed on the window itself, and any event other than a key press, go to the usual
    // handling.
    if (event->type() != QEvent::KeyPress || watched == this)
        return QWidget::eventFilter(watched, event);

    // Only typed characters are filtered: editing keys such as Enter,
    // Delete or the arrows come with a control code or no text at all, and
    // commands such as paste come with a modifier.
    const auto *key = static_cast<QKeyEvent *>(event);
    // A widget whose name matches no field is left unfiltered.
    const std::optional<LedgerField> field = fieldNamed(watched->objectName());
    if (!field || isCommandKey(key))
        return false;
    // A single rejected character swallows the whole key press, so none of its text reaches the
    // box. Backspace is checked by keyFilterAccepts like any other character.
    for (QChar typed : key->text()) {
        if (typed.category() == QChar::Other_Control && typed != u'\b')
            continue;
        if (!keyFilterAccepts(*field, typed))
            return true;
    }
    // Every character was accepted or skipped, so the box receives the key as usual.
    return false;
}

void LedgerWindow::showEvent(QShowEvent *event)
{
    // The odds are written as the window closes, before whoever waits for
    // the close (the main window comes back then) sees it: the filter
    // installed last sees an event first.
    installEventFilter(this);
    QWidget::showEvent(event);
}

LedgerSheet LedgerWindow::sheet() const
{
    // The sheet's own initial texts are overwritten for every field, so the result depends only on
    // the widgets.
    LedgerSheet out;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        out.setText(F(i), m_boxes[i] ? m_boxes[i]->text() : m_labels[i]->text());
    return out;
}

void LedgerWindow::apply(const LedgerOutcome &outcome)
{
    // Each pause puts its intermediate sheet on screen before its box, so the box is read against
    // what the logic had reached at that point.
    for (const LedgerPause &pause : outcome.pauses) {
        showSheet(pause.shown);
        m_dialogs.information(this, pause.box.title, pause.box.text);
    }
    // The final boxes come after the final sheet is shown.
    showSheet(outcome.sheet);
    for (const LedgerBox &box : outcome.boxes)
        m_dialogs.information(this, box.title, box.text);
}

void LedgerWindow::showSheet(const LedgerSheet &sheet)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const QString &text = sheet.text(F(i));
        // A box keeps its cursor and undo history where nothing changed.
        if (m_boxes[i]) {
            // QLineEdit::setText clears the box's undo history and moves its cursor, so it is
            // called only for a text that differs.
            if (m_boxes[i]->text() != text)
                m_boxes[i]->setText(text);
        } else {
            // Labels keep no edit state, so they are always set.
            m_labels[i]->setText(text);
        }
    }
}

LedgerAsk LedgerWindow::ask()
{
    // The callback holds this, so it is meant to be used while the operation that received it
    // runs. It shows the sheet as it stands before putting the question, and returns the player's
    // answer.
    return [this](const LedgerSheet &shown, const LedgerBox &question) {
        showSheet(shown);
        return m_dialogs.question(this, question.title, question.text);
    };
}

void LedgerWindow::calculate()
{
    apply(Settlement::calculate(sheet()));
}

void LedgerWindow::settle()
{
    apply(Settlement::settle(sheet()));
}

// 保存 may ask before overwriting an issue; the answer is taken through ask().
void LedgerWindow::save()
{
    apply(LedgerFiles::save(sheet(), m_folder, ask()));
    // The book shows the issue as it now stands on disk, whatever the answer.
    if (m_book)
        m_book->reload();
}

void LedgerWindow::open()
{
    apply(LedgerFiles::open(sheet(), m_folder, ask()));
}

void LedgerWindow::addNextIssue()
{
    apply(RunningTotal::addNextIssue(sheet(), m_folder));
}

void LedgerWindow::assist(const AssistedEntry &entry)
{
    // The entered text, or nothing, goes unchanged to applyAssistedInput, which decides what each
    // answer does.
    const std::optional<QString> entered = m_dialogs.textInput(
        this, Dialogs::applicationTitle(), promptOf(entry), T::inputPreset.toString());
    apply(applyAssistedInput(sheet(), entry, entered, m_tables));
}

void LedgerWindow::showChart()
{
    // Either an empty source or a source that returns null leads to the same box saying the chart
    // cannot be shown.
    ChartSupport *charts = m_charts ? m_charts() : nullptr;
    if (!charts) {
        m_dialogs.information(this, Dialogs::applicationTitle(), T::chartsUnavailable.toString());
        return;
    }
    // One chart at a time; asking again reads the files again, since a
    // 保存 may have added or replaced one.
    if (m_chart) {
        charts->reloadProfitChart(m_chart);
    } else {
        // With WA_DeleteOnClose, closing the chart deletes it and the QPointer becomes null, so
        // the next request builds a new chart.
        m_chart = charts->createProfitChart(m_folder, this);
        m_chart->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_chart->show();
    bringToFront(m_chart);
}

void LedgerWindow::showBook()
{
    // One book at a time; asking again reads the files again.
    if (m_book) {
        m_book->reload();
    } else {
        m_book = new LedgerBookWindow(m_dialogs, m_folder, this);
        m_book->setAttribute(Qt::WA_DeleteOnClose);
        // Picking an issue in the book opens it here as if it had been typed into the issue box.
        connect(m_book, &LedgerBookWindow::issueChosen, this, &LedgerWindow::openIssue);
    }
    m_book->show();
    bringToFront(m_book);
}

// As if the player had typed the issue into its box and chosen 打开.
void LedgerWindow::openIssue(const QString &issue)
{
    // open() reads the sheet afresh, so it sees this issue and asks its question as it does for a
    // typed one.
    m_boxes[std::size_t(F::Issue)]->setText(issue);
    open();
}
