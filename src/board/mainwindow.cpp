/*
 * Builds the main elimination window: twelve sign columns with their numbers, a control row, the
 * history line and a banner strip, plus a menu bar built from the category and shell tables. Every
 * click or menu action changes m_board and then calls refresh(), which copies the board's cell
 * texts and history onto the widgets, so the widgets hold no state of their own. The year choice
 * is read from the settings and sets the tables. Choosing another year swaps the tables, re-places
 * the number cells and saves the choice later. Shell entries that open windows stay hidden until
 * setOpener gives them an opener.
 */
#include "board/mainwindow.h"

#include "board/boardexport.h"
#include "board/boardtexts.h"
#include "board/categoryitems.h"
#include "board/shellentries.h"
#include "board/viewerwindow.h"
#include "model/programsettings.h"
#include "ui/appearance.h"
#include "ui/cellaccessible.h"
#include "ui/cellgrid.h"
#include "ui/centring.h"
#include "ui/clickablecell.h"
#include "ui/commandcell.h"
#include "ui/dialogs.h"
#include "ui/handover.h"
#include "ui/programlifetime.h"
#include "ui/websupport.h"
#include "ui/windowstacking.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kBackground(192, 192, 255);
const QColor kHover(192, 192, 0);
const QColor kHistoryColour(255, 0, 0);

QColor waveColour(WaveColour wave)
{
    // Black is returned only for a value outside the three colours.
    switch (wave) {
    case WaveColour::Red:
        return {192, 0, 0};
    case WaveColour::Blue:
        return {0, 0, 192};
    case WaveColour::Green:
        return {0, 128, 0};
    }
    return Qt::black;
}

// The board's fifth row holds 49 alone, with the hints and controls.
constexpr int kLastNumberRow = 5;

// Where the year the player chose is kept.
const QString kYearSetting = QStringLiteral("yearTables");

QString titleOf(const NumberTables &tables)
{
    // The tail is windowTitle with editionName's length cut from its front, so windowTitle must
    // begin with editionName.
    if (tables.year() == NumberTables::kEditionYear)
        return BoardText::windowTitle.toString();
    // "…（2004免费版）【2026 马年生肖】 问题与…"
    return BoardText::editionName.toString()
        .append(BoardText::titleYearLead)
        .append(QString::number(tables.year()))
        .append(u' ')
        .append(signCharacter(tables.yearSign()))
        .append(BoardText::titleYearTail)
        .append(BoardText::windowTitle.mid(BoardText::editionName.size()));
}

// Sign cells are numbered from 牛 (Label101) to 鼠 (Label112).
QString signCellName(ZodiacSign sign)
{
    // Rat is named 112 directly; every other sign takes 100 plus its enum value.
    const int number = sign == ZodiacSign::Rat ? 112 : 100 + int(sign);
    return QStringLiteral("Label%1").arg(number);
}

ClickableCell *makeCell(const QString &name, const QString &text, const QColor &colour,
                        int pointSize, QWidget *parent)
{
    // The text doubles as the tooltip. Mouse tracking lets the cell react to hover without a
    // button held.
    auto *cell = new ClickableCell(text, parent);
    cell->setObjectName(name);
    cell->setToolTip(text);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMinimumSize(38, 30);
    cell->setMouseTracking(true);
    QFont font = cell->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    cell->setFont(font);
    setColour(cell, QPalette::WindowText, colour);
    return cell;
}

// A cell shows `text`; a screen reader says its caption, and "已杀" after it
// once it shows "×".
void showCell(ClickableCell *cell, const QString &caption, const QString &text)
{
    cell->setText(text);
    cell->setAccessibleName(
        text == BoardText::eliminated ? spokenName(caption, BoardText::spokenEliminated) : caption);
}

} // namespace

MainWindow::MainWindow(Dialogs &dialogs, DataFolder folder, WebSupportSource webSupport,
                       QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_folder(std::move(folder)),
      m_webSupport(std::move(webSupport)),
      m_yearChoice(YearChoice::fromSetting(programSettings().value(kYearSetting).toString())),
      m_board(NumberTables(m_yearChoice.yearOn(QDate::currentDate()))),
      m_lifetime(new ProgramLifetime(this))
{
    setObjectName(QStringLiteral("xm"));
    setWindowTitle(titleOf(numberTables()));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    // The cells must exist before fillCellGrid adds them and before refresh, and the size
    // constraint is set before adjustSize so the window takes a fixed size.
    createBoard();
    fillCellGrid();
    createCategoryMenus();
    createExportMenu();
    createMoreMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(this);
}

MainWindow::~MainWindow()
{
    // Writes a year choice the timer had not yet saved, if the window closes first.
    saveYearChoice();
}

void MainWindow::createBoard()
{
    auto *central = new QWidget(this);
    central->setAutoFillBackground(true);
    setColour(central, QPalette::Window, kBackground);
    central->setMouseTracking(true);
    // The filter watches the first paint, which is what starts the banner.
    central->installEventFilter(this);
    setCentralWidget(central);
    // Made before the cells, which follow it in the Tab chain.
    m_cellGrid = new CellGrid(this);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    createSignColumns(grid);
    createControlRow(grid);

    auto *rule = new QFrame(central);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto *board = new QVBoxLayout;
    board->setContentsMargins(8, 6, 8, 4);
    board->addLayout(grid);
    board->addWidget(rule);
    board->addWidget(createHistoryLine());
    QWidget *banner = createBannerStrip();

    // The banner runs the full width of the window, below the history line.
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(board);
    column->addWidget(banner);
}

void MainWindow::createSignColumns(QGridLayout *grid)
{
    for (ZodiacSign sign : kAllSigns) {
        auto *cell =
            makeCell(signCellName(sign), signCharacter(sign), Qt::black, 14, centralWidget());
        // A press goes to the board and then to refresh(), so the cell shows the board's text
        // rather than changing itself.
        connect(cell, &ClickableCell::pressed, this, [this, sign](Qt::MouseButton button) {
            m_board.pressSign(sign, button);
            refresh();
        });
        m_signCells[int(sign)] = cell;
        grid->addWidget(cell, 0, int(sign));
        createNumberCells(sign);
    }
    // Kept here because placeNumberCells, and later useYear, place cells in this grid.
    m_boardGrid = grid;
    placeNumberCells();
}

void MainWindow::createNumberCells(ZodiacSign sign)
{
    // The cells are made once, from the tables of the year in effect when the window was built.
    // Later years only move them. 49 gets the larger font.
    for (LottoNumber n : numberTables().membersOf(NumberCategory::sign(sign))) {
        auto *cell = makeCell(QStringLiteral("Label%1").arg(n), numberText(n),
                              waveColour(numberTables().attributesOf(n).wave),
                              n == kLastNumber ? 16 : 14, centralWidget());
        connect(cell, &ClickableCell::pressed, this, [this, n](Qt::MouseButton button) {
            m_board.pressNumber(n, button);
            refresh();
        });
        m_numberCells[n - 1] = cell;
    }
}

// Each sign's numbers of the year stand below it, ascending; 49 keeps its
// place in the fifth row under 猴 whichever sign owns it.
void MainWindow::placeNumberCells()
{
    // Taking every cell out first lets a new year's tables put each cell in its new row without
    // leaving it in the old one.
    for (ClickableCell *cell : m_numberCells)
        m_boardGrid->removeWidget(cell);
    for (ZodiacSign sign : kAllSigns) {
        // For example, a sign owning 1, 13, 25, 37 and 49 puts 1 to 37 in rows 1 to 4 of its
        // column, while 49 goes to row 5 under 猴.
        int row = 1;
        for (LottoNumber n : numberTables().membersOf(NumberCategory::sign(sign))) {
            if (n != kLastNumber)
                m_boardGrid->addWidget(m_numberCells[n - 1], row++, int(sign));
        }
    }
    m_boardGrid->addWidget(m_numberCells[kLastNumber - 1], kLastNumberRow, int(ZodiacSign::Monkey));
}

void MainWindow::createControlRow(QGridLayout *grid)
{
    // Row 5 holds only 49 (under 猴); the hints stand left of it and the
    // mode boxes and the export button right of it.
    const int monkeyColumn = int(ZodiacSign::Monkey);
    auto *hints = new QVBoxLayout;
    for (QStringView hint : {BoardText::hintFriendly, BoardText::hintMouse}) {
        auto *label = new QLabel(hint.toString(), centralWidget());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hints->addWidget(label);
    }
    // The hints span columns 0 up to just before 猴's column.
    grid->addLayout(hints, kLastNumberRow, 0, 1, monkeyColumn);

    // The export button is made before the mode boxes, so that it joins the
    // other cells in the Tab chain.
    QWidget *exportButton = createExportButton();
    auto *controls = new QHBoxLayout;
    controls->addLayout(createModeBoxes());
    controls->addWidget(exportButton, 1);
    // The controls fill every column to the right of 猴's.
    grid->addLayout(controls, kLastNumberRow, monkeyColumn + 1, 1, kSignCount - monkeyColumn - 1);
}

QLayout *MainWindow::createModeBoxes()
{
    m_undoBox = new QCheckBox(BoardText::undoCaption.toString(), centralWidget());
    m_undoBox->setObjectName(QStringLiteral("Check1"));
    // toggled keeps the board in step with every change to the box, while clicked shows the notice
    // only when the player ticks it.
    connect(m_undoBox, &QCheckBox::toggled, this, [this](bool on) { m_board.setUndoMode(on); });
    connect(m_undoBox, &QCheckBox::clicked, this, &MainWindow::undoModeClicked);
    m_signOnlyBox = new QCheckBox(BoardText::signOnlyCaption.toString(), centralWidget());
    m_signOnlyBox->setObjectName(QStringLiteral("Check"));
    connect(m_signOnlyBox, &QCheckBox::toggled, this,
            [this](bool on) { m_board.setSignOnlyMode(on); });
    auto *boxes = new QVBoxLayout;
    boxes->setSpacing(0);
    boxes->addWidget(m_undoBox);
    boxes->addWidget(m_signOnlyBox);
    return boxes;
}

QWidget *MainWindow::createExportButton()
{
    m_exportButton =
        new CommandCell(BoardText::exportButton.toString(), kBackground, centralWidget());
    m_exportButton->setObjectName(QStringLiteral("Label54"));
    m_exportButton->setHoverColour(kHover);
    m_exportButton->setCursor(Qt::PointingHandCursor);
    m_exportButton->setMargin(4);
    // The button reports failure with a message; F12 does not.
    connect(m_exportButton, &ClickableCell::pressed, this, [this] { exportResult(true); });
    restCellsOnFreeArea(centralWidget(), {m_exportButton});
    return m_exportButton;
}

QWidget *MainWindow::createHistoryLine()
{
    m_history = new QLabel(m_board.history(), centralWidget());
    m_history->setObjectName(QStringLiteral("Label52"));
    m_history->setWordWrap(true);
    m_history->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColour(m_history, QPalette::WindowText, kHistoryColour);
    // Two lines high; what does not fit is cut off rather than growing the window.
    m_history->setFixedHeight(m_history->fontMetrics().lineSpacing() * 2 + 2);
    m_history->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return m_history;
}

QWidget *MainWindow::createBannerStrip()
{
    // The banner's place is kept from the start, so that the window keeps
    // its size and place when the browser arrives after the first frame.
    m_bannerStrip = new QWidget(centralWidget());
    m_bannerStrip->setObjectName(QStringLiteral("bannerStrip"));
    m_bannerStrip->setFixedHeight(60);
    auto *strip = new QVBoxLayout(m_bannerStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    // The banner address is kept here as text so createBanner reads the same value shown in this
    // hidden field.
    m_bannerAddress = new QLineEdit(centralWidget());
    m_bannerAddress->setObjectName(QStringLiteral("Text1"));
    m_bannerAddress->hide();
    return m_bannerStrip;
}

// Tab enters the board at 鼠 first; refresh() gives the cells their names.
void MainWindow::fillCellGrid()
{
    // Grid order: the twelve signs, then 1 to 49 each with its two-digit name, then the export
    // button.
    for (ClickableCell *cell : m_signCells)
        m_cellGrid->add(cell);
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        m_cellGrid->add(m_numberCells[n - 1], numberText(n));
    m_cellGrid->add(m_exportButton);
    refresh();
}

void MainWindow::createCategoryMenus()
{
    const auto menus = categoryMenus();
    // Made in kMenus order, so item.menu indexes this list directly.
    QList<QMenu *> created;
    for (const CategoryMenu &menu : menus) {
        QMenu *m = menuBar()->addMenu(menu.caption.toString());
        m->setObjectName(menu.objectName.toString());
        created.append(m);
    }
    for (const CategoryItem &item : categoryItems()) {
        QMenu *menu = created[item.menu];
        if (item.separatorBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(item.caption.toString());
        action->setObjectName(item.objectName.toString());
        // &item refers into the static table from categoryItems, which outlives this window.
        connect(action, &QAction::triggered, this, [this, &item] {
            m_board.applyCategory(item);
            refresh();
        });
    }
}

void MainWindow::createExportMenu()
{
    QMenu *menu = menuBar()->addMenu(BoardText::exportMenu.toString());
    menu->setObjectName(QStringLiteral("line"));
    // The menu never appears, but its action is still reachable through the shortcut.
    menu->menuAction()->setVisible(false);
    QAction *action = menu->addAction(BoardText::exportItem.toString());
    action->setObjectName(QStringLiteral("tmsc"));
    action->setShortcut(Qt::Key_F12);
    // The menu is never shown, so the window itself carries the shortcut:
    // F12 exports like the hidden item, without colour and without message.
    addAction(action);
    connect(action, &QAction::triggered, this, [this] { exportResult(false); });
}

void MainWindow::createMoreMenu()
{
    QMenu *menu = menuBar()->addMenu(BoardText::moreMenuCaption.toString());
    menu->setObjectName(QStringLiteral("help"));
    for (const ShellEntry &entry : shellEntries()) {
        if (entry.action == ShellEntry::Action::Separator) {
            menu->addSeparator(); // neighbouring separators collapse into one
            continue;
        }
        QAction *action = menu->addAction(entry.caption.toString());
        action->setObjectName(entry.objectName.toString());
        switch (entry.action) {
        case ShellEntry::Action::Reset:
            connect(action, &QAction::triggered, this, &MainWindow::confirmReset);
            break;
        case ShellEntry::Action::ChooseYear:
            connect(action, &QAction::triggered, this, &MainWindow::chooseYear);
            break;
        case ShellEntry::Action::StayOnTop:
            action->setCheckable(true);
            m_stayOnTop = action;
            connect(action, &QAction::triggered, this, &MainWindow::toggleStayOnTop);
            break;
        default:
            // Hidden until the window it opens is there.
            action->setVisible(false);
            // Keyed by object name so that setOpener can find the action and show it.
            m_entryActions.insert(entry.objectName.toString(), action);
            connect(action, &QAction::triggered, this, [this, &entry] { openEntry(entry); });
            break;
        }
    }
}

WebSupport *MainWindow::webSupport() const
{
    // With no source given there is no web support, and callers must handle the null result.
    return m_webSupport ? m_webSupport() : nullptr;
}

void MainWindow::startBanner()
{
    // Without web support, or when no view is made, the player gets the start error and the strip
    // stays empty.
    WebSupport *web = webSupport();
    QWidget *view = nullptr;
    if (web) {
        m_bannerAddress->setText(web->bannerAddress());
        view = web->createBanner(m_bannerAddress->text(), m_bannerStrip);
    }
    if (!view) {
        m_dialogs.information(this, BoardText::startFailedTitle.toString(),
                              BoardText::startFailed.toString());
        return;
    }
    m_bannerStrip->layout()->addWidget(view);
}

void MainWindow::setOpener(QStringView entry, Opener opener)
{
    const QString name = entry.toString();
    // A second opener for the same name replaces the first. A name with no matching action keeps
    // its opener, but nothing is shown.
    m_openers.insert(name, std::move(opener));
    if (QAction *action = m_entryActions.value(name))
        action->setVisible(true);
}

void MainWindow::showChild(QWidget *child, bool hideMain)
{
    // Each child is deleted when closed. Either it takes the main window's place, or the program
    // lifetime keeps running while it is open.
    child->setAttribute(Qt::WA_DeleteOnClose);
    if (hideMain) {
        showInstead(child, this);
    } else {
        m_lifetime->keepRunningWhileOpen(child);
        child->show();
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // m_bannerStarted limits this to the first paint. The zero timer lets that paint finish before
    // the browser starts.
    if (watched == centralWidget() && event->type() == QEvent::Paint && !m_bannerStarted) {
        // The browser costs more to start than the whole board: it comes only
        // once the board is on screen.
        m_bannerStarted = true;
        QTimer::singleShot(0, this, &MainWindow::startBanner);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::refresh()
{
    // Each cell's spoken caption stays its own number or sign; only the shown text comes from the
    // board.
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        showCell(m_numberCells[n - 1], numberText(n), m_board.numberCellText(n));
    for (ZodiacSign sign : kAllSigns)
        showCell(m_signCells[int(sign)], signCharacter(sign), m_board.signCellText(sign));
    m_history->setText(m_board.history());
}

void MainWindow::confirmReset()
{
    // Declining leaves the board and its history unchanged.
    if (!m_dialogs.question(this, BoardText::resetTitle.toString(),
                            BoardText::resetQuestion.toString()))
        return;
    m_board.resetAll();
    refresh();
}

void MainWindow::undoModeClicked(bool checked)
{
    if (checked)
        m_dialogs.information(this, BoardText::undoTitle.toString(),
                              BoardText::undoInformation.toString());
}

void MainWindow::exportResult(bool fromButton)
{
    // A failed export from F12 stays silent. A successful one opens the viewer in place of this
    // window.
    if (!BoardExport::write(m_board, m_folder)) {
        if (fromButton)
            m_dialogs.information(this, BoardText::exportFailedTitle.toString(),
                                  BoardText::exportFailed.toString());
        return;
    }
    showChild(new ViewerWindow(m_dialogs, m_folder), true);
}

void MainWindow::openEntry(const ShellEntry &entry)
{
    // Web pages ask before going online. Declining opens nothing and shows no message.
    if (entry.action == ShellEntry::Action::OpenWebPage &&
        !m_dialogs.question(this, entry.promptTitle.toString(),
                            BoardText::networkPrompt.toString()))
        return;
    const Opener opener = m_openers.value(entry.objectName.toString());
    // A missing opener and a null window end the same way. An entry with no failure text then
    // shows nothing, and a failure with no failure title uses the application's title.
    QWidget *window = opener ? opener() : nullptr;
    if (!window) {
        if (!entry.failureText.isEmpty()) {
            const QString title = entry.failureTitle.isEmpty() ? Dialogs::applicationTitle()
                                                               : entry.failureTitle.toString();
            m_dialogs.information(this, title, entry.failureText.toString());
        }
        return;
    }
    showChild(window, entry.hidesMain());
}

void MainWindow::toggleStayOnTop()
{
    // The new state comes from the window itself, not from the action's check mark, so the two
    // cannot drift apart.
    const bool onTop = !isKeptOnTop(this);
    setKeptOnTop(this, onTop);
    m_stayOnTop->setChecked(onTop);
}

void MainWindow::chooseYear()
{
    const QDate today = QDate::currentDate();
    // Cancelling gives nothing and changes nothing.
    const std::optional<QString> entered =
        m_dialogs.itemInput(this, BoardText::yearTitle.toString(), BoardText::yearPrompt.toString(),
                            YearChoice::offered(today));
    if (!entered)
        return;
    // Text that gives no acceptable year yields nothing and an error message, and the year stays
    // as it was.
    const std::optional<YearChoice> choice = YearChoice::fromEntered(*entered, today);
    if (!choice) {
        m_dialogs.information(this, BoardText::errorTitle.toString(),
                              BoardText::yearOutOfRange.toString());
        return;
    }
    useYear(*choice);
    // Writing the settings file waits for the disk; the board shows the new
    // year first.
    m_yearChoiceUnsaved = true;
    QTimer::singleShot(0, this, &MainWindow::saveYearChoice);
}

void MainWindow::saveYearChoice()
{
    // The flag makes the timer and the destructor save at most once per change.
    if (!m_yearChoiceUnsaved)
        return;
    m_yearChoiceUnsaved = false;
    programSettings().setValue(kYearSetting, m_yearChoice.toSetting());
}

void MainWindow::useYear(const YearChoice &choice)
{
    m_yearChoice = choice;
    // The tables come from the choice as applied to today, so a choice that follows the lunar year
    // picks up the current year.
    m_board.useTables(NumberTables(choice.yearOn(QDate::currentDate())));
    placeNumberCells();
    // The cells stand in their new places before anything else looks.
    centralWidget()->layout()->activate();
    refresh();
    setWindowTitle(titleOf(numberTables()));
}
