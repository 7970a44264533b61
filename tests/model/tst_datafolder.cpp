/*
 * Tests DataFolder, which turns a file name into a path directly inside one root folder. The name
 * may carry a c: drive prefix with either kind of slash. Names that are empty, dot entries, or
 * contain separators, another drive, a colon or a control character are refused. init gives each
 * test function a fresh temporary directory, and the last two tests check that the root is made
 * only when a name is first accepted, and that a path is still returned when the root cannot be
 * made.
 */
#include "model/datafolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void resolvesNames_data();
    void resolvesNames();
    void rejectsNames_data();
    void rejectsNames();
    void createsFolderOnFirstUse();
    void givesPathWhenFolderCannotBeMade();

private:
    // Kept in an optional so init can emplace a new directory before each test function; replacing
    // it destroys the previous QTemporaryDir, which removes its directory.
    std::optional<QTemporaryDir> m_dir;
};

void TstDataFolder::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TstDataFolder::resolvesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");

    QTest::newRow("bare export name") << u"killtm"_s << u"killtm"_s;
    QTest::newRow("bare odds file") << u"data"_s << u"data"_s;
    QTest::newRow("odds file on drive c") << u"c:\\data"_s << u"data"_s;
    QTest::newRow("upper-case drive") << u"C:\\data"_s << u"data"_s;
    QTest::newRow("forward slash after drive") << u"c:/data"_s << u"data"_s;
    QTest::newRow("tally file") << u"c:\\0.txt"_s << u"0.txt"_s;
    QTest::newRow("issue number") << u"2004001"_s << u"2004001"_s;
    QTest::newRow("chinese name") << u"第1期"_s << u"第1期"_s;
    QTest::newRow("name with dots") << u"...a"_s << u"...a"_s;
    QTest::newRow("name with spaces") << u" a b "_s << u" a b "_s;
}

void TstDataFolder::resolvesNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);

    const DataFolder folder(m_dir->path());
    const std::optional<QString> path = folder.pathOf(name);
    QVERIFY(path.has_value());
    QCOMPARE(*path, m_dir->filePath(file));
    // Besides the exact string, the parent of the result must be the root itself, so no accepted
    // name can reach a subfolder or the root's parent.
    QCOMPARE(QFileInfo(*path).absolutePath(), QFileInfo(m_dir->path()).absoluteFilePath());
}

void TstDataFolder::rejectsNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QString();
    QTest::newRow("drive prefix alone") << u"c:\\"_s;
    QTest::newRow("dot") << u"."_s;
    QTest::newRow("dot dot") << u".."_s;
    QTest::newRow("dot dot on drive c") << u"c:\\.."_s;
    QTest::newRow("parent then name") << u"../x"_s;
    QTest::newRow("parent on drive c") << u"c:\\..\\x"_s;
    QTest::newRow("forward slash") << u"a/b"_s;
    QTest::newRow("backslash") << u"a\\b"_s;
    QTest::newRow("absolute path") << u"/etc/passwd"_s;
    QTest::newRow("subfolder on drive c") << u"c:\\dir\\x"_s;
    QTest::newRow("other drive") << u"d:\\x"_s;
    // A drive letter without a separator is refused rather than read as the bare name x.
    QTest::newRow("drive without separator") << u"c:x"_s;
    QTest::newRow("colon inside") << u"a:b"_s;
    QTest::newRow("line break") << u"a\nb"_s;
    QTest::newRow("nul character") << u"a"_s + QChar(0) + u"b"_s;
    QTest::newRow("tab") << u"a\tb"_s;
}

void TstDataFolder::rejectsNames()
{
    QFETCH(QString, name);

    const DataFolder folder(m_dir->path());
    QCOMPARE(folder.pathOf(name), std::nullopt);
}

void TstDataFolder::createsFolderOnFirstUse()
{
    const QString root = m_dir->filePath(u"nested/orin"_s);
    const DataFolder folder(root);
    QCOMPARE(folder.root(), root);
    // Constructing the folder must not touch the disk; the root does not exist yet.
    QVERIFY(!QFileInfo::exists(root));

    // A rejected name must not create the root either.
    QVERIFY(!folder.pathOf(u"../x"_s).has_value());
    QVERIFY(!QFileInfo::exists(root));

    const std::optional<QString> path = folder.pathOf(u"c:\\data"_s);
    QVERIFY(path.has_value());
    QVERIFY(QFileInfo(root).isDir());
    // The drive-prefixed and bare forms of the same name resolve to the same path.
    QCOMPARE(folder.pathOf(u"data"_s), path);

    QFile file(*path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TstDataFolder::givesPathWhenFolderCannotBeMade()
{
    const QString blocker = m_dir->filePath(u"plain"_s);
    QFile plain(blocker);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    // The root lies under a regular file, so it cannot be created; pathOf still returns a path,
    // and only the later open fails.
    const DataFolder folder(blocker + u"/orin"_s);
    const std::optional<QString> path = folder.pathOf(u"killtm"_s);
    QVERIFY(path.has_value());
    QFile file(*path);
    QVERIFY(!file.open(QIODevice::WriteOnly));
}

QTEST_GUILESS_MAIN(TstDataFolder)
#include "tst_datafolder.moc"
