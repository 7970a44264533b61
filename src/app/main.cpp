#include "app/windows.h"
#include "board/mainwindow.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "ui/dialogs.h"
#include "ui/translations.h"
#include "ui/websupport.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// --help and --version, answered before anything needs a display. Every
// other argument is Qt's (-platform, -style, ...) or, after --webEngineArgs,
// the browser engine's, and goes on to them untouched.
void answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == u"--webEngineArgs")
            break;
        arguments.append(argument);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Orin: an assistant for players of 六合彩. Qt's own options (-platform, -style, ...) "
        "are accepted; switches for the browser engine follow --webEngineArgs."));
    // Made here rather than with addHelpOption(): without the application
    // object Qt knows neither the program's name nor its own options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    parser.parse(arguments); // unknown options are Qt's
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                            QStringLiteral("orin"))),
                   stdout);
        std::exit(0);
    }
    if (parser.isSet(version))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(kApplicationTitle.toString());
    QCoreApplication::setApplicationVersion(QStringLiteral(ORIN_VERSION));
    answerCommandLine(argc, argv);

    prepareProcessForBrowser(argc, argv);
    QApplication app(argc, argv);
    installChineseQtTranslations();
    MessageBoxDialogs dialogs;
    const DataFolder folder = DataFolder::standard();
    MainWindow window(dialogs, folder, loadWebSupport);
    registerWindows(window, dialogs, folder);
    window.show();
    return app.exec();
}
