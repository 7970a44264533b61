#pragma once

// The main window `xm`: the elimination board with its category menus, the
// export, and the menu "更多功能" from which every other window is opened.
// The board's rules live in BoardState; this window shows its texts and
// forwards the player's presses.

#include "board/boardstate.h"
#include "board/yearchoice.h"
#include "model/datafolder.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class CellGrid;
class ClickableCell;
class CommandCell;
class Dialogs;
class ProgramLifetime;
class QLineEdit;
class WebSupport;
class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLayout;
class QMenu;
struct ShellEntry;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Creates the window that an entry of "更多功能" opens; nullptr when it
    // cannot be opened.
    using Opener = std::function<QWidget *()>;
    // Gives the browser support, loading it on first use; nullptr when there
    // is none.
    using WebSupportSource = std::function<WebSupport *()>;

    MainWindow(Dialogs &dialogs, DataFolder folder, WebSupportSource webSupport,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    const BoardState &board() const { return m_board; }
    // The tables of the year the player chose; every window opened from
    // here works with them.
    const NumberTables &numberTables() const { return m_board.tables(); }

    // Makes an entry of "更多功能" open the window the opener creates; the
    // entry stays hidden until it has one.
    void setOpener(QStringView entry, Opener opener);

    // The browser support this window was given (loaded on first use);
    // nullptr when there is none.
    WebSupport *webSupport() const;

    // Shows a window opened from here. Unless it is the kind that stands
    // beside the board, this window hides until that one closes.
    void showChild(QWidget *child, bool hideMain);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createBoard();
    void createSignColumns(QGridLayout *grid);
    void createNumberCells(ZodiacSign sign);
    void placeNumberCells();
    void createControlRow(QGridLayout *grid);
    QLayout *createModeBoxes();
    QWidget *createExportButton();
    QWidget *createHistoryLine();
    QWidget *createBannerStrip();
    void fillCellGrid();
    void createCategoryMenus();
    void createExportMenu();
    void createMoreMenu();
    void startBanner();

    void refresh();
    void confirmReset();
    void undoModeClicked(bool checked);
    void exportResult(bool fromButton);
    void openEntry(const ShellEntry &entry);
    void toggleStayOnTop();
    void chooseYear();
    void useYear(const YearChoice &choice);
    void saveYearChoice();

    Dialogs &m_dialogs;
    DataFolder m_folder;
    WebSupportSource m_webSupport;
    YearChoice m_yearChoice;
    bool m_yearChoiceUnsaved = false;
    BoardState m_board;

    CellGrid *m_cellGrid = nullptr;
    QGridLayout *m_boardGrid = nullptr;
    std::array<ClickableCell *, kNumberCount> m_numberCells{};
    std::array<ClickableCell *, kSignCount> m_signCells{};
    QLabel *m_history = nullptr;
    QWidget *m_bannerStrip = nullptr;
    QLineEdit *m_bannerAddress = nullptr;
    bool m_bannerStarted = false;
    CommandCell *m_exportButton = nullptr;
    QCheckBox *m_undoBox = nullptr;
    QCheckBox *m_signOnlyBox = nullptr;
    QAction *m_stayOnTop = nullptr;
    QHash<QString, QAction *> m_entryActions;
    QHash<QString, Opener> m_openers;
    ProgramLifetime *m_lifetime = nullptr;
};
