/*
 * Checks the ledger sheet's field table and text rules. ledgerFields() must list every LedgerField
 * once, in enum order, with a unique object name that fieldNamed maps back, and fieldInfo gives
 * each field's role and captions. A fresh LedgerSheet starts from each field's initialText,
 * keyFilterAccepts decides which typed characters a field keeps, and setNumber writes a double as
 * text only when it is finite.
 */
#include "ledgertesting.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

using Role = LedgerFieldInfo::Role;
// Registered so that a test data column can hold Role values.
Q_DECLARE_METATYPE(Role)

class TstLedgerSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFieldOnceInFieldOrder();
    void fieldsByName_data();
    void fieldsByName();
    void freshSheet();
    void keyFilter_data();
    void keyFilter();
    void numbers_data();
    void numbers();
};

void TstLedgerSheet::everyFieldOnceInFieldOrder()
{
    QSet<QString> names;
    int i = 0;
    for (const LedgerFieldInfo &info : ledgerFields()) {
        // Field values must run 0, 1, 2 and so on, in the order the table lists them, so a field's
        // position in the table and its enum value agree.
        QCOMPARE(int(info.field), i++);
        QVERIFY2(!names.contains(info.objectName), qPrintable(info.objectName));
        names.insert(info.objectName);
        QCOMPARE(fieldNamed(info.objectName), std::optional<LedgerField>(info.field));
    }
    // The loop must have visited exactly kLedgerFieldCount fields.
    QCOMPARE(i, kLedgerFieldCount);

    // Captions and other controls are no fields; names are case-sensitive.
    QCOMPARE(fieldNamed(u"La1"_s), std::nullopt);
    QCOMPARE(fieldNamed(u"Text0"_s), std::nullopt);
    QCOMPARE(fieldNamed(u"te7"_s), std::nullopt);
}

void TstLedgerSheet::fieldsByName_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("number"); // the amount field of this number, or 0
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    const QString none;
    QTest::newRow("first amount") << u"Text1"_s << 1 << Role::FilteredEntry << u"01"_s << none;
    QTest::newRow("last amount") << u"Text49"_s << 49 << Role::FilteredEntry << u"49"_s << none;
    // Text50 shares the Text prefix but is the start issue, not amount 50; amounts run from Text1
    // to Text49.
    QTest::newRow("start issue is no amount")
        << u"Text50"_s << 0 << Role::FilteredEntry << u"请输入要统计的起始期数"_s << none;
    QTest::newRow("special number drawn")
        << u"Te7"_s << 0 << Role::FilteredEntry << u"特码"_s << none;
    QTest::newRow("issue number") << u"date"_s << 0 << Role::FilteredEntry << u"第"_s << u"期"_s;
    QTest::newRow("odds that take a point")
        << u"Te14"_s << 0 << Role::FreeEntry << u"单双倍数"_s << none;
    QTest::newRow("number odds") << u"Te8"_s << 0 << Role::FilteredEntry << u"特码倍数"_s << none;
    QTest::newRow("bet on 小") << u"x"_s << 0 << Role::FilteredEntry << u"小"_s << none;
    QTest::newRow("special number shown")
        << u"Label13"_s << 0 << Role::Result << u"特码"_s << u"买"_s;
    QTest::newRow("amount on it") << u"tmje"_s << 0 << Role::Result << none << u"元"_s;
    QTest::newRow("payout of 单 or 双")
        << u"ds"_s << 0 << Role::Result << u"单      双"_s << u"元"_s;
    QTest::newRow("result line") << u"Label19"_s << 0 << Role::Result << none << none;
    QTest::newRow("size of the running total")
        << u"Label22"_s << 0 << Role::Result << none << u"元"_s;
    QTest::newRow("net result") << u"Label20"_s << 0 << Role::Hidden << none << none;
    QTest::newRow("running total") << u"Label21"_s << 0 << Role::Hidden << none << none;
}

void TstLedgerSheet::fieldsByName()
{
    QFETCH(QString, objectName);
    QFETCH(int, number);
    QFETCH(Role, role);
    QFETCH(QString, before);
    QFETCH(QString, after);

    const std::optional<LedgerField> f = fieldNamed(objectName);
    QVERIFY(f.has_value());
    const LedgerFieldInfo &info = fieldInfo(*f);
    QCOMPARE(info.objectName, objectName);
    QCOMPARE(info.role, role);
    QCOMPARE(info.captionBefore, before);
    QCOMPARE(info.captionAfter, after);
    // Only amount rows check amountField, which maps a number from 1 to 49 to its Text field.
    if (number > 0)
        QCOMPARE(*f, amountField(number));
}

void TstLedgerSheet::freshSheet()
{
    const LedgerSheet sheet;
    for (const LedgerFieldInfo &info : ledgerFields()) {
        // Every field starts at 0 except RunningVerdict, which starts with its sentence; the sheet
        // and the table's initialText must agree.
        const QString expected =
            info.field == LedgerField::RunningVerdict ? u"你所选的几期买码总和为"_s : u"0"_s;
        QCOMPARE(sheet.text(info.field), expected);
        QCOMPARE(info.initialText, expected);
    }
}

void TstLedgerSheet::keyFilter_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // Digits, backspace, point, signs, space, two letters, a full-width 1, an Arabic-Indic 3 and a
    // tab.
    const QString typed = u"0123456789\b.-+ ae１٣\t"_s;
    // Filtered fields keep only ASCII digits and backspace, in the order typed.
    QTest::newRow("amount") << u"Text5"_s << typed << u"0123456789\b"_s;
    QTest::newRow("issue number") << u"date"_s << typed << u"0123456789\b"_s;
    QTest::newRow("special number") << u"Te7"_s << typed << u"0123456789\b"_s;
    QTest::newRow("大小倍数") << u"Te15"_s << typed << u"0123456789\b"_s;
    QTest::newRow("start issue") << u"Text50"_s << typed << u"0123456789\b"_s;
    // Te14 is a free entry, so every character passes.
    QTest::newRow("单双倍数 takes anything") << u"Te14"_s << typed << typed;
}

void TstLedgerSheet::keyFilter()
{
    QFETCH(QString, objectName);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    QString out;
    for (QChar c : typed) {
        if (keyFilterAccepts(field(objectName), c))
            out.append(c);
    }
    QCOMPARE(out, kept);
}

void TstLedgerSheet::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("text");

    // Whole values are written with no decimal point.
    QTest::newRow("whole") << 150.0 << true << u"150"_s;
    QTest::newRow("fraction") << 19.5 << true << u"19.5"_s;
    // Negative zero is written as 0, not -0.
    QTest::newRow("negative zero") << -0.0 << true << u"0"_s;
    // Non-finite values make setNumber return false and leave the earlier text keep, which
    // number() cannot read.
    QTest::newRow("infinity is no result") << qInf() << false << u"keep"_s;
    QTest::newRow("negative infinity is no result") << -qInf() << false << u"keep"_s;
    QTest::newRow("NaN is no result") << qQNaN() << false << u"keep"_s;
}

void TstLedgerSheet::numbers()
{
    QFETCH(double, value);
    QFETCH(bool, written);
    QFETCH(QString, text);

    LedgerSheet sheet;
    sheet.setText(LedgerField::NumberPayout, u"keep"_s);
    QCOMPARE(sheet.setNumber(LedgerField::NumberPayout, value), written);
    QCOMPARE(sheet.text(LedgerField::NumberPayout), text);
    // number() yields a value only when the text parses, so it tells whether the write happened.
    QCOMPARE(sheet.number(LedgerField::NumberPayout).has_value(), written);
}

QTEST_GUILESS_MAIN(TstLedgerSheet)
#include "tst_ledgersheet.moc"
