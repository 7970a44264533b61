/*
 * Loads the web plugin by its bare name from the folder of the built plugin, as the program does,
 * and checks it only through the WebSupport interface. initTestCase fills m_loader and m_web,
 * which every later test uses, so it has to succeed first. The tests cover four cases: no banner
 * or window when the engine's helper cannot be found; one hidden window for the entry "kjjl"; a
 * refusal for other names; and, in a child process, whether a browser starts with and without the
 * shared OpenGL context.
 */
#include "board/shellentries.h"
#include "ui/websupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLineEdit>
#include <QPluginLoader>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

int widgetCount()
{
    return int(QApplication::allWidgets().size());
}

} // namespace

// The plugin as the program sees it: loaded by file name from the build's
// program folder, reached only through WebSupport. This test links no browser
// code of its own. No window is shown here, so none navigates to its outside
// page.
class TstWebPlugin : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it builds the QApplication, which is the only point where this
    // attribute can still take effect.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase();
    void makesNothingWhereNoBrowserCanStart();
    void makesTheWindowOfAnEntryUnopened();
    void makesNoWindowForOtherEntries();
    void startsOnlyWithTheSharedContext_data();
    void startsOnlyWithTheSharedContext();

private:
    // Keeps the plugin loaded for the whole run; startsOnlyWithTheSharedContext passes its file
    // name on to the probe.
    QPluginLoader m_loader;
    // Points at the loader's root instance and does not own it.
    WebSupport *m_web = nullptr;
};

void TstWebPlugin::initTestCase()
{
    // The name the program asks for, without prefix or suffix.
    const QFileInfo plugin(QStringLiteral(ORIN_WEB_PLUGIN));
    m_loader.setFileName(plugin.dir().filePath(QStringLiteral("orin_web")));
    QObject *instance = m_loader.instance();
    QVERIFY2(instance, qPrintable(m_loader.errorString()));
    // The IID in the metadata must match the interface id, or the qobject_cast below would return
    // null.
    QCOMPARE(m_loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral(OrinWebSupport_iid));
    m_web = qobject_cast<WebSupport *>(instance);
    QVERIFY(m_web);

    // StrictMode makes a malformed address invalid instead of letting it be repaired.
    const QUrl banner(m_web->bannerAddress(), QUrl::StrictMode);
    QVERIFY(banner.isValid());
    QCOMPARE(banner.scheme(), QStringLiteral("https"));
}

void TstWebPlugin::makesNothingWhereNoBrowserCanStart()
{
    // The engine would end the process without its helper; the plugin must
    // see that and make nothing.
    qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    // The guard also runs when a failing QVERIFY returns early, so later tests still see the real
    // helper.
    const auto restore = qScopeGuard([] { qunsetenv("QTWEBENGINEPROCESS_PATH"); });

    const int before = widgetCount();
    QWidget strip;
    QVERIFY(!m_web->createBanner(m_web->bannerAddress(), &strip));
    // A refused banner must not leave even a hidden child widget in the strip.
    QVERIFY(strip.children().isEmpty());
    for (const ShellEntry &entry : shellEntries()) {
        if (entry.action == ShellEntry::Action::OpenWebPage)
            QVERIFY(!m_web->createWebWindow(entry.objectName));
    }
    // The one new widget is `strip` itself: with 10 widgets before, 11 are expected.
    QCOMPARE(widgetCount(), before + 1);
}

void TstWebPlugin::makesTheWindowOfAnEntryUnopened()
{
    // The window has no parent and is never shown, so the unique_ptr is what deletes it.
    std::unique_ptr<QWidget> window(m_web->createWebWindow(u"kjjl"));
    QVERIFY2(window, "no browser here: run as root only with QTWEBENGINE_DISABLE_SANDBOX set");
    QCOMPARE(window->objectName(), QStringLiteral("Form9"));
    QCOMPARE(window->windowTitle(), QStringLiteral("查看历年开奖记录和今年开奖日期"));
    auto *address = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(address);
    QCOMPARE(QUrl(address->text()).scheme(), QStringLiteral("https"));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("WebBrowser1")));
    QVERIFY(!window->isVisible());
}

void TstWebPlugin::makesNoWindowForOtherEntries()
{
    const int before = widgetCount();
    // "Form9" is a window's object name, not an entry, and the empty name must also be refused.
    for (QStringView entry : {u"xmcs", u"Form9", u""})
        QVERIFY(!m_web->createWebWindow(entry));
    QCOMPARE(widgetCount(), before);
}

void TstWebPlugin::startsOnlyWithTheSharedContext_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    QTest::newRow("set before the application") << QStringList() << "alive\n";
    QTest::newRow("made when the program loads the plugin")
        << QStringList{QStringLiteral("--as-the-program")} << "alive\n";
    // The engine would crash here: the plugin must refuse instead.
    QTest::newRow("not set") << QStringList{QStringLiteral("--without-shared-context")}
                             << "no browser\n";
}

void TstWebPlugin::startsOnlyWithTheSharedContext()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The plugin's full path is always the probe's first argument, and each data row's switches
    // follow it.
    probe.start(QStringLiteral(PLUGINPROBE_PATH), QStringList{m_loader.fileName()} + arguments);
    QVERIFY(probe.waitForFinished(90000));
    // A crash in the probe shows up here as CrashExit, before the output is compared.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // Output is compared before the exit code, so a failure shows what the probe printed.
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()), output);
    QCOMPARE(probe.exitCode(), 0);
}

QTEST_MAIN(TstWebPlugin)
#include "tst_webplugin.moc"
