/*
 * Exercises RecordFile and RecordParser, which write and read comma-separated records in GBK.
 * RecordFile::recordLine turns fields into bytes, RecordParser splits decoded text back into a
 * flat sequence of fields, and RecordFile objects open a path, write or hand out fields one by
 * one, and replace the file's content only on a successful close. init gives each test a fresh
 * temporary folder. The German default locale set in initTestCase checks that numbers in files
 * never take a decimal comma. Byte comparisons go through hex dumps, and readBytes and writeBytes
 * inspect or plant raw file content.
 */
#include "model/recordfile.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Fields = QList<RecordField>;
// Needed so RecordField and lists of it can serve as QTest data columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(RecordField)

char *toString(const RecordField &field)
{
    static const char *const kinds[] = {"text", "number", "empty"};
    return QTest::toString(
        u"%1 \"%2\""_s.arg(QLatin1StringView(kinds[int(field.kind())]), field.toText()));
}

namespace {

RecordField text(const QString &value)
{
    return RecordField::text(value);
}

RecordField number(double value)
{
    return RecordField::number(value);
}

// Stops at the first nullopt, which does not tell the end of input from a failed read.
// parsesFields checks atEnd afterwards to separate the two.
Fields readAll(RecordParser &parser)
{
    Fields fields;
    while (std::optional<RecordField> field = parser.readField())
        fields.append(*field);
    return fields;
}

} // namespace

class TstRecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void writesRecordLine_data();
    void writesRecordLine();
    void parsesFields_data();
    void parsesFields();
    void decodesGbk_data();
    void decodesGbk();
    void encodesUnknownCharactersAsQuestionMark();

    void roundTripsRecordsThroughFile();
    void readsTwoWritesAsOneSequence();
    void writesRecordsWhole();
    void readsTexts_data();
    void readsTexts();
    void failsAfterLastField();
    void missingFileCannotBeRead();
    void openForWritingCreatesFile();
    void rewritingReplacesContent();
    void contentReplacedOnlyOnClose();
    void writeIntoMissingFolderFails();
    void failedWriteKeepsExistingFile();
    void textWithQuoteIsRefused();
    void existsAndRemove();

private:
    QLocale m_savedLocale;
    // Held in an optional so that init can emplace a new QTemporaryDir for every test function.
    // Emplacing destroys the previous directory, and QTemporaryDir removes its folder by default.
    std::optional<QTemporaryDir> m_dir;
    // Valid only after init has emplaced m_dir.
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TstRecordFile::initTestCase()
{
    // Numbers are written with a decimal comma in this locale; the files must
    // not be.
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TstRecordFile::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TstRecordFile::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TstRecordFile::writesRecordLine_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("texts, empty text and number in GBK")
        << Fields{text(u"本期生肖范围："_s), text(u"牛"_s), text(QString()), number(17)}
        << QByteArray::fromHex("22B1BEC6DAC9FAD0A4B7B6CEA7A3BA22"
                               "2C22C5A3222C22222C31370D0A");
    // Text fields are quoted even when empty, so "01" keeps its leading zero and reads back as
    // text.
    QTest::newRow("two digits and empty text: six characters")
        << Fields{text(u"01"_s), text(QString())} << QByteArrayLiteral("\"01\",\"\"\r\n");
    // An unset field writes nothing between its commas, unlike an empty text, which writes two
    // quotes.
    QTest::newRow("unset field between two others")
        << Fields{text(u"a"_s), RecordField::empty(), number(3)}
        << QByteArrayLiteral("\"a\",,3\r\n");
    QTest::newRow("unset field last")
        << Fields{number(1), RecordField::empty()} << QByteArrayLiteral("1,\r\n");
    // A record with no fields is still a line, made of CR LF alone.
    QTest::newRow("no fields") << Fields{} << QByteArrayLiteral("\r\n");
    // Numbers follow the formatNumber rules: a decimal point despite the German locale, no
    // exponent, fifteen digits, and negative zero written as 0.
    QTest::newRow("numbers in the general decimal form")
        << Fields{number(19.5), number(-15), number(1e20), number(0.1 + 0.2), number(-0.0)}
        << QByteArrayLiteral("19.5,-15,100000000000000000000,0.3,0\r\n");
    // Commas, line breaks and spaces inside a text are written as they are. Only the surrounding
    // quotes keep them inside the field when it is read.
    QTest::newRow("text written unescaped") << Fields{text(u"a,b\r\nc"_s), text(u" x "_s)}
                                            << QByteArrayLiteral("\"a,b\r\nc\",\" x \"\r\n");
}

void TstRecordFile::writesRecordLine()
{
    QFETCH(Fields, fields);
    QFETCH(QByteArray, bytes);

    // recordLine and a real write must give the same bytes. Spaced hex makes a failure show the
    // exact differing byte.
    QCOMPARE(RecordFile::recordLine(fields).toHex(' '), bytes.toHex(' '));

    const QString file = path(u"record"_s);
    RecordFile writer(file);
    QVERIFY(writer.openForWriting());
    QVERIFY(writer.writeRecord(fields));
    QVERIFY(writer.close());
    QCOMPARE(readBytes(file).toHex(' '), bytes.toHex(' '));
}

void TstRecordFile::parsesFields_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<Fields>("fields");

    QTest::newRow("empty content") << QString() << Fields{};
    QTest::newRow("one record") << u"\"01\",\"\"\r\n"_s << Fields{text(u"01"_s), text(QString())};
    // Reading cannot tell an unset field from an empty text, so both come back as empty text.
    // roundTripsRecordsThroughFile relies on this.
    QTest::newRow("unset field reads as empty text")
        << u"\"a\",,3\r\n"_s << Fields{text(u"a"_s), text(QString()), number(3)};
    QTest::newRow("unset last field") << u"1,\r\n"_s << Fields{number(1), text(QString())};
    // A trailing comma opens one last empty field even when no line end follows it.
    QTest::newRow("comma at the very end opens a field")
        << u"1,"_s << Fields{number(1), text(QString())};
    QTest::newRow("no line end after last field")
        << u"\"a\",2"_s << Fields{text(u"a"_s), number(2)};
    // Record boundaries are not kept: a line end separates fields just as a comma does, so an
    // empty line is one empty field.
    QTest::newRow("empty line is one empty field")
        << u"1\r\n\r\n2\r\n"_s << Fields{number(1), text(QString()), number(2)};
    QTest::newRow("line end separates like a comma")
        << u"1,2\r\n3\r\n"_s << Fields{number(1), number(2), number(3)};
    QTest::newRow("lone CR separates") << u"1\r2\r"_s << Fields{number(1), number(2)};
    QTest::newRow("lone LF separates") << u"1\n2\n"_s << Fields{number(1), number(2)};
    // Unlike CR LF, LF then CR counts as two line ends, which leaves an empty field between them.
    QTest::newRow("LF CR is two line ends")
        << u"1\n\r2"_s << Fields{number(1), text(QString()), number(2)};
    QTest::newRow("quoted CR LF kept")
        << u"\"a\r\nb\",1\r\n"_s << Fields{text(u"a\r\nb"_s), number(1)};
    QTest::newRow("quoted comma kept") << u"\"a,b\"\r\n"_s << Fields{text(u"a,b"_s)};
    // Quoting decides the kind. Quoted digits stay text, and unquoted text that parses as a number
    // becomes a number.
    QTest::newRow("quoted digits stay text") << u"\"17\""_s << Fields{text(u"17"_s)};
    QTest::newRow("quoted spaces kept") << u"\" a \""_s << Fields{text(u" a "_s)};
    QTest::newRow("leading spaces skipped")
        << u"  \"a\",   7\r\n"_s << Fields{text(u"a"_s), number(7)};
    // Both kinds skip leading spaces, but only unquoted fields lose trailing spaces. Quoted spaces
    // are kept.
    QTest::newRow("unquoted trailing spaces trimmed")
        << u"ab  ,5  \r\n"_s << Fields{text(u"ab"_s), number(5)};
    QTest::newRow("unquoted inner space kept")
        << u"a b,1 2"_s << Fields{text(u"a b"_s), text(u"1 2"_s)};
    QTest::newRow("unquoted word is text")
        << u"abc,1.5,-2"_s << Fields{text(u"abc"_s), number(1.5), number(-2)};
    // parseNumberText refuses exponents, so this unquoted field stays text.
    QTest::newRow("unquoted exponent is text") << u"1e5"_s << Fields{text(u"1e5"_s)};
    QTest::newRow("unquoted fraction without leading zero")
        << u".5,-.25"_s << Fields{number(0.5), number(-0.25)};
    // After a closing quote, everything up to the next comma or line end is dropped.
    QTest::newRow("junk after closing quote skipped")
        << u"\"a\"junk,\"b\"x\r\n1"_s << Fields{text(u"a"_s), text(u"b"_s), number(1)};
    QTest::newRow("junk after closing quote at the end")
        << u"\"a\"  junk"_s << Fields{text(u"a"_s)};
    // Quotes are not escaped, so the first quote after the opening one ends the text and the rest
    // up to the comma is dropped as junk. This is why writers refuse texts that contain a quote.
    QTest::newRow("embedded quote cuts the text")
        << u"\"say \"hi\"\",2"_s << Fields{text(u"say "_s), number(2)};
    // An opening quote with no closing quote takes every comma and line end up to the end of the
    // content.
    QTest::newRow("unterminated quote takes the rest")
        << u"1,\"open,\r\nend"_s << Fields{number(1), text(u"open,\r\nend"_s)};
    // Spaces after the last line end still make one field, read as empty text.
    QTest::newRow("spaces after the last line are a field")
        << u"1\r\n  "_s << Fields{number(1), text(QString())};
}

void TstRecordFile::parsesFields()
{
    QFETCH(QString, content);
    QFETCH(Fields, fields);

    RecordParser parser(content);
    // atEnd is true before any read only when the content holds no field at all.
    QCOMPARE(parser.atEnd(), fields.isEmpty());
    QCOMPARE(readAll(parser), fields);
    QVERIFY(parser.atEnd());
    // Reading past the end keeps returning nullopt rather than failing differently.
    QCOMPARE(parser.readField(), std::nullopt);
}

void TstRecordFile::decodesGbk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii") << QByteArrayLiteral("\"01\",2\r\n") << u"\"01\",2\r\n"_s;
    QTest::newRow("chinese") << QByteArray::fromHex("B1BEC6DAC9FAD0A4B7B6CEA7A3BA")
                             << u"本期生肖范围："_s;
    // A lead byte with nothing after it becomes U+FFFD instead of being dropped.
    QTest::newRow("lone lead byte at the end") << QByteArray::fromHex("C5A3C5") << u"牛\uFFFD"_s;
    // Each bad sequence gives one replacement character, and the characters after it are kept, so
    // a malformed byte does not merge neighbouring text.
    QTest::newRow("lone lead byte after an invalid pair")
        << QByteArray::fromHex("81226162C5") << u"\uFFFD\"ab\uFFFD"_s;
    QTest::newRow("lead byte before a quote") << QByteArray::fromHex("81222C31") << u"\uFFFD\",1"_s;
}

void TstRecordFile::decodesGbk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QCOMPARE(RecordFile::decode(bytes), expected);
}

void TstRecordFile::encodesUnknownCharactersAsQuestionMark()
{
    // Characters GBK cannot hold become one '?' each. A surrogate pair gives a single '?', and so
    // does a lone surrogate.
    QCOMPARE(RecordFile::encode(u"a\U0001F600b"_s), QByteArrayLiteral("a?b"));
    QCOMPARE(RecordFile::encode(u"a"_s + QChar(0xD800)), QByteArrayLiteral("a?"));
}

void TstRecordFile::roundTripsRecordsThroughFile()
{
    const Fields written{text(u"本期生肖范围："_s),
                         text(u"牛"_s),
                         text(QString()),
                         number(17),
                         RecordField::empty(),
                         number(-2.5),
                         text(u"line\r\nbreak, comma"_s)};
    Fields expected = written;
    // The unset field at index 4 reads back as empty text, so that is the only place where
    // expected differs from written.
    expected[4] = text(QString());

    const QString file = path(u"c"_s);
    RecordFile writer(file);
    QVERIFY(writer.openForWriting());
    QVERIFY(writer.writeRecord(written));
    QVERIFY(writer.close());

    RecordFile reader(file);
    QVERIFY(reader.openForReading());
    Fields read;
    // Every readField before atEnd turns true must succeed.
    while (!reader.atEnd()) {
        const std::optional<RecordField> field = reader.readField();
        QVERIFY(field.has_value());
        read.append(*field);
    }
    QVERIFY(reader.close());
    QCOMPARE(read, expected);
}

void TstRecordFile::writesRecordsWhole()
{
    const QString file = path(u"w"_s);
    // The second record holds only an unset field, so its line is a bare CR LF.
    QVERIFY(RecordFile::writeRecords(file, {{text(u"牛"_s), number(3)}, {RecordField::empty()}}));
    QCOMPARE(readBytes(file), QByteArray("\"\xc5\xa3\",3\r\n\r\n"));

    // A record that cannot be written leaves the file as it was.
    QVERIFY(!RecordFile::writeRecords(file, {{text(u"a"_s)}, {text(u"say \"no\""_s)}}));
    QCOMPARE(readBytes(file), QByteArray("\"\xc5\xa3\",3\r\n\r\n"));
}

void TstRecordFile::readsTexts_data()
{
    QTest::addColumn<QByteArray>("content");
    // Rows give -1 for no limit, and readsTexts passes nullopt for it.
    QTest::addColumn<int>("count"); // -1: every field
    // nullopt here means readTexts must fail.
    QTest::addColumn<std::optional<QStringList>>("texts");

    // Four fields over two records: a text, a number read back as its text, an unset field after
    // the trailing comma read as an empty string, and a second text.
    const QByteArray three = "\"\xc5\xa3\",-2.5,\r\n\"x\"\r\n";
    const QStringList all{u"牛"_s, u"-2.5"_s, QString(), u"x"_s};
    QTest::newRow("every field, over two records") << three << -1 << std::optional(all);
    QTest::newRow("the first two") << three << 2 << std::optional(all.mid(0, 2));
    QTest::newRow("exactly as many as there are") << three << 4 << std::optional(all);
    // Asking for more fields than exist fails instead of returning fewer.
    QTest::newRow("more than there are") << three << 5 << std::optional<QStringList>();
    QTest::newRow("an empty file holds no field")
        << QByteArray() << -1 << std::optional(QStringList());
    QTest::newRow("bytes that are no GBK character")
        << QByteArray("\"1\",\"2\x81\"\r\n") << -1 << std::optional<QStringList>();
    QTest::newRow("bytes that are no GBK character within the count")
        << QByteArray("\"1\x81\",\"2\"\r\n") << 1 << std::optional<QStringList>();
    // Reading stops at the count, so a bad byte in a later field goes unnoticed.
    QTest::newRow("past the count they are not read")
        << QByteArray("\"1\",\"2\x81\"\r\n") << 1 << std::optional(QStringList{u"1"_s});
}

void TstRecordFile::readsTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(std::optional<QStringList>, texts);

    const QString file = path(u"r"_s);
    QVERIFY(writeBytes(file, content));
    QCOMPARE(RecordFile::readTexts(file, count < 0 ? std::nullopt : std::optional(count)), texts);
    QVERIFY(!RecordFile::readTexts(path(u"missing"_s)));
}

void TstRecordFile::readsTwoWritesAsOneSequence()
{
    Fields texts;
    // Gives "01" to "49" with every seventh empty: n = 7 gives an empty text, and n = 8 gives
    // "08".
    for (int n = 1; n <= 49; ++n)
        texts.append(n % 7 == 0 ? text(QString()) : text(u"%1"_s.arg(n, 2, 10, QChar(u'0'))));

    const QString file = path(u"killxiao"_s);
    RecordFile writer(file);
    QVERIFY(writer.openForWriting());
    QVERIFY(writer.writeRecord(texts));
    QVERIFY(writer.writeRecord({number(42)}));
    QVERIFY(writer.close());

    RecordFile reader(file);
    QVERIFY(reader.openForReading());
    Fields read;
    while (!reader.atEnd())
        read.append(reader.readField().value_or(text(u"<nothing>"_s)));
    // Two records come back as one flat sequence: 49 texts and then the number.
    QCOMPARE(read.size(), 50);
    QCOMPARE(read.mid(0, 49), texts);
    QCOMPARE(read.at(49), number(42));
}

void TstRecordFile::failsAfterLastField()
{
    const QString file = path(u"two"_s);
    QVERIFY(writeBytes(file, QByteArrayLiteral("\"a\",\"\"\r\n")));

    RecordFile reader(file);
    QVERIFY(reader.openForReading());
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readField(), text(u"a"_s));
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readField(), text(QString()));
    QVERIFY(reader.atEnd());
    // Reads after the end, and after close, keep giving nullopt, and atEnd stays true.
    QCOMPARE(reader.readField(), std::nullopt);
    QCOMPARE(reader.readField(), std::nullopt);
    QVERIFY(reader.close());

    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readField(), std::nullopt);
}

void TstRecordFile::missingFileCannotBeRead()
{
    RecordFile reader(path(u"missing"_s));
    QVERIFY(!reader.openForReading());
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readField(), std::nullopt);

    RecordFile folder(m_dir->path());
    // A folder cannot be opened for reading.
    QVERIFY(!folder.openForReading());
}

void TstRecordFile::openForWritingCreatesFile()
{
    const QString file = path(u"new"_s);
    QVERIFY(!RecordFile::exists(file));

    RecordFile writer(file);
    QVERIFY(writer.openForWriting());
    QVERIFY(writer.close());

    QVERIFY(RecordFile::exists(file));
    // Opening and closing with no record leaves an empty file, which a reader sees as at its end.
    QCOMPARE(readBytes(file), QByteArray());
    RecordFile reader(file);
    QVERIFY(reader.openForReading());
    QVERIFY(reader.atEnd());
}

void TstRecordFile::rewritingReplacesContent()
{
    const QString file = path(u"data"_s);
    QVERIFY(writeBytes(file, QByteArrayLiteral("\"old\",\"longer content\"\r\n")));

    RecordFile writer(file);
    QVERIFY(writer.openForWriting());
    QVERIFY(writer.writeRecord({number(1)}));
    QVERIFY(writer.close());
    // The new content replaces the old entirely, so nothing of the longer old line is left.
    QCOMPARE(readBytes(file), QByteArrayLiteral("1\r\n"));
}

void TstRecordFile::contentReplacedOnlyOnClose()
{
    const QString file = path(u"ledger"_s);
    const QByteArray old = QByteArrayLiteral("\"old\"\r\n");
    QVERIFY(writeBytes(file, old));

    {
        RecordFile writer(file);
        QVERIFY(writer.openForWriting());
        QVERIFY(writer.writeRecord({text(u"new"_s)}));
        // While the writer is open, the file still holds its old bytes. Destroying the writer
        // without close discards what was written.
        QCOMPARE(readBytes(file), old);
    }
    QCOMPARE(readBytes(file), old);
}

void TstRecordFile::writeIntoMissingFolderFails()
{
    // A path below a plain file can never be created, whoever runs the test.
    const QString blocker = path(u"plain"_s);
    QVERIFY(writeBytes(blocker, QByteArrayLiteral("x")));

    RecordFile writer(blocker + u"/c"_s);
    QVERIFY(!writer.openForWriting());
    // After a failed open, writeRecord and close fail as well, and no file appears.
    QVERIFY(!writer.writeRecord({number(1)}));
    QVERIFY(!writer.close());
    QVERIFY(!RecordFile::exists(blocker + u"/c"_s));
    QCOMPARE(readBytes(blocker), QByteArrayLiteral("x"));

    // The next use of the same object starts clean.
    RecordFile elsewhere(path(u"ok"_s));
    QVERIFY(elsewhere.openForWriting());
    QVERIFY(elsewhere.close());
}

void TstRecordFile::failedWriteKeepsExistingFile()
{
    const QString file = path(u"ledger"_s);
    const QByteArray old = QByteArrayLiteral("\"old\"\r\n");
    QVERIFY(writeBytes(file, old));

    RecordFile writer(file);
    {
        // Sixteen bytes is less than the line for the long text, so that write must fail while the
        // limit holds. The writer is declared outside this scope so that it outlives the limit.
        FileSizeLimit limit(16);
        if (!limit.isActive())
            QSKIP("the file size limit cannot be set here");
        QVERIFY(writer.openForWriting());
        QVERIFY(!writer.writeRecord({text(u"more than the limit allows"_s)}));
        // Once a write has failed, later writes and close fail too, and the old bytes stay.
        QVERIFY(!writer.writeRecord({number(1)}));
        QVERIFY(!writer.close());
    }
    QCOMPARE(readBytes(file), old);
}

void TstRecordFile::textWithQuoteIsRefused()
{
    // Written unescaped, the quote would end the field early and the reader
    // would take "," for a separator, shifting every later field.
    const QString file = path(u"ledger"_s);
    const QByteArray old = QByteArrayLiteral("\"old\"\r\n");
    QVERIFY(writeBytes(file, old));

    RecordFile writer(file);
    QVERIFY(writer.openForWriting());
    QVERIFY(!writer.writeRecord({text(u"5"_s), text(u"\",\""_s), text(u"7"_s)}));
    // A refused record makes later writes of the same open fail, along with close. Opening again
    // starts over.
    QVERIFY(!writer.writeRecord({text(u"5"_s)}));
    QVERIFY(!writer.close());
    QCOMPARE(readBytes(file), old);

    // A quote-free record after the refused one goes through on a fresh open.
    QVERIFY(writer.openForWriting());
    QVERIFY(writer.writeRecord({text(u"a,b"_s), number(3)}));
    QVERIFY(writer.close());
    QCOMPARE(readBytes(file), QByteArrayLiteral("\"a,b\",3\r\n"));
}

void TstRecordFile::existsAndRemove()
{
    const QString file = path(u"killtm"_s);
    QVERIFY(!RecordFile::exists(file));
    // Removing a file that does not exist reports failure.
    QVERIFY(!RecordFile::remove(file));

    QVERIFY(writeBytes(file, QByteArrayLiteral("1\r\n")));
    QVERIFY(RecordFile::exists(file));
    QVERIFY(RecordFile::remove(file));
    QVERIFY(!RecordFile::exists(file));
    QVERIFY(!RecordFile::remove(file));

    // A folder is not a file of the program.
    QVERIFY(!RecordFile::exists(m_dir->path()));
    QVERIFY(!RecordFile::remove(m_dir->path()));
    QVERIFY(QFileInfo::exists(m_dir->path()));
}

QTEST_GUILESS_MAIN(TstRecordFile)
#include "tst_recordfile.moc"
