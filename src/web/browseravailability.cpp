#include "web/browseravailability.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QStringList>

#include <algorithm>

#include <unistd.h>

namespace {

// The engine's own splitting of QTWEBENGINE_CHROMIUM_FLAGS: spaces separate,
// double quotes group, nothing else is special.
QStringList splitFlags(const QString &flags)
{
    enum class State { Between, Quoted, Plain };
    QStringList parts;
    QString part;
    State state = State::Between;
    for (const QChar c : flags) {
        switch (state) {
        case State::Between:
            if (c == u'"') {
                state = State::Quoted;
            } else if (c != u' ') {
                part += c;
                state = State::Plain;
            }
            break;
        case State::Quoted:
        case State::Plain:
            if (c == (state == State::Quoted ? u'"' : u' ')) {
                parts.append(part);
                part.clear();
                state = State::Between;
            } else {
                part += c;
            }
            break;
        }
    }
    if (state != State::Between)
        parts.append(part);
    return parts;
}

// The engine takes its switches from QTWEBENGINE_CHROMIUM_FLAGS when that is
// set at all, and otherwise only from after --webEngineArgs (matched exactly)
// on the application's command line.
QStringList engineSwitches()
{
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        return splitFlags(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"));
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype marker = arguments.indexOf(QStringLiteral("--webEngineArgs"));
    return marker < 0 ? QStringList() : arguments.mid(marker + 1);
}

bool isNoSandboxSwitch(QStringView argument)
{
    if (argument.startsWith(u"--"))
        argument = argument.sliced(2);
    else if (argument.startsWith(u'-'))
        argument = argument.sliced(1);
    else
        return false;
    return argument == u"no-sandbox" || argument.startsWith(u"no-sandbox=");
}

bool sandboxDisabled()
{
    // Any value, the empty one included, disables it.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    const QStringList switches = engineSwitches();
    for (const QString &argument : switches) {
        if (argument == u"--")
            return false; // what follows is no switch
        if (isNoSandboxSwitch(argument))
            return true;
    }
    return false;
}

bool isRoot()
{
    return ::getuid() == 0 || ::geteuid() == 0;
}

// Where the engine looks for what it needs: only where `variable` points when
// that is not empty, otherwise in each of `defaults`.
QStringList whereTheEngineLooks(const char *variable, const QStringList &defaults)
{
    const QString fromVariable = qEnvironmentVariable(variable);
    return fromVariable.isEmpty() ? defaults : QStringList{fromVariable};
}

bool helperFound()
{
    const QString name = QStringLiteral("QtWebEngineProcess");
    const QStringList paths = whereTheEngineLooks(
        "QTWEBENGINEPROCESS_PATH",
        {QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)).filePath(name),
         QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(name),
         QDir(QCoreApplication::applicationDirPath()).filePath(name)});
    return std::any_of(paths.begin(), paths.end(), [](const QString &path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    });
}

bool resourcesFound()
{
    const QString data = QLibraryInfo::path(QLibraryInfo::DataPath);
    const QStringList folders = whereTheEngineLooks(
        "QTWEBENGINE_RESOURCES_PATH",
        {QDir(data).filePath(QStringLiteral("resources")), data,
         QCoreApplication::applicationDirPath(),
         QDir::home().filePath(QLatin1Char('.') + QCoreApplication::applicationName())});
    return std::any_of(folders.begin(), folders.end(), [](const QString &folder) {
        return QFileInfo(QDir(folder).filePath(QStringLiteral("qtwebengine_resources.pak")))
            .isFile();
    });
}

} // namespace

BrowserAvailability checkBrowserAvailability()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return BrowserAvailability::NoApplication;
#if QT_CONFIG(opengl)
    // Loaded after the application was made, the engine crashes unless the
    // application made this context, which it only does when asked before.
    if (!QOpenGLContext::globalShareContext())
        return BrowserAvailability::NoSharedContext;
#endif
    if (isRoot() && !sandboxDisabled())
        return BrowserAvailability::RootWithSandbox;
    if (!helperFound())
        return BrowserAvailability::HelperMissing;
    if (!resourcesFound())
        return BrowserAvailability::ResourcesMissing;
    return BrowserAvailability::Available;
}
