/*
 * Drives the predictor window through a ShellFixture. Each test opens the window from the main
 * window's kjrq action and fills its boxes with key events. It then clicks Command1 and makes
 * Timer1 fire at once, so the delayed run can be checked without the 5-second wait.
 * ScriptedDialogs records every message box the window shows. A QPointer to the form turns null
 * once the window is deleted, and cleanup requires that teardown left it so.
 */
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Label6 shows this from the click until a run succeeds, and keeps it while a failed run waits to
// try again.
const QString kPending = u"正在杀码计算，请稍后......"_s;
// Label6 shows this after a tick whose run wrote every output box.
const QString kComplete = u"杀码完成(六合无绝对,请小心参考)"_s;
// Every failed tick shows this title and the text below, whichever input was bad.
const QString kErrorTitle = u"错误提示"_s;
const QString kError = u"您输入的开奖号码或期数有误,查检是否有非数字,请重新输入"_s;

// The boxes a run writes, in the order the expected texts of a row list them.
const QStringList kOutputBoxes = {u"Text8"_s,  u"Text9"_s,  u"Text11"_s, u"Text12"_s, u"Text15"_s,
                                  u"Text16"_s, u"Text17"_s, u"Text18"_s, u"zh"_s,     u"Text14"_s};
// outputs() joins with single spaces, so ten empty texts give nine spaces.
const QString kNoOutputs = u"         "_s; // ten empty boxes
// The ten kOutputBoxes texts, joined in order, after a successful run on enterWorkedExample's
// input.
const QString kWorkedExampleOutputs = u"双 9 5 虎 5 4 1 2 163 虎"_s;

} // namespace

// Every slot runs between init and cleanup, so each test starts from one freshly opened Form7.
class TstPredictorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensBesideTheBoard();
    void boxesStandInOrder_data();
    void boxesStandInOrder();
    void workedExampleComesWithTheTick();
    void failedRunStaysPendingUntilCorrected_data();
    void failedRunStaysPendingUntilCorrected();
    void timerWaitsWhileTheBoxIsUp();
    void secondClickStartsTheWaitAgain();
    void enterPressesConfirm_data();
    void enterPressesConfirm();
    void oneWindowAtATime();
    void outlivesTheBoardAndStopsWhenClosed();

private:
    QWidget *openPredictor();
    QWidget *visibleForm7() const;
    // All three lookups search m_form by object name and return null when the name is missing.
    QLineEdit *box(const QString &name) const { return m_form->findChild<QLineEdit *>(name); }
    QLabel *status() const { return m_form->findChild<QLabel *>(u"Label6"_s); }
    QTimer *timer() const { return m_form->findChild<QTimer *>(u"Timer1"_s); }
    void type(const QString &name, const QString &text);
    void enterWorkedExample();
    void clickConfirm();
    void tick();
    QString outputs() const;

    // m_dialogs must stay declared after m_shell, because members initialise in declaration order
    // and the reference is taken from m_shell.
    ShellFixture m_shell;
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
    // The QPointer turns null when the window is deleted, which is how cleanup and the close tests
    // see the destruction.
    QPointer<QWidget> m_form;
};

// Returning null when several windows are shown lets oneWindowAtATime catch a second window as
// well as a missing one.
QWidget *TstPredictorWindow::visibleForm7() const
{
    // The only one shown; nullptr when there are none or several.
    const QList<QWidget *> found = ShellFixture::visibleTopLevels(u"Form7");
    return found.size() == 1 ? found.first() : nullptr;
}

QWidget *TstPredictorWindow::openPredictor()
{
    // Triggering the action is the only way these tests open the window; oneWindowAtATime checks
    // that a second trigger reuses the one already open.
    m_shell.window()->findChild<QAction *>(u"kjrq"_s)->trigger();
    return visibleForm7();
}

void TstPredictorWindow::type(const QString &name, const QString &text)
{
    QLineEdit *edit = box(name);
    // When a box is missing, the failure is recorded and only this helper returns.
    QVERIFY2(edit, qPrintable(name));
    // The boxes start with text such as "0", so clearing first makes the typed text replace it
    // instead of adding to it.
    edit->clear();
    // keyClicks takes Latin-1 only; the bad inputs include Chinese and
    // full-width characters.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TstPredictorWindow::enterWorkedExample()
{
    // The loop puts draw[0] into Text1 through draw[5] into Text6, because i + 1 runs from 1 to 6.
    // Text7 takes the special number and Text10 the issue.
    const QStringList draw = {u"05"_s, u"12"_s, u"23"_s, u"34"_s, u"41"_s, u"48"_s};
    for (int i = 0; i < draw.size(); ++i)
        type(u"Text%1"_s.arg(i + 1), draw[i]);
    type(u"Text7"_s, u"07"_s);
    type(u"Text10"_s, u"45"_s);
}

void TstPredictorWindow::clickConfirm()
{
    QTest::mouseClick(m_form->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
}

// The tick comes at once instead of 5 seconds later; the window's own
// handler has run when the spy sees it.
void TstPredictorWindow::tick()
{
    // Restarting an idle timer would schedule a run that was never requested, so a pending run is
    // required first.
    QVERIFY2(timer()->isActive(), "no run is pending");
    QSignalSpy ticked(timer(), &QTimer::timeout);
    // start(0) also sets the interval to 0, so the interval of 5000 that tests check after a tick
    // shows the window setting it again itself.
    timer()->start(0);
    QVERIFY(ticked.wait());
}

QString TstPredictorWindow::outputs() const
{
    // The texts are joined in kOutputBoxes order, and an empty box still adds its separator.
    QStringList texts;
    for (const QString &name : kOutputBoxes)
        texts.append(box(name)->text());
    return texts.join(u' ');
}

void TstPredictorWindow::init()
{
    QVERIFY(m_shell.setUp());
    m_form = openPredictor();
    QVERIFY(m_form);
}

void TstPredictorWindow::cleanup()
{
    // tearDown must run even when a test fails, so its result is checked only afterwards.
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
    // Every test, including those that close the window themselves, must end with the form
    // destroyed.
    QVERIFY(!m_form);
}

void TstPredictorWindow::opensBesideTheBoard()
{
    // The main window stays up beside the predictor, unlike the reference window, which hides it.
    QVERIFY(m_shell.window()->isVisible());
    QCOMPARE(m_form->windowTitle(), u"公式算码(如有好的公式,欢迎连同您的联系方式一起发给我们)"_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"Label1"_s)->text(), u"公式算码,请参考"_s);
    for (const QString &name : {u"Text1"_s, u"Text6"_s, u"Text7"_s, u"Text20"_s, u"Text25"_s})
        QCOMPARE(box(name)->text(), u"0"_s);
    // Text10 opens with a real text, not a placeholder, so an untouched issue box fails a run.
    QCOMPARE(box(u"Text10"_s)->text(), u"期数"_s);
    QCOMPARE(outputs(), kNoOutputs);
    QVERIFY(box(u"Text19"_s)->text().isEmpty());
    QVERIFY(box(u"Text13"_s)->text().isEmpty());
    // zh is one of the output boxes, yet it is hidden when the window opens.
    QVERIFY(!box(u"zh"_s)->isVisible());
    QVERIFY(status()->text().isEmpty());
    auto *confirm = m_form->findChild<QPushButton *>(u"Command1"_s);
    QCOMPARE(confirm->text(), u"确定"_s);
    // As the default button, Command1 is what Return and Enter press in enterPressesConfirm.
    QVERIFY(confirm->isDefault());
    // The timer is set up with its interval but stays idle until the first click.
    QCOMPARE(timer()->interval(), 5000);
    QVERIFY(!timer()->isActive());

    // Only the label texts are checked here; their positions are checked in boxesStandInOrder.
    QStringList labels;
    for (const QLabel *label : m_form->findChildren<QLabel *>())
        labels.append(label->text());
    for (const QString &text :
         {u"按开奖序填"_s, u"按大小序填"_s, u"T"_s, u"本期单双:"_s, u"本期杀尾"_s, u"本期杀肖"_s})
        QVERIFY2(labels.contains(text), qPrintable(text));
}

// Each row gives a label text and the boxes expected to its right, left to right. The kill-signs
// row includes Text19 and Text13, which no run writes.
void TstPredictorWindow::boxesStandInOrder_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("draw order") << u"按开奖序填"_s
                                << QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s,
                                               u"Text5"_s, u"Text6"_s, u"Text7"_s};
    QTest::newRow("ascending order")
        << u"按大小序填"_s << QStringList{u"Text20"_s, u"Text21"_s, u"Text22"_s,
                                          u"Text23"_s, u"Text24"_s, u"Text25"_s};
    QTest::newRow("parity") << u"本期单双:"_s << QStringList{u"Text8"_s};
    QTest::newRow("kill tails") << u"本期杀尾"_s
                                << QStringList{u"Text9"_s,  u"Text11"_s, u"Text15"_s,
                                               u"Text16"_s, u"Text17"_s, u"Text18"_s};
    QTest::newRow("kill signs") << u"本期杀肖"_s
                                << QStringList{u"Text12"_s, u"Text14"_s, u"Text19"_s, u"Text13"_s};
}

// Each row's boxes stand beside its label, left to right.
void TstPredictorWindow::boxesStandInOrder()
{
    QFETCH(QString, label);
    QFETCH(QStringList, boxes);

    const QLabel *rowLabel = nullptr;
    // If several labels share the text, the last one found is used.
    for (const QLabel *l : m_form->findChildren<QLabel *>()) {
        if (l->text() == label)
            rowLabel = l;
    }
    QVERIFY(rowLabel);
    // Mapping to form coordinates lets boxes in different parent widgets be compared.
    const auto middle = [this](const QWidget *w) { return w->mapTo(m_form, w->rect().center()); };
    // The first box must start at or past the label's right edge.
    int left = rowLabel->mapTo(m_form, QPoint(rowLabel->width(), 0)).x();
    for (const QString &name : boxes) {
        const QLineEdit *b = box(name);
        QVERIFY2(b, qPrintable(name));
        QVERIFY2(b->mapTo(m_form, QPoint(0, 0)).x() >= left, qPrintable(name));
        // The centres must lie within half a box height of each other. For a 20-pixel box, they
        // may differ by at most 9 pixels.
        QVERIFY2(qAbs(middle(b).y() - middle(rowLabel).y()) < b->height() / 2, qPrintable(name));
        // Each box's right edge becomes the limit for the next, so the boxes cannot overlap or
        // swap places.
        left = b->mapTo(m_form, QPoint(b->width(), 0)).x();
    }
}

void TstPredictorWindow::workedExampleComesWithTheTick()
{
    enterWorkedExample();
    clickConfirm();
    // The click only schedules the run; no output box changes until the tick.
    QCOMPARE(status()->text(), kPending);
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 5000);
    QCOMPARE(outputs(), kNoOutputs);

    tick();
    QCOMPARE(outputs(), kWorkedExampleOutputs);
    QCOMPARE(status()->text(), kComplete);
    QVERIFY(!timer()->isActive());
    QVERIFY(box(u"Text19"_s)->text().isEmpty());
    QVERIFY(box(u"Text13"_s)->text().isEmpty());
    // A successful run shows no message box.
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstPredictorWindow::failedRunStaysPendingUntilCorrected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("outputs"); // after the failed run

    // The special number 20 changes what the first steps write, so a box the
    // failed run reached shows it.
    const QString unreached = kWorkedExampleOutputs;
    // Only the first four texts differ from the worked example. The failed run rewrote Text8,
    // Text9, Text11 and Text12 with the special number 20 before stopping.
    const QString throughStep4 = u"单 2 2 牛 5 4 1 2 163 虎"_s;
    // The issue rows keep a valid special number of 20. Unchanged outputs therefore show that the
    // run stopped before its first write.
    QTest::newRow("issue left at 期数") << u"Text10"_s << u"期数"_s << u"20"_s << unreached;
    QTest::newRow("empty issue and no special")
        << u"Text10"_s << QString() << QString() << unreached;
    QTest::newRow("8-digit issue beginning with 3")
        << u"Text10"_s << u"30000000"_s << u"20"_s << unreached;
    QTest::newRow("40-digit issue")
        << u"Text10"_s << u"1234567890123456789012345678901234567890"_s << u"20"_s << unreached;
    // Here name is Text7 itself, so the bad text and the special number are the same value.
    QTest::newRow("special -0 puts a sign inside the joined text")
        << u"Text7"_s << u"-0"_s << u"-0"_s << unreached;
    QTest::newRow("1e3 special") << u"Text7"_s << u"1e3"_s << u"1e3"_s << unreached;
    QTest::newRow("letters in Text3") << u"Text3"_s << u"abc"_s << u"20"_s << throughStep4;
    QTest::newRow("empty Text1") << u"Text1"_s << QString() << u"20"_s << throughStep4;
    QTest::newRow("full-width Text6") << u"Text6"_s << u"４８"_s << u"20"_s << throughStep4;
}

// After a complete run, a bad input fails the next one part-way: the boxes
// it reached show their new texts, the others keep the earlier ones, and
// every tick shows the box once until the input is put right.
void TstPredictorWindow::failedRunStaysPendingUntilCorrected()
{
    QFETCH(QString, name);
    QFETCH(QString, bad);
    QFETCH(QString, special);
    QFETCH(QString, outputs);

    enterWorkedExample();
    clickConfirm();
    tick();
    QCOMPARE(this->outputs(), kWorkedExampleOutputs);

    // The valid text is saved before it is overwritten, so it can be restored after the failed
    // tries.
    const QString good = box(name)->text();
    // The special number is typed before the bad text. When name is Text7, the bad text is what
    // remains.
    type(u"Text7"_s, special);
    type(name, bad);
    clickConfirm();
    // Each tick adds exactly one box, so the count is 1 and then 2. The run stays pending with a
    // full interval after each.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        tick();
        QCOMPARE(m_dialogs.shown().size(), attempt);
        const ScriptedDialogs::Shown &shown = m_dialogs.shown().last();
        QCOMPARE(shown.kind, ScriptedDialogs::Kind::Information);
        QCOMPARE(shown.title, kErrorTitle);
        QCOMPARE(shown.text, kError);
        QCOMPARE(this->outputs(), outputs);
        QCOMPARE(status()->text(), kPending);
        QVERIFY(timer()->isActive());
        QCOMPARE(timer()->interval(), 5000);
    }

    type(name, good);
    type(u"Text7"_s, u"07"_s);
    // No second click is needed, because the timer kept running after the last failed try.
    tick();
    QCOMPARE(this->outputs(), kWorkedExampleOutputs);
    QCOMPARE(status()->text(), kComplete);
    QVERIFY(!timer()->isActive());
    // The count stays at 2, because the successful run shows no box.
    QCOMPARE(m_dialogs.shown().size(), 2);
}

void TstPredictorWindow::timerWaitsWhileTheBoxIsUp()
{
    // The flag starts true, so it can only pass if the callback actually ran while the box was up.
    bool activeWhileShown = true;
    m_dialogs.whileShown([&](const ScriptedDialogs::Shown &) {
        activeWhileShown = timer()->isActive();
        // The box's own event loop would deliver any tick due meanwhile.
        QCoreApplication::processEvents();
    });
    // Nothing is typed, so Text10 still holds its opening text and this run fails and shows the
    // box.
    clickConfirm();
    tick();
    QCOMPARE(m_dialogs.shown().size(), 1);
    QVERIFY(!activeWhileShown);
    // The next try comes a full interval after the box is closed.
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 5000);
    // More than 4000 of the 5000 ms left shows that the timer restarted after the box closed, not
    // before it opened.
    QVERIFY(timer()->remainingTime() > 4000);
}

void TstPredictorWindow::secondClickStartsTheWaitAgain()
{
    clickConfirm();
    // Most of the wait gone by, without waiting: one second of it is left.
    timer()->start(1000);
    const int before = timer()->remainingTime();
    QVERIFY(before <= 4000);
    clickConfirm();
    // With about 1000 ms left before the click and about 5000 after it, the rise is far above 500
    // ms. The rise shows that the wait started over.
    QVERIFY(timer()->remainingTime() > before + 500);
    QCOMPARE(timer()->interval(), 5000);
    QCOMPARE(status()->text(), kPending);
    // No tick ran, so no run failed and no box appeared.
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstPredictorWindow::enterPressesConfirm_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");

    // Return and keypad Enter start a run from input boxes, an output box and the button itself.
    QTest::newRow("Return in a number box") << u"Text1"_s << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the issue box") << u"Text10"_s << int(Qt::Key_Enter);
    QTest::newRow("Return in the ascending row") << u"Text25"_s << int(Qt::Key_Return);
    QTest::newRow("Return in an output box") << u"Text14"_s << int(Qt::Key_Return);
    QTest::newRow("Return on the button") << u"Command1"_s << int(Qt::Key_Return);
}

void TstPredictorWindow::enterPressesConfirm()
{
    QFETCH(QString, focus);
    QFETCH(int, key);

    auto *target = m_form->findChild<QWidget *>(focus);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(status()->text(), kPending);
    QVERIFY(timer()->isActive());
}

void TstPredictorWindow::oneWindowAtATime()
{
    // Typing 07 marks this window, so a reused window can be told apart from a new one, which
    // opens with "0".
    type(u"Text7"_s, u"07"_s);
    m_form->showMinimized();
    m_shell.window()->findChild<QAction *>(u"kjrq"_s)->trigger();
    // A second trigger restores the minimised window and opens no other.
    QCOMPARE(visibleForm7(), m_form.data()); // this one, and only this one
    QVERIFY(!(m_form->windowState() & Qt::WindowMinimized));
    QCOMPARE(box(u"Text7"_s)->text(), u"07"_s);
    QVERIFY(m_dialogs.shown().isEmpty());

    // Closed, it makes way for a fresh one at once.
    m_form->close();
    // m_form may already be null here. The inequality holds either way, because fresh is not null.
    QWidget *fresh = openPredictor();
    QVERIFY(fresh);
    QVERIFY(fresh != m_form.data());
    QCOMPARE(fresh->findChild<QLineEdit *>(u"Text7"_s)->text(), u"0"_s);
}

void TstPredictorWindow::outlivesTheBoardAndStopsWhenClosed()
{
    enterWorkedExample();
    clickConfirm();
    // Closing the main window leaves the predictor open, and its pending run still completes.
    m_shell.window()->close();
    QVERIFY(m_form->isVisible());
    tick();
    QCOMPARE(outputs(), kWorkedExampleOutputs);

    clickConfirm();
    // The QPointer shows whether the timer is destroyed along with the form.
    const QPointer<QTimer> pending = timer();
    m_form->close();
    // Right after close, the timer is either already gone or no longer active.
    QVERIFY(!pending || !pending->isActive());
    // Running deferred deletions shows that closing led to destruction through deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pending);
    // The run scheduled before the close never ticked, so no box appeared.
    QVERIFY(m_dialogs.shown().isEmpty());
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TstPredictorWindow)
#include "tst_predictorwindow.moc"
