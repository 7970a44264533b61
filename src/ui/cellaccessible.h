#pragma once

// How a screen reader sees a cell (ClickableCell): a button whose press
// action is the left button. Its name is the accessible name the window
// gives it, which says what the cell shows ("07 已杀", "07 3次"), or else its
// caption. Setting the accessible name tells the screen reader at once.

#include <QAccessibleWidget>

class ClickableCell;

class CellAccessible : public QAccessibleWidget
{
public:
    explicit CellAccessible(ClickableCell *cell);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    ClickableCell *cell() const;
};

// Makes Qt build a CellAccessible for every cell; the cells call it, and
// only the first call does anything.
void installCellAccessibility();

// A cell's name with what it shows besides its caption: "07 已杀", or "07 3次"
// from the count "3" and its unit "次".
QString spokenName(QStringView caption, QStringView state, QStringView unit = {});
