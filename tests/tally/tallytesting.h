#pragma once

// What the tally window tests share: the windows' light blue, a control's
// background, and the check box that keeps a window on top.

#include <QAbstractButton>
#include <QColor>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline const QColor kLightBlue(192, 192, 255);

inline QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

// Ticking `box` keeps the shown window `w` on top and unticking lets it go;
// neither hides, moves nor resizes it.
inline void verifyStayOnTop(QWidget *w, const QString &box)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *check = w->findChild<QAbstractButton *>(box);
    QVERIFY(check);
    QVERIFY(!check->isChecked());
    const QRect before = w->geometry();
    const auto onTop = [w] { return w->windowHandle()->flags() & Qt::WindowStaysOnTopHint; };

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(onTop());
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), before);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!onTop());
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), before);
}
