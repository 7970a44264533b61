// Latency of a category click on the real number tally window (offscreen),
// repaint included: the press that turns the cell cyan, the release that
// steps every member's counter, and the frame that shows them. Each measured
// block clicks once in each mode, so the counters end where they began and
// every iteration does the same work. Row names stay ASCII because benchmark
// results print them as Latin-1.
//
//   QT_QPA_PLATFORM=offscreen build/bench/tally/bench_tallywindow [Qt Test options]

#include "model/datafolder.h"
#include "support/scripteddialogs.h"
#include "tally/tallywindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the frames a widget paints, to show the repaint is really measured.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class BenchTallyWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryClick_data();
    void categoryClick();
};

void BenchTallyWindow::categoryClick_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("member"); // a counter the click changes
    QTest::newRow("odd, 25 numbers") << QStringLiteral("cellOdd") << QStringLiteral("Label1");
    QTest::newRow("red, 17 numbers") << QStringLiteral("cellRed") << QStringLiteral("Label1");
    QTest::newRow("digit sum 13, 1 number")
        << QStringLiteral("cellDigitSum13") << QStringLiteral("Label49");
}

void BenchTallyWindow::categoryClick()
{
    QFETCH(QString, cell);
    QFETCH(QString, member);
    QTemporaryDir dir;
    ScriptedDialogs dialogs; // every box answered No or cancelled
    TallyWindow window(dialogs, DataFolder(dir.path()), NumberTables::edition());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *target = window.findChild<QLabel *>(cell);
    auto *counter = window.findChild<QLabel *>(member);
    auto *count = window.findChild<QAbstractButton *>(QStringLiteral("Option1"));
    auto *undo = window.findChild<QAbstractButton *>(QStringLiteral("Option2"));
    QVERIFY(target && counter && count && undo);
    PaintCounter painted;
    counter->installEventFilter(&painted);
    QCoreApplication::processEvents();

    int iterations = 0;
    QBENCHMARK
    {
        QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents();
        undo->setChecked(true);
        QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents();
        count->setChecked(true);
        ++iterations;
    }
    QCOMPARE(counter->text(), QStringLiteral("0"));
    // Two frames of the counter per iteration: it showed 1, then 0 again.
    QVERIFY2(painted.paints >= 2 * iterations, qPrintable(QString::number(painted.paints)));
}

QTEST_MAIN(BenchTallyWindow)
#include "bench_tallywindow.moc"
