/*
 * Gives each ClickableCell a screen-reader interface through a factory that Qt consults. The
 * interface adds a left-button press action bound to Space, and names the cell by its shown text
 * while it has no accessible name.
 */
#include "ui/cellaccessible.h"

#include "ui/clickablecell.h"

#include <QKeySequence>

namespace {

QAccessibleInterface *cellInterface(const QString &, QObject *object)
{
    // Any other object gets nullptr, so Qt goes on to its other factories and its built-in
    // interfaces.
    auto *cell = qobject_cast<ClickableCell *>(object);
    return cell ? new CellAccessible(cell) : nullptr;
}

} // namespace

CellAccessible::CellAccessible(ClickableCell *cell) : QAccessibleWidget(cell, QAccessible::Button)
{}

ClickableCell *CellAccessible::cell() const
{
    return static_cast<ClickableCell *>(widget());
}

QString CellAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && cell()->accessibleName().isEmpty())
        return cell()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The keyboard reaches every cell, though none takes a focus policy
    // (cellgrid.h says why).
    state.focusable = true;
    return state;
}

QStringList CellAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void CellAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        cell()->press(Qt::LeftButton);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList CellAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void installCellAccessibility()
{
    // The static's initialiser runs once, on the first call, so the factory is installed only once
    // however many cells are made.
    static const bool installed = [] {
        QAccessible::installFactory(cellInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString spokenName(QStringView caption, QStringView state, QStringView unit)
{
    // Only a space follows the caption; the unit follows the state directly, and an empty unit
    // adds nothing.
    return caption.toString().append(u' ').append(state).append(unit);
}
