/*
 * Tests BoardExport directly on a BoardState, without any window. write turns the board into one
 * record file in a DataFolder: killxiao for numbers, or killtm when sign-only mode is on. read
 * turns whichever file is there back into the viewer's caption and text. Each test gets its own
 * temporary directory, so files never carry over from one test to the next. Byte fixtures pin the
 * file layout, and the viewer rows pin the wording, the order from numberOrder and signOrder, and
 * where commas fall. Every write must also remove the other kind's file, and a folder that cannot
 * be created must make write return false.
 */
#include "board/boardexport.h"
#include "board/boardstate.h"
#include "model/recordfile.h"
#include "support/filebytes.h"
#include "support/fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets every number explicitly, kept when listed and struck out otherwise. An empty list therefore
// strikes out all 49.
void keepOnly(BoardState &board, std::initializer_list<LottoNumber> keep)
{
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        board.setNumber(n, std::find(keep.begin(), keep.end(), n) != keep.end());
}

} // namespace

class TstBoardExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fileOrder();
    void exportFiles_data();
    void exportFiles();
    void viewerText_data();
    void viewerText();
    void staleSignFileIsRemovedBeforeANumberExport();
    void staleNumberFileIsRemovedBeforeASignExport();
    void exportFailsWhenTheFolderCannotBeCreated();
    void viewerFailsWithoutFileOrWithTooFewFields();
    void removeFilesRemovesBoth();

private:
    // Recreated in init, so each test starts from an empty directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataFolder> m_folder;
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
};

void TstBoardExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = std::make_unique<DataFolder>(m_dir->path());
}

void TstBoardExport::cleanup()
{
    // The folder is dropped before the directory it points into is deleted.
    m_folder.reset();
    m_dir.reset();
}

void TstBoardExport::fileOrder()
{
    // The export order for the edition year goes column by column under the signs. Index 28 is 01
    // and index 32 is 49, with 45 last, as the fresh-board row below spells out.
    const auto numbers = BoardExport::numberOrder(NumberTables::edition());
    QCOMPARE(numbers.front(), 8);
    QCOMPARE(numbers[28], 1);
    QCOMPARE(numbers[32], 49);
    QCOMPARE(numbers.back(), 45);
    // Signs are exported 牛 first and 鼠 last, the same order as the sign cells.
    QCOMPARE(BoardExport::signOrder().front(), ZodiacSign::Ox);
    QCOMPARE(BoardExport::signOrder().back(), ZodiacSign::Rat);
}

void TstBoardExport::exportFiles_data()
{
    QTest::addColumn<bool>("signOnly");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("fixtureName");

    // Each row names the file that must appear, and the fixture whose bytes it must equal. The
    // fixture name also drives the setup below.
    QTest::newRow("fresh numbers") << false << "killxiao"
                                   << "killxiao-fresh.txt";
    QTest::newRow("only 01 and 13") << false << "killxiao"
                                    << "killxiao-01-13.txt";
    QTest::newRow("fresh signs") << true << "killtm"
                                 << "killtm-fresh.txt";
    QTest::newRow("signs without 鼠 and 牛") << true << "killtm"
                                             << "killtm-no-rat-ox.txt";
}

void TstBoardExport::exportFiles()
{
    QFETCH(bool, signOnly);
    QFETCH(QString, written);
    QFETCH(QString, fixtureName);

    BoardState board;
    board.setSignOnlyMode(signOnly);
    // The board is set up from substrings of the fixture name. A new fixture needs one of these
    // markers or it gets a fresh board.
    if (fixtureName.contains(QStringLiteral("01-13")))
        keepOnly(board, {1, 13});
    if (fixtureName.contains(QStringLiteral("no-rat-ox"))) {
        // In sign-only mode the middle button kills just as the left one does, so 鼠 and 牛 both end
        // up struck out.
        board.pressSign(ZodiacSign::Rat, Qt::LeftButton);
        board.pressSign(ZodiacSign::Ox, Qt::MiddleButton);
        keepOnly(board, {}); // numbers never reach a sign export
    }

    QVERIFY(BoardExport::write(board, *m_folder));
    QCOMPARE(readBytes(m_dir->filePath(written)), fixture(qPrintable(fixtureName)));
    const QString other = signOnly ? QStringLiteral("killxiao") : QStringLiteral("killtm");
    // A write of one kind must leave no file of the other kind behind.
    QVERIFY(!QFile::exists(m_dir->filePath(other)));
}

void TstBoardExport::viewerText_data()
{
    QTest::addColumn<bool>("signOnly");
    // When allNumbers is true the board is left fresh and keep is ignored.
    QTest::addColumn<QList<int>>("keep"); // remaining numbers; empty list with allNumbers
    QTest::addColumn<bool>("allNumbers");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    // On a fresh board all 49 numbers follow the export order, and the last, 45, has no comma
    // after it.
    QTest::newRow("fresh board")
        << false << QList<int>{} << true << QStringLiteral("导出特码结果")
        << QStringLiteral("本期特码预测范围共有49个：08,20,32,44,07,19,31,43,06,18,30,42,05,17,29,"
                          "41,04,16,28,40,03,15,27,39,02,14,26,38,01,13,25,37,49,12,24,36,48,11,"
                          "23,35,47,10,22,34,46,09,21,33,45");
    QTest::newRow("all eliminated")
        << false << QList<int>{} << false << QStringLiteral("导出特码结果")
        << QStringLiteral("本期特码预测范围共有0个：");
    // Each number is followed by a comma unless it is 45, the last in the order. So 01 and 13 both
    // keep theirs.
    QTest::newRow("only 01 and 13 remain: ends in a comma")
        << false << QList<int>{1, 13} << false << QStringLiteral("导出特码结果")
        << QStringLiteral("本期特码预测范围共有2个：01,13,");
    QTest::newRow("only 45 remains: no comma")
        << false << QList<int>{45} << false << QStringLiteral("导出特码结果")
        << QStringLiteral("本期特码预测范围共有1个：45");
    // Sign export uses its own spaced caption and joins the signs with commas and no trailing
    // comma. Remaining numbers play no part.
    QTest::newRow("signs, none eliminated, numbers ignored")
        << true << QList<int>{} << false << QStringLiteral("导 出 生 肖 结 果")
        << QStringLiteral("本期生肖范围：牛,虎,兔,龙,蛇,马,羊,猴,鸡,狗,猪,鼠");
}

void TstBoardExport::viewerText()
{
    QFETCH(bool, signOnly);
    QFETCH(QList<int>, keep);
    QFETCH(bool, allNumbers);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    BoardState board;
    board.setSignOnlyMode(signOnly);
    if (!allNumbers) {
        for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
            board.setNumber(n, keep.contains(n));
    }
    QVERIFY(BoardExport::write(board, *m_folder));
    // read must reproduce what write produced, caption included.
    const auto content = BoardExport::read(*m_folder);
    QCOMPARE(content.caption, caption);
    // A missing text means read failed; the caption is still filled in.
    QVERIFY(content.text);
    QCOMPARE(*content.text, text);
}

void TstBoardExport::staleSignFileIsRemovedBeforeANumberExport()
{
    BoardState board;
    board.setSignOnlyMode(true);
    QVERIFY(BoardExport::write(board, *m_folder)); // as if the viewer had crashed
    board.setSignOnlyMode(false);
    keepOnly(board, {7});
    // The number export must delete the killtm left by the first write. Otherwise read would pick
    // the sign file.
    QVERIFY(BoardExport::write(board, *m_folder));
    QVERIFY(!QFile::exists(path("killtm")));
    const auto content = BoardExport::read(*m_folder);
    QCOMPARE(content.caption, QStringLiteral("导出特码结果"));
    QCOMPARE(content.text.value_or(QString()), QStringLiteral("本期特码预测范围共有1个：07,"));
}

void TstBoardExport::staleNumberFileIsRemovedBeforeASignExport()
{
    BoardState board;
    QVERIFY(BoardExport::write(board, *m_folder));
    board.setSignOnlyMode(true);
    board.pressSign(ZodiacSign::Rat, Qt::LeftButton);
    // The reverse case: a sign export after a number export leaves only killtm. Its text lacks the
    // struck-out 鼠.
    QVERIFY(BoardExport::write(board, *m_folder));
    QVERIFY(!QFile::exists(path("killxiao")));
    QCOMPARE(BoardExport::read(*m_folder).text.value_or(QString()),
             QStringLiteral("本期生肖范围：牛,虎,兔,龙,蛇,马,羊,猴,鸡,狗,猪,"));
}

void TstBoardExport::exportFailsWhenTheFolderCannotBeCreated()
{
    // A regular file where the folder should be: nothing can be created in it.
    QFile blocker(path("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder lies below a regular file, so it can never be created.
    const DataFolder folder(path("blocker") + QStringLiteral("/sub"));
    BoardState board;
    // Both kinds fail the same way, so neither write path may ignore a failed folder.
    QVERIFY(!BoardExport::write(board, folder));
    board.setSignOnlyMode(true);
    QVERIFY(!BoardExport::write(board, folder));
}

void TstBoardExport::viewerFailsWithoutFileOrWithTooFewFields()
{
    // With no file at all, read falls back to the number caption and gives no text.
    auto content = BoardExport::read(*m_folder);
    QCOMPARE(content.caption, QStringLiteral("导出特码结果"));
    QVERIFY(!content.text);

    RecordFile shortFile(path("killxiao"));
    QVERIFY(shortFile.openForWriting());
    // A single-field record is too short, so read gives no text even though the file exists.
    QVERIFY(shortFile.writeRecord({RecordField::text(QStringLiteral("01"))}));
    QVERIFY(shortFile.close());
    QVERIFY(!BoardExport::read(*m_folder).text);

    RecordFile shortSigns(path("killtm"));
    QVERIFY(shortSigns.openForWriting());
    QVERIFY(shortSigns.writeRecord({RecordField::text(QStringLiteral("本期生肖范围："))}));
    QVERIFY(shortSigns.close());
    content = BoardExport::read(*m_folder);
    // Once killtm exists, the caption is the sign one even with killxiao also present. The
    // one-field record still yields no text.
    QCOMPARE(content.caption, QStringLiteral("导 出 生 肖 结 果"));
    QVERIFY(!content.text);
}

void TstBoardExport::removeFilesRemovesBoth()
{
    BoardExport::removeFiles(*m_folder); // nothing there: no harm
    BoardState board;
    QVERIFY(BoardExport::write(board, *m_folder));
    // A stray killtm next to a real killxiao checks that removeFiles deletes both names, whatever
    // wrote them.
    QFile stray(path("killtm"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    BoardExport::removeFiles(*m_folder);
    QVERIFY(!QFile::exists(path("killtm")));
    QVERIFY(!QFile::exists(path("killxiao")));
}

QTEST_GUILESS_MAIN(TstBoardExport)
#include "tst_boardexport.moc"
