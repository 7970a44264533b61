#pragma once

// What the windows' keyboard and screen-reader tests share: keys typed by
// name, the control that has the focus, what the program shows as lines to
// compare, and what a screen reader is told about a control.

#include "support/scripteddialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <functional>

// Makes `window` the active window, as the player's click on it would.
[[nodiscard]] inline bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

inline QString focusedName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("<none>");
}

// Types `keys` at whatever has the focus: key names as QKeySequence writes
// them, a space apart ("Tab 0 7 Space", "Shift+Tab"). What a key posts
// happens before the next key: Tab hands the focus on to a cell that way.
inline void typeKeys(QStringView keys)
{
    for (QStringView name : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination key = QKeySequence::fromString(name.toString())[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QCoreApplication::sendPostedEvents();
    }
}

// Presses and releases a mouse button over each control named in `steps`,
// on `window`: "Label7" for the left button, "Label7:R" for the right.
inline void clickAll(QWidget *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList parts = step.split(u':');
        auto *target = window->findChild<QWidget *>(parts[0]);
        QVERIFY2(target, qPrintable(parts[0]));
        QTest::mouseClick(target, parts.value(1) == u"R" ? Qt::RightButton : Qt::LeftButton);
    }
}

// Everything the program's windows on screen show, a line a control: each
// label's text, background and accessible name, each button's check state,
// each text box's text, window by window.
inline QStringList programState()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            windows.append(w);
    }
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    QStringList lines;
    for (const QWidget *w : std::as_const(windows)) {
        lines.append(QStringLiteral("window ") + w->objectName());
        for (const QLabel *label : w->findChildren<QLabel *>())
            lines.append(label->objectName() + u'=' + label->text() + u' ' +
                         label->palette().color(QPalette::Window).name() + u' ' +
                         label->accessibleName());
        for (const QAbstractButton *button : w->findChildren<QAbstractButton *>())
            lines.append(button->objectName() +
                         (button->isChecked() ? QStringLiteral("=on") : QStringLiteral("=off")));
        for (const QPlainTextEdit *text : w->findChildren<QPlainTextEdit *>())
            lines.append(text->objectName() + u'=' + text->toPlainText());
    }
    return lines;
}

// What the program shows after `open` gave a fresh window, `setup` was
// clicked on it and `cell` was pressed with `button` by the mouse, or by
// `keys` typed on the focused cell; the boxes shown since the opening last.
inline QStringList pressedOnce(const std::function<QWidget *()> &open, ScriptedDialogs &dialogs,
                               const QStringList &setup, const QString &cell,
                               Qt::MouseButton button, const QString &keys = {})
{
    QWidget *window = open();
    if (!window || !activate(window))
        return {QStringLiteral("not opened")};
    dialogs.clear();
    clickAll(window, setup);
    auto *target = window->findChild<QWidget *>(cell);
    if (!target)
        return {QStringLiteral("no ") + cell};
    if (keys.isEmpty()) {
        QTest::mouseClick(target, button);
    } else {
        target->setFocus(Qt::TabFocusReason);
        typeKeys(keys);
    }
    QStringList shown = programState();
    for (const ScriptedDialogs::Shown &box : dialogs.shown())
        shown.append(box.title + QStringLiteral(": ") + box.text);
    return shown;
}

// A key on `cell` does what `button` does there: the program shows the
// same after either, each on a window `open` gives afresh, and not what it
// shows after a key that presses nothing.
inline void verifyKeyActsAsButton(const std::function<QWidget *()> &open, ScriptedDialogs &dialogs,
                                  const QStringList &setup, const QString &cell, const QString &key,
                                  Qt::MouseButton button)
{
    const QStringList byMouse = pressedOnce(open, dialogs, setup, cell, button);
    const QStringList byKey = pressedOnce(open, dialogs, setup, cell, button, key);
    QCOMPARE(byKey, byMouse);
    QVERIFY(byKey != pressedOnce(open, dialogs, setup, cell, button, QStringLiteral("F1")));
}

inline QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// To a screen reader `widget` is a button named `name` whose first action
// is the press; taking it leaves the button named `nameAfterPress`.
inline void verifyPressedButton(QWidget *widget, const QString &name, const QString &nameAfterPress)
{
    QAccessibleInterface *button = accessible(widget);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QVERIFY(button->actionInterface());
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(button->actionInterface()->actionNames().value(0), press);
    button->actionInterface()->doAction(press);
    QCOMPARE(button->text(QAccessible::Name), nameAfterPress);
}

// What a cell looks like: the whole of it, as the screen shows it.
inline QImage looks(QWidget *cell)
{
    return cell->grab().toImage();
}

// Whether `after` differs from `before`, and only in a ring `ring` pixels
// wide along the edge: a frame drawn over the cell, its inside untouched.
inline bool onlyTheEdgeDiffers(const QImage &before, const QImage &after, int ring = 3)
{
    if (before.size() != after.size() || before == after)
        return false;
    const QRect inside = before.rect().adjusted(ring, ring, -ring, -ring);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                return false;
        }
    }
    return true;
}

// The way of the keyboard into a window's cells and out again: Tab enters
// at `first`, `keys` lead on to `cell`, Tab leaves for `next`.
struct TabWalk
{
    QString first;
    QString keys;
    QString cell;
    QString next;
};

// `window` was just opened: it has the focus itself, and keeps it when the
// mouse clicks `clicked`. Then the keyboard takes `walk`; the cell it ends on
// shows a frame along its edge and nothing else new, loses the frame when
// Tab leaves, and has the focus again after Shift+Tab.
inline void verifyTabWalk(QWidget *window, const QString &clicked, const TabWalk &walk)
{
    QVERIFY(activate(window));
    clickAll(window, {clicked});
    QCOMPARE(QApplication::focusWidget(), window);
    auto *cell = window->findChild<QWidget *>(walk.cell);
    QVERIFY(cell);
    const QImage unfocused = looks(cell);

    typeKeys(u"Tab");
    QCOMPARE(focusedName(), walk.first);
    typeKeys(walk.keys);
    QCOMPARE(focusedName(), walk.cell);
    QVERIFY(onlyTheEdgeDiffers(unfocused, looks(cell)));
    typeKeys(u"Tab");
    QCOMPARE(focusedName(), walk.next);
    QCOMPARE(looks(cell), unfocused);
    typeKeys(u"Shift+Tab");
    QCOMPARE(focusedName(), walk.cell);
}
