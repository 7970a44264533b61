#include "app/windows.h"
#include "board/mainwindow.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "ui/dialogs.h"
#include "ui/translations.h"
#include "ui/websupport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareProcessForBrowser(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle.toString());
    installChineseQtTranslations();
    MessageBoxDialogs dialogs;
    const DataFolder folder = DataFolder::standard();
    MainWindow window(dialogs, folder, loadWebSupport);
    registerWindows(window, dialogs, folder);
    window.show();
    return app.exec();
}
