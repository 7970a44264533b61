/*
 * Runs a probe program in a child process under each row's environment and arguments, then checks
 * the availability it reports against whether the engine really came up. The rows give the verdict
 * expected when running as root. agreesWithTheEngine maps RootWithSandbox to Available for other
 * users, reads the probe's "check N" line, and requires "alive" with a clean exit exactly when the
 * verdict is Available.
 */
#include "web/browseravailability.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

// Each row is an environment in which the engine was seen to start or to end
// the process; a child process asks the check there and then starts the
// engine anyway. The check must say yes exactly where the engine lives.
class TstBrowserAvailability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheEngine_data();
    void agreesWithTheEngine();
};

void TstBrowserAvailability::agreesWithTheEngine_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    // The verdict expected when the probe runs as root.
    QTest::addColumn<BrowserAvailability>("asRoot");

    using A = BrowserAvailability;
    // Only the variable's presence matters: the row with an empty value also expects Available.
    const QString off = QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1");
    // An existing folder, used to show that a directory is not accepted as the helper.
    const QString helperFolder = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath);

    QTest::newRow("sandbox on") << QStringList() << QStringList() << A::RootWithSandbox;
    QTest::newRow("sandbox off by variable") << QStringList{off} << QStringList() << A::Available;
    QTest::newRow("sandbox variable set empty")
        << QStringList{QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=")} << QStringList()
        << A::Available;
    QTest::newRow("flags: no-sandbox")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox")}
        << QStringList() << A::Available;
    QTest::newRow("flags: quoted no-sandbox")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=\"--no-sandbox\"")}
        << QStringList() << A::Available;
    QTest::newRow("flags: no-sandbox with a value")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=-no-sandbox=1")} << QStringList()
        << A::Available;
    // The quotes make the two switches one token, so --no-sandbox is not seen on its own.
    QTest::newRow("flags: no-sandbox quoted into another switch")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=\"--disable-gpu --no-sandbox\"")}
        << QStringList() << A::RootWithSandbox;
    // Only a space separates switches, so the tab leaves a single token.
    QTest::newRow("flags: tab is no separator")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu\t--no-sandbox")}
        << QStringList() << A::RootWithSandbox;
    // A bare -- ends the switches, so what follows it does not count.
    QTest::newRow("flags: no-sandbox after --")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=-- --no-sandbox")}
        << QStringList() << A::RootWithSandbox;
    QTest::newRow("arguments after --webEngineArgs")
        << QStringList()
        << QStringList{QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}
        << A::Available;
    QTest::newRow("arguments without --webEngineArgs")
        << QStringList() << QStringList{QStringLiteral("--no-sandbox")} << A::RootWithSandbox;
    // The --webEngineArgs marker matches only in this exact case.
    QTest::newRow("--webEngineArgs in other case")
        << QStringList()
        << QStringList{QStringLiteral("--WEBENGINEARGS"), QStringLiteral("--no-sandbox")}
        << A::RootWithSandbox;
    // Once the flags variable is set, even to nothing as in the next row, the arguments after
    // --webEngineArgs no longer count.
    QTest::newRow("flags replace arguments")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")}
        << QStringList{QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}
        << A::RootWithSandbox;
    QTest::newRow("empty flags replace arguments")
        << QStringList{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=")}
        << QStringList{QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}
        << A::RootWithSandbox;
    QTest::newRow("helper path missing")
        << QStringList{off,
                       QStringLiteral("QTWEBENGINEPROCESS_PATH=/nonexistent/QtWebEngineProcess")}
        << QStringList() << A::HelperMissing;
    QTest::newRow("helper path is a folder")
        << QStringList{off, QStringLiteral("QTWEBENGINEPROCESS_PATH=") + helperFolder}
        << QStringList() << A::HelperMissing;
    // An empty helper path counts as unset.
    QTest::newRow("helper path empty")
        << QStringList{off, QStringLiteral("QTWEBENGINEPROCESS_PATH=")} << QStringList()
        << A::Available;
    QTest::newRow("resources path missing")
        << QStringList{off, QStringLiteral("QTWEBENGINE_RESOURCES_PATH=/nonexistent")}
        << QStringList() << A::ResourcesMissing;
    // This argument runs the probe without a QApplication.
    QTest::newRow("no QApplication")
        << QStringList{off} << QStringList{QStringLiteral("--without-widgets")} << A::NoApplication;
}

void TstBrowserAvailability::agreesWithTheEngine()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(BrowserAvailability, asRoot);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The four variables are removed from the inherited environment, so each row starts without
    // any of them.
    for (const char *name : {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS",
                             "QTWEBENGINEPROCESS_PATH", "QTWEBENGINE_RESOURCES_PATH"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment) {
        // The split is at the first '=', so a value such as "-no-sandbox=1" keeps its own '='.
        const qsizetype equals = setting.indexOf(u'=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    // The engine's error output goes to the test log, while standard output is kept for parsing.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(WEBPROBE_PATH), arguments);
    QVERIFY(probe.waitForFinished(90000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());

    // MultilineOption anchors ^ and $ at each line, so the verdict line is found among other
    // output.
    const QRegularExpressionMatch verdict =
        QRegularExpression(QStringLiteral("^check (\\d+)$"), QRegularExpression::MultilineOption)
            .match(output);
    QVERIFY2(verdict.hasMatch(), qPrintable(output));
    const auto said = BrowserAvailability(verdict.captured(1).toInt());
    // Only root has its sandbox refused; anyone else starts with it.
    const bool root = ::getuid() == 0 || ::geteuid() == 0;
    // For example, the "sandbox on" row expects RootWithSandbox as root, but as an ordinary user
    // the check must say Available.
    QCOMPARE(said, !root && asRoot == BrowserAvailability::RootWithSandbox
                       ? BrowserAvailability::Available
                       : asRoot);
    // Alive means the probe printed "alive" and also exited normally with code 0.
    const bool alive = output.contains(QStringLiteral("alive")) &&
                       probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    QCOMPARE(alive, said == BrowserAvailability::Available);
}

// The test process itself has no QApplication; the probe sets up its own.
QTEST_GUILESS_MAIN(TstBrowserAvailability)
#include "tst_browseravailability.moc"
