/*
 * Tests when the program ends, using a ShellFixture that opens the board and its windows and
 * counts the quit requests made during a closing action. Each entry of kHidingWindows hides the
 * board when opened and is changed in some way by the player. The tests close the predictor, the
 * board and these windows in turn. They check that only the last of the board and the predictor
 * ends the program, and that what was done in a window survives.
 */
#include "support/shellfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A window that hides the board, opened from its entry, with something the
// player did in it that must survive whatever else closes.
struct HidingWindow
{
    // The data row's name as QtTest reports it.
    const char *row;
    const char *entry;
    const char *name;
    // work changes the window; workKept checks afterwards that the change is still there.
    std::function<void(QWidget *)> work;
    std::function<bool(QWidget *)> workKept;
};

void typeInto(QWidget *window, const QString &name, const QString &text)
{
    auto *box = window->findChild<QLineEdit *>(name);
    // A failed QVERIFY2 here records the failure and returns from this helper only; the calling
    // test goes on.
    QVERIFY2(box, qPrintable(name));
    QTest::keyClicks(box, text);
}

void pressCell(QWidget *window, const QString &name)
{
    auto *cell = window->findChild<QLabel *>(name);
    QVERIFY2(cell, qPrintable(name));
    QTest::mousePress(cell, Qt::LeftButton);
}

QString labelText(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    // Empty when the label is missing, so counterIsOne gives false instead of reaching through a
    // null pointer.
    return label ? label->text() : QString();
}

bool counterIsOne(QWidget *window)
{
    return labelText(window, u"Label7"_s) == u"1";
}

// Each row is opened by its menu entry and is expected to show a window with that objectName.
// Typing 50 in the ledger's Text7 is expected to read back as 050.
const HidingWindow kHidingWindows[] = {
    {"number tally", "xmcs", "tj", [](QWidget *w) { pressCell(w, u"number07"_s); }, counterIsOne},
    {"tail tally", "wxtj", "Form10", [](QWidget *w) { pressCell(w, u"Label16"_s); }, counterIsOne},
    {"sign tally", "sxtj", "form11", [](QWidget *w) { pressCell(w, u"Label16"_s); }, counterIsOne},
    {"ledger", "mmzs", "bm", [](QWidget *w) { typeInto(w, u"Text7"_s, u"50"_s); },
     [](QWidget *w) { return w->findChild<QLineEdit *>(u"Text7"_s)->text() == u"050"; }},
    {"reference", "textt", "txt2", [](QWidget *w) { typeInto(w, u"T1"_s, u"7"_s); },
     [](QWidget *w) { return w->findChild<QLineEdit *>(u"T1"_s)->text().endsWith(u'7'); }},
    {"web page", "kjjl", "web-kjjl", [](QWidget *w) { w->setWindowTitle(u"看过"_s); },
     [](QWidget *w) { return w->windowTitle() == u"看过"; }},
};

} // namespace

class TstProgramLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void closingThePredictorKeepsTheWindowInUse_data();
    void closingThePredictorKeepsTheWindowInUse();
    void closingThePredictorKeepsTheTallyResult();
    void theProgramEndsWithTheBoardAndThePredictor();
    void closingTheBoardAloneEndsTheProgram();

private:
    // The predictor is opened from entry kjrq and is expected as the window named Form7.
    QWidget *openPredictor() const { return m_shell.open(u"kjrq", u"Form7"); }
    QWidget *open(const HidingWindow &window);

    ShellFixture m_shell;
};

// QtTest runs init and cleanup around every test function, so each test starts from the fixture's
// own set-up.
void TstProgramLifetime::init()
{
    QVERIFY(m_shell.setUp());
}

void TstProgramLifetime::cleanup()
{
    QVERIFY(m_shell.tearDown());
}

QWidget *TstProgramLifetime::open(const HidingWindow &window)
{
    // Web pages are opened after the network prompt.
    if (QByteArray(window.name).startsWith("web-"))
        m_shell.dialogs().answerQuestion(true);
    return m_shell.open(QString::fromLatin1(window.entry), QString::fromLatin1(window.name));
}

void TstProgramLifetime::closingThePredictorKeepsTheWindowInUse_data()
{
    QTest::addColumn<int>("index");
    // Rows carry only the index; the test looks the window up itself in kHidingWindows.
    for (int i = 0; i < int(std::size(kHidingWindows)); ++i)
        QTest::newRow(kHidingWindows[i].row) << i;
}

void TstProgramLifetime::closingThePredictorKeepsTheWindowInUse()
{
    QFETCH(int, index);
    const HidingWindow &row = kHidingWindows[index];
    QPointer<QWidget> predictor = openPredictor();
    QVERIFY(predictor);
    QPointer<QWidget> window = open(row);
    QVERIFY(window);
    row.work(window);
    // Precondition: opening the window has hidden the board, which is the case under test.
    QVERIFY(!m_shell.window()->isVisible());

    // Closing the predictor while the board is hidden must not quit, must delete the predictor,
    // and must leave the window open with its change kept.
    QCOMPARE(ShellFixture::quitRequestCount([&predictor] { predictor->close(); }), 0);
    QVERIFY(!predictor);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(row.workKept(window));
    QVERIFY(!m_shell.window()->isVisible());

    // Closing that window brings the board back, still without a quit request.
    QCOMPARE(ShellFixture::quitRequestCount([&window] { window->close(); }), 0);
    QVERIFY(m_shell.window()->isVisible());
}

void TstProgramLifetime::closingThePredictorKeepsTheTallyResult()
{
    QPointer<QWidget> predictor = openPredictor();
    QPointer<QWidget> tally = m_shell.open(u"xmcs", u"tj");
    QVERIFY(predictor && tally);
    // Marks number 07, so the tally's counter should read 1.
    pressCell(tally, u"number07"_s);

    // The output hands the tally on to the pop-up, and the pop-up to the result.
    QTest::mouseClick(tally->findChild<QLabel *>(u"Label99"_s), Qt::LeftButton);
    // The pop-up opened from the tally's output is found as the visible top-level window "out".
    QPointer<QWidget> popUp = ShellFixture::visibleTopLevel("out");
    QVERIFY(popUp);
    // The predictor closes while the pop-up is up; no quit may follow and the pop-up must stay
    // open.
    QCOMPARE(ShellFixture::quitRequestCount([&predictor] { predictor->close(); }), 0);
    QVERIFY(popUp && popUp->isVisible());
    // Fires the pop-up's timer at once instead of waiting out its interval; QTRY_VERIFY then waits
    // until the pop-up has been hidden or deleted.
    popUp->findChild<QTimer *>()->start(0);
    QTRY_VERIFY(!popUp || !popUp->isVisible());
    QPointer<QWidget> result = ShellFixture::visibleTopLevel("tjjg");
    QVERIFY(result);

    // A second predictor is opened and closed while only the result window shows, with the tally
    // and the board hidden.
    predictor = openPredictor();
    QVERIFY(predictor);
    QCOMPARE(ShellFixture::quitRequestCount([&predictor] { predictor->close(); }), 0);
    QVERIFY(result && result->isVisible());
    QVERIFY(!tally->isVisible());
    QVERIFY(!m_shell.window()->isVisible());

    // Closing the result brings the tally back with its count of 1 kept; closing the tally then
    // brings the board back.
    QCOMPARE(ShellFixture::quitRequestCount([&result] { result->close(); }), 0);
    QVERIFY(tally->isVisible());
    QCOMPARE(labelText(tally, u"Label7"_s), u"1"_s);
    QCOMPARE(ShellFixture::quitRequestCount([&tally] { tally->close(); }), 0);
    QVERIFY(m_shell.window()->isVisible());
}

void TstProgramLifetime::theProgramEndsWithTheBoardAndThePredictor()
{
    QPointer<QWidget> predictor = openPredictor();
    QVERIFY(predictor);
    // The predictor outlives the board, and the program ends with the last of the two.
    QCOMPARE(ShellFixture::quitRequestCount([this] { m_shell.window()->close(); }), 0);
    QVERIFY(predictor && predictor->isVisible());
    // Only now, with both the board and the predictor closed, is a single quit requested.
    QCOMPARE(ShellFixture::quitRequestCount([&predictor] { predictor->close(); }), 1);
}

void TstProgramLifetime::closingTheBoardAloneEndsTheProgram()
{
    // With no predictor open, closing the board requests exactly one quit.
    QCOMPARE(ShellFixture::quitRequestCount([this] { m_shell.window()->close(); }), 1);
}

QTEST_MAIN(TstProgramLifetime)
#include "tst_programlifetime.moc"
