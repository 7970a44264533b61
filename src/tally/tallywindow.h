#pragma once

// The number tally window `tj`: the grid of numbers with a counter below
// each, the 54 category cells, the two modes, stay-on-top, and the two
// command cells. The counters live in TallyBoard; this window shows its
// texts and forwards presses and clicks. The output writes the tally files,
// then hands on to the pop-up `out` and from there to the result window
// `tjjg`, staying hidden until that one closes.

#include "model/datafolder.h"
#include "tally/tallyboard.h"

#include <QWidget>

#include <array>

class CellGrid;
class ClickableCell;
class CommandCell;
class Dialogs;
class QCheckBox;
class QGridLayout;
class QLabel;
class QRadioButton;
struct TallyCell;

class TallyWindow : public QWidget
{
    Q_OBJECT
public:
    // The category cells and the number grid follow the year's tables.
    TallyWindow(Dialogs &dialogs, DataFolder folder, const NumberTables &tables,
                QWidget *parent = nullptr);

    const TallyBoard &board() const { return m_board; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QGridLayout *createNumberGrid();
    QGridLayout *createCategoryCells();
    QLayout *createControls();

    void showCounter(LottoNumber n);
    void refresh();
    void clickCategory(const TallyCell &cell);
    void confirmClear();
    void output();
    void showResult();

    Dialogs &m_dialogs;
    DataFolder m_folder;
    TallyBoard m_board;

    CellGrid *m_grid = nullptr;
    std::array<ClickableCell *, kNumberCount> m_numberCells{};
    std::array<QLabel *, kNumberCount> m_counters{};
    QList<CommandCell *> m_cells;
    QRadioButton *m_countMode = nullptr;
    QRadioButton *m_undoMode = nullptr;
    QCheckBox *m_stayOnTop = nullptr;
};
