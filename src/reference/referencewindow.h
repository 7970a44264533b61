#pragma once

// The window `txt2`: the lookup of one number's description line above the
// fixed reference boxes. The texts come from ReferenceBoxes and the lookup's
// outcome from NumberLookup; the window only shows them.

#include "model/numbertables.h"

#include <QWidget>

class Dialogs;
class QLineEdit;
class QPushButton;

class ReferenceWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows the reference data of the year's tables.
    ReferenceWindow(Dialogs &dialogs, const NumberTables &tables, QWidget *parent = nullptr);

private:
    void createLookup();
    void createFixedBoxes();
    void lookUp();

    Dialogs &m_dialogs;
    NumberTables m_tables;
    QLineEdit *m_number = nullptr; // T1
    QLineEdit *m_result = nullptr; // T2
    QPushButton *m_confirm = nullptr;
};
