/*
 * Tests that DrawHistory::fromCsv turns raw CSV bytes into draws, bad-line reasons, a header flag,
 * a detected encoding, a newest-first flag, stretch markers and optional dates. Each data row
 * hands bytes straight to fromCsv. The helpers in the anonymous namespace flatten the parsed
 * history into one string per aspect, so each expectation is a single QCOMPARE on text. lines
 * covers parsing and error messages, orderAndStretches covers ordering and where bad lines split
 * runs, and dates covers which date-column texts yield a QDate. Each test builds its own history,
 * so no state carries between rows.
 */
#include "predictor/drawhistory.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers DrawHistory::Encoding as a metatype so QTest::addColumn and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(DrawHistory::Encoding)

namespace {

// A well-formed line of issue, six regular numbers and special; kDrawRead is the text drawsOf
// renders for it, and many rows reuse that as the expected output.
const QByteArray kDraw = "2004001,05,12,23,34,41,48,07";
const QString kDrawRead = u"2004001: 05 12 23 34 41 48 + 07"_s;

// Lets rows feed fromCsv real GBK bytes, so its encoding detection must report Encoding::Gbk and
// still decode the Chinese header, date and messages.
QByteArray gbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

// "issue: regular numbers + special", one draw a line, as read.
QString drawsOf(const DrawHistory &history)
{
    QStringList lines;
    for (const DrawHistory::Draw &draw : history.draws) {
        QStringList numbers;
        for (LottoNumber n : draw.regular)
            numbers.append(numberText(n));
        // Numbers go through numberText, so expectations show two digits whatever the file had:
        // the row "45,5,...,7" reads back as "05" and "07".
        lines.append(draw.issue + u": "_s + numbers.join(u' ') + u" + "_s +
                     numberText(draw.special));
    }
    return lines.join(u'\n');
}

// Only the reasons are joined, one per line, so an empty string means fromCsv reported no bad
// line.
QString badLinesOf(const DrawHistory &history)
{
    QStringList lines;
    for (const DrawHistory::BadLine &line : history.badLines)
        lines.append(line.reason);
    return lines.join(u'\n');
}

} // namespace

class TstDrawHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void orderAndStretches_data();
    void orderAndStretches();
    void dates_data();
    void dates();
};

void TstDrawHistory::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("badLines");
    QTest::addColumn<bool>("header");
    QTest::addColumn<DrawHistory::Encoding>("encoding");

    const auto utf8 = DrawHistory::Encoding::Utf8;
    const auto gbkEncoding = DrawHistory::Encoding::Gbk;
    // An empty QString, used both for "no draws" and "no bad lines", since the helpers join an
    // empty list into an empty string.
    const QString none;

    QTest::newRow("one draw") << kDraw << kDrawRead << none << false << utf8;
    QTest::newRow("numbers without their zero")
        << QByteArray("45,5,12,23,34,41,48,7") << u"45: 05 12 23 34 41 48 + 07"_s << none << false
        << utf8;
    QTest::newRow("a date after the issue") << QByteArray("2004001,2004-01-03,05,12,23,34,41,48,07")
                                            << kDrawRead << none << false << utf8;
    QTest::newRow("a date without separators")
        << QByteArray("2004001,20040103,05,12,23,34,41,48,07") << kDrawRead << none << false
        << utf8;
    QTest::newRow("header, then a draw")
        << (u"期号,日期,平码1,平码2,平码3,平码4,平码5,平码6,特码\n"_s.toUtf8() +
            "2004001,2004/1/3,05,12,23,34,41,48,07")
        << kDrawRead << none << true << utf8;
    QTest::newRow("a second line of words is no header")
        << ("issue,n1,n2,n3,n4,n5,n6,special\nissue,n1,n2,n3,n4,n5,n6,special\n" + kDraw)
        << kDrawRead << u"第2行：“n1”不是号码"_s << true << utf8;
    QTest::newRow("quoted fields and spaces")
        << QByteArray("\"2004001\", \"05\" ,12,23,34,41,48,\" 07\"") << kDrawRead << none << false
        << utf8;
    QTest::newRow("a quoted date with a comma")
        << QByteArray("2004001,\"Jan 3, 2004\",05,12,23,34,41,48,07") << kDrawRead << none << false
        << utf8;
    // Trailing empty cells and a row of nothing but commas add neither columns nor bad lines.
    QTest::newRow("empty cells a spreadsheet pads rows with")
        << (kDraw + ",,,\n,,,,,,,,,\n") << kDrawRead << none << false << utf8;
    // "\r\n", a lone "\r" and "\n" all end a line, and the blank lines between them yield nothing.
    QTest::newRow("empty lines and every kind of line end")
        << ("\r\n" + kDraw + "\r\n\r\n2004002,01,02,03,04,05,06,10\r2004003,11,12,13,14,15,16,17\n")
        << (kDrawRead + u"\n2004002: 01 02 03 04 05 06 + 10\n2004003: 11 12 13 14 15 16 + 17"_s)
        << none << false << utf8;
    QTest::newRow("UTF-8 with a byte-order mark")
        << ("\xEF\xBB\xBF" + kDraw) << kDrawRead << none << false << utf8;
    QTest::newRow("GBK header and date")
        << gbk(u"期号,日期,平码1,平码2,平码3,平码4,平码5,平码6,特码\r\n"
               u"2004001,2004年1月3日,05,12,23,34,41,48,07\r\n"_s)
        << kDrawRead << none << true << gbkEncoding;
    // The reason quotes the field after decoding, so GBK text comes out readable in the message.
    QTest::newRow("GBK letters in a number are named")
        << gbk(u"2004001,05,十二,23,34,41,48,07"_s) << none << u"第1行：“十二”不是号码"_s << false
        << gbkEncoding;

    // A bad line is reported and the file goes on: the good line after it is still read.
    QTest::newRow("too few columns")
        << ("2004001,05,12,23,34,41,07\n" + kDraw) << kDrawRead
        << u"第1行：有7列，应为期号、6个平码、特码共8列（期号后可加一列日期）"_s << false << utf8;
    QTest::newRow("too many columns")
        << (kDraw + "\n2004002,01,02,03,04,05,06,07,08,09") << kDrawRead
        << u"第2行：有10列，应为期号、6个平码、特码共8列（期号后可加一列日期）"_s << false << utf8;
    QTest::newRow("a date and a number too few")
        << QByteArray("2004001,2004-01-03,05,12,23,34,41,07") << none
        << u"第1行：日期之后有6个号码，应为7个（6个平码和特码）"_s << false << utf8;
    QTest::newRow("a date and a number too many")
        << QByteArray("2004001,2004/1/3,05,12,23,34,41,48,07,09") << none
        << u"第1行：日期之后有8个号码，应为7个（6个平码和特码）"_s << false << utf8;
    // With nine columns the second one must be a date. A plain number there does not count as one,
    // so the line is reported as having nine columns rather than as a date line with too many
    // numbers.
    QTest::newRow("nine columns with a number for the date")
        << QByteArray("2004001,09,05,12,23,34,41,48,07") << none
        << u"第1行：有9列，应为期号、6个平码、特码共8列（期号后可加一列日期）"_s << false << utf8;
    QTest::newRow("a number above 49") << QByteArray("2004001,05,12,23,34,41,50,07") << none
                                       << u"第1行：号码50超出1到49"_s << false << utf8;
    QTest::newRow("a special number of 0") << QByteArray("2004001,05,12,23,34,41,48,00") << none
                                           << u"第1行：号码00超出1到49"_s << false << utf8;
    // Digits too long for any integer are reported as out of range, echoed as written, not as
    // something that is not a number.
    QTest::newRow("a number too long for any integer")
        << QByteArray("2004001,05,12,23,34,41,48,99999999999999999999") << none
        << u"第1行：号码99999999999999999999超出1到49"_s << false << utf8;
    QTest::newRow("a regular number repeated") << QByteArray("2004001,05,12,23,5,41,48,07") << none
                                               << u"第1行：号码05出现了两次"_s << false << utf8;
    // A special number equal to a regular one counts as a repeat, just as two equal regular
    // numbers do.
    QTest::newRow("the special number among the regular ones")
        << QByteArray("2004001,05,12,23,34,41,48,48") << none << u"第1行：号码48出现了两次"_s
        << false << utf8;
    QTest::newRow("letters") << QByteArray("2004001,05,12,2x,34,41,48,07") << none
                             << u"第1行：“2x”不是号码"_s << false << utf8;
    QTest::newRow("a fraction") << QByteArray("2004001,05,12,23.0,34,41,48,07") << none
                                << u"第1行：“23.0”不是号码"_s << false << utf8;
    // Column positions count from 1 and include the issue, so a gap in the third number is column
    // 4; after a date column the same gap is column 5.
    QTest::newRow("a missing number") << QByteArray("2004001,05,12,,34,41,48,07") << none
                                      << u"第1行：第4列没有号码"_s << false << utf8;
    QTest::newRow("a missing number after a date")
        << QByteArray("2004001,2004-01-03,05,12,,34,41,48,07") << none << u"第1行：第5列没有号码"_s
        << false << utf8;
    QTest::newRow("no issue") << QByteArray(",05,12,23,34,41,48,07") << none << u"第1行：没有期号"_s
                              << false << utf8;
    QTest::newRow("bad lines counted after blank ones")
        << ("\n\n" + kDraw + "\n\nxx\n2004002,05") << kDrawRead
        << u"第5行：有1列，应为期号、6个平码、特码共8列（期号后可加一列日期）\n"
           u"第6行：有2列，应为期号、6个平码、特码共8列（期号后可加一列日期）"_s
        << false << utf8;
    // Empty input gives no draws, no errors and no header, and the encoding falls back to Utf8.
    QTest::newRow("nothing at all") << QByteArray() << none << none << false << utf8;
}

void TstDrawHistory::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, draws);
    QFETCH(QString, badLines);
    QFETCH(bool, header);
    QFETCH(DrawHistory::Encoding, encoding);

    // fromCsv gets the raw bytes and detects the encoding and any byte-order mark itself.
    const DrawHistory history = DrawHistory::fromCsv(bytes);
    QCOMPARE(drawsOf(history), draws);
    QCOMPARE(badLinesOf(history), badLines);
    QCOMPARE(history.header, header);
    QCOMPARE(history.encoding, encoding);
}

void TstDrawHistory::orderAndStretches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("issues"); // oldest first; "|" where a bad line broke the run
    QTest::addColumn<bool>("newestFirst");

    QTest::newRow("oldest first") << QByteArray("1,1,2,3,4,5,6,7\n2,1,2,3,4,5,6,7\n3,1,2,3,4,5,6,7")
                                  << u"1 2 3"_s << false;
    QTest::newRow("newest first is turned round")
        << QByteArray("3,1,2,3,4,5,6,7\n2,1,2,3,4,5,6,7\n1,1,2,3,4,5,6,7") << u"1 2 3"_s << true;
    QTest::newRow("issues compared as numbers, not as texts")
        << QByteArray("9,1,2,3,4,5,6,7\n10,1,2,3,4,5,6,7\n11,1,2,3,4,5,6,7") << u"9 10 11"_s
        << false;
    // Issue numbers restart within a newest-first file, so reversing the lines gives 149 150 1 2.
    // The order follows line position, not a numeric sort of the issues.
    QTest::newRow("issues starting again each year, newest first")
        << QByteArray("2,1,2,3,4,5,6,7\n1,1,2,3,4,5,6,7\n150,1,2,3,4,5,6,7\n149,1,2,3,4,5,6,7")
        << u"149 150 1 2"_s << true;
    QTest::newRow("issues as text") << QByteArray("2004-150,1,2,3,4,5,6,7\n2005-001,1,2,3,4,5,6,7")
                                    << u"2004-150 2005-001"_s << false;
    // Equal issues show no direction, so the lines keep their file order and newestFirst stays
    // false.
    QTest::newRow("no order to be seen keeps the file's")
        << QByteArray("5,1,2,3,4,5,6,7\n5,1,2,3,4,5,6,7") << u"5 5"_s << false;
    // The special 77 makes that line bad, which puts draws 1 and 2 in a different stretch from 4.
    // The blank line between 1 and 2 does not split them.
    QTest::newRow("a bad line breaks the run, a blank one does not")
        << QByteArray("1,1,2,3,4,5,6,7\n\n2,1,2,3,4,5,6,7\n3,1,2,3,4,5,6,77\n4,1,2,3,4,5,6,7")
        << u"1 2 | 4"_s << false;
    // After the lines are turned round, the bad line that sat between 4 and 3 still separates 4
    // from the rest.
    QTest::newRow("and still when turned round")
        << QByteArray("4,1,2,3,4,5,6,7\nbad\n3,1,2,3,4,5,6,7\n2,1,2,3,4,5,6,7\n1,1,2,3,4,5,6,7")
        << u"1 2 3 | 4"_s << true;
}

void TstDrawHistory::orderAndStretches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, issues);
    QFETCH(bool, newestFirst);

    const DrawHistory history = DrawHistory::fromCsv(bytes);
    QString found;
    // Only equality of neighbouring stretch values matters here: a change marks a break with " |
    // ", whatever the values are.
    for (qsizetype i = 0; i < history.draws.size(); ++i) {
        if (i > 0)
            found += history.draws[i].stretch == history.draws[i - 1].stretch ? u" " : u" | ";
        found += history.draws[i].issue;
    }
    QCOMPARE(found, issues);
    QCOMPARE(history.newestFirst, newestFirst);
}

void TstDrawHistory::dates_data()
{
    QTest::addColumn<QByteArray>("dateColumn");
    QTest::addColumn<QDate>("date"); // invalid: the draw has none

    QTest::newRow("2026-02-17") << QByteArray("2026-02-17") << QDate(2026, 2, 17);
    QTest::newRow("2026/2/17") << QByteArray("2026/2/17") << QDate(2026, 2, 17);
    QTest::newRow("20260217") << QByteArray("20260217") << QDate(2026, 2, 17);
    QTest::newRow("2026年2月17日") << "2026年2月17日"_ba << QDate(2026, 2, 17);
    QTest::newRow("17/2/2026") << QByteArray("17/2/2026") << QDate(2026, 2, 17);
    // The quotes keep the comma inside the single date column, so the line still has nine columns.
    QTest::newRow("Feb 17, 2026 quoted") << QByteArray("\"Feb 17, 2026\"") << QDate(2026, 2, 17);
    // A date column with no day in it still counts as the date column: the line is not bad and its
    // date stays empty.
    QTest::newRow("no day there: 第17期") << "第17期"_ba << QDate();
    // An impossible day is likewise taken as a date column that has no date.
    QTest::newRow("no such day: 2026-02-30") << QByteArray("2026-02-30") << QDate();
}

void TstDrawHistory::dates()
{
    QFETCH(QByteArray, dateColumn);
    QFETCH(QDate, date);

    // Each dateColumn becomes the second column of an otherwise valid nine-column line.
    const DrawHistory history =
        DrawHistory::fromCsv("2026017," + dateColumn + ",05,12,23,34,41,48,07\n");
    QCOMPARE(badLinesOf(history), QString());
    QCOMPARE(history.draws.size(), 1);
    // A missing date becomes an invalid QDate through value_or, so it compares equal to the
    // invalid expectation.
    QCOMPARE(history.draws.first().date.value_or(QDate()), date);
}

QTEST_GUILESS_MAIN(TstDrawHistory)
#include "tst_drawhistory.moc"
