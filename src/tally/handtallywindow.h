#pragma once

// The tail tally `Form10` and the zodiac tally `form11`: one window driven
// by either cell table of HandTally. A press on a cell steps its counter,
// "查看" writes the summary line into the box below, and the check box keeps
// the window on top. The tail tally alone lights a cell white under the
// pointer until the pointer crosses the bare window.

#include "tally/handtally.h"

#include <QList>
#include <QWidget>

class CommandCell;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLayout;
class QPlainTextEdit;

class HandTallyWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Tails, Signs };

    explicit HandTallyWindow(Kind kind, QWidget *parent = nullptr);

private:
    void createCells(QGridLayout *grid, Kind kind);
    void createCounters(QGridLayout *grid);
    QWidget *createSummaryBox();
    QLayout *createControls();

    void press(int index, Qt::MouseButton button);
    void showCounter(int index);
    void showSummary();

    HandTally m_tally;
    QList<CommandCell *> m_cells;
    QList<QLabel *> m_counters;
    QPlainTextEdit *m_text = nullptr;
    QCheckBox *m_keepOnTop = nullptr;
};
