/*
 * Opens the reference window through ShellFixture::open and checks it as a player sees it. The
 * main window is hidden while it is up, and the fixed listings sit in read-only boxes matching the
 * same fixture files as the data tests. The clash-pair boxes stand in two rows, and lookups run
 * from T1 through Command1 into T2, with message boxes recorded by ScriptedDialogs. Each test
 * starts from the window opened in init, and cleanup requires teardown to have used every scripted
 * answer and destroyed the window.
 */
#include "support/fixture.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// T2 shows these texts after lookups of 7 and 49.
const QString kSeven = u"号码07为虎肖，波段红波，五行属土，生肖代码:员外、大将"_s;
const QString kFortyNine = u"号码49为猴肖，波段绿波，五行属火，生肖代码:夫人、宰相"_s;

} // namespace

class TstReferenceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensInsteadOfTheBoard();
    void listingsShowTheirText_data();
    void listingsShowTheirText();
    void clashPairsStandInTwoRows();
    void lookUp_data();
    void lookUp();
    void enterPressesConfirm_data();
    void enterPressesConfirm();

private:
    QLineEdit *line(const QString &name) const { return m_form->findChild<QLineEdit *>(name); }
    void lookUpText(const QString &text);

    ShellFixture m_shell;
    // m_dialogs must stay declared after m_shell, because the reference is taken from it during
    // member initialisation.
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
    QPointer<QWidget> m_form;
};

void TstReferenceWindow::init()
{
    QVERIFY(m_shell.setUp());
    m_form = m_shell.open(u"textt", u"txt2");
    QVERIFY(m_form);
}

void TstReferenceWindow::cleanup()
{
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
    QVERIFY(!m_form);
}

void TstReferenceWindow::lookUpText(const QString &text)
{
    // The text is set directly rather than typed, so any string, including full-width digits,
    // reaches the lookup unchanged.
    line(u"T1"_s)->setText(text);
    QTest::mouseClick(m_form->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
}

void TstReferenceWindow::opensInsteadOfTheBoard()
{
    // Opening this window hides the main window; the last lines check that closing it brings the
    // main window back.
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(m_form->windowTitle(), u"六合彩基本资料(2004年)"_s);
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());

    QCOMPARE(line(u"T1"_s)->text(), u"0"_s);
    QVERIFY(!line(u"T1"_s)->isReadOnly());
    QVERIFY(line(u"T2"_s)->text().isEmpty());
    QVERIFY(line(u"T2"_s)->isReadOnly());
    auto *confirm = m_form->findChild<QPushButton *>(u"Command1"_s);
    QCOMPARE(confirm->text(), u"确定"_s);
    QVERIFY(confirm->isDefault());
    QStringList labels;
    for (const QLabel *label : m_form->findChildren<QLabel *>())
        labels.append(label->text());
    QVERIFY(labels.contains(u"号码资料查询"_s));
    QVERIFY(labels.contains(u"结果"_s));

    m_form->close();
    QVERIFY(m_shell.window()->isVisible());
}

void TstReferenceWindow::listingsShowTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixtureName");

    QTest::newRow("waves and elements") << u"Text9"_s << u"text9.txt"_s;
    QTest::newRow("sign codes") << u"Text22"_s << u"text22.txt"_s;
}

// A text box keeps lines, not their ends: what the player sees is every
// line, spaces included, with the CR LF endings taken as line breaks.
void TstReferenceWindow::listingsShowTheirText()
{
    QFETCH(QString, name);
    QFETCH(QString, fixtureName);

    auto *box = m_form->findChild<QPlainTextEdit *>(name);
    QVERIFY(box);
    QVERIFY(box->isReadOnly());
    QString expected = QString::fromUtf8(fixture(fixtureName));
    // QPlainTextEdit returns lines joined with \n, so the fixture's CR LF endings are changed to
    // match.
    expected.replace(u"\r\n"_s, u"\n"_s);
    QCOMPARE(box->toPlainText(), expected);
    // Nothing to scroll: every line is in view.
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
}

// Fixture lines: row, box, text, in the order the boxes stand.
void TstReferenceWindow::clashPairsStandInTwoRows()
{
    const QStringList lines =
        QString::fromUtf8(fixture(u"clash-pairs.txt"_s)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 12);
    QLineEdit *previous = nullptr;
    QString previousRow;
    for (const QString &fixtureLine : lines) {
        const QStringList fields = fixtureLine.split(u'\t');
        QLineEdit *box = line(fields[1]);
        QVERIFY2(box, qPrintable(fields[1]));
        QCOMPARE(box->text(), fields[2]);
        QVERIFY(box->isReadOnly());
        // The first box has no box before it to compare positions with.
        if (previous) {
            const QPoint here = box->mapTo(m_form, QPoint(0, 0));
            const QPoint before = previous->mapTo(m_form, QPoint(0, 0));
            // A box that starts a new row must stand lower and further left than the last box of
            // the row before. Within a row, each box shares the same top and stands further right.
            const bool newRow = fields[0] != previousRow;
            if (newRow)
                QVERIFY2(here.y() > before.y() && here.x() < before.x(), qPrintable(fields[1]));
            else
                QVERIFY2(here.y() == before.y() && here.x() > before.x(), qPrintable(fields[1]));
        }
        previousRow = fields[0];
        previous = box;
    }
}

void TstReferenceWindow::lookUp_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result"); // T2 afterwards; it showed 49 before
    QTest::addColumn<QString>("message");

    QTest::newRow("07 replaces the earlier line") << u"07"_s << kSeven << QString();
    QTest::newRow("7.0") << u"7.0"_s << kSeven << QString();
    QTest::newRow("0 asks for a number") << u"0"_s << kFortyNine << u"请输入您要查询的号码"_s;
    QTest::newRow("50 is too large")
        << u"50"_s << kFortyNine << u"对不起，你的输入不能超过49，请重新输入"_s;
    QTest::newRow("40 digits are too large")
        << u"1234567890123456789012345678901234567890"_s << kFortyNine
        << u"对不起，你的输入不能超过49，请重新输入"_s;
    QTest::newRow("empty") << QString() << kFortyNine << u"对不起，你的输入有误，请重新输入"_s;
    QTest::newRow("full-width digits")
        << u"０７"_s << kFortyNine << u"对不起，你的输入有误，请重新输入"_s;
    // These inputs leave T2 unchanged and show no message.
    QTest::newRow("2.5 does nothing") << u"2.5"_s << kFortyNine << QString();
    QTest::newRow("-3 does nothing") << u"-3"_s << kFortyNine << QString();
}

void TstReferenceWindow::lookUp()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, message);

    // Looking up 49 first puts a known line in T2, so rows that leave T2 alone can be told apart
    // from rows that clear it.
    lookUpText(u"49"_s);
    QCOMPARE(line(u"T2"_s)->text(), kFortyNine);
    QVERIFY(m_dialogs.shown().isEmpty());

    lookUpText(input);
    QCOMPARE(line(u"T2"_s)->text(), result);
    // T1 keeps exactly what was entered, whatever the outcome.
    QCOMPARE(line(u"T1"_s)->text(), input);
    if (message.isEmpty()) {
        QVERIFY(m_dialogs.shown().isEmpty());
    } else {
        QCOMPARE(m_dialogs.shown().size(), 1);
        QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Information);
        QCOMPARE(m_dialogs.shown()[0].title, u"Orin"_s);
        QCOMPARE(m_dialogs.shown()[0].text, message);
    }
}

void TstReferenceWindow::enterPressesConfirm_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");

    QTest::newRow("Return in the number box") << u"T1"_s << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the number box") << u"T1"_s << int(Qt::Key_Enter);
    QTest::newRow("Return in the result box") << u"T2"_s << int(Qt::Key_Return);
    QTest::newRow("Return in a listing") << u"Text9"_s << int(Qt::Key_Return);
    QTest::newRow("Return in a clash pair") << u"Text21"_s << int(Qt::Key_Return);
    QTest::newRow("Return on the button") << u"Command1"_s << int(Qt::Key_Return);
}

void TstReferenceWindow::enterPressesConfirm()
{
    QFETCH(QString, focus);
    QFETCH(int, key);

    // T1 holds 7, so kSeven in T2 shows that the key ran a lookup. Otherwise T2 would still be
    // empty.
    line(u"T1"_s)->setText(u"7"_s);
    auto *target = m_form->findChild<QWidget *>(focus);
    QVERIFY(target);
    // The key goes to the default button from any widget, even read-only listings and clash-pair
    // boxes.
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(line(u"T2"_s)->text(), kSeven);
    QVERIFY(m_dialogs.shown().isEmpty());
}

QTEST_MAIN(TstReferenceWindow)
#include "tst_referencewindow.moc"
