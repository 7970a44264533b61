#include "board/mainwindow.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "ui/dialogs.h"
#include "ui/websupport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle.toString());
    MessageBoxDialogs dialogs;
    MainWindow window(dialogs, DataFolder::standard(), loadWebSupport);
    window.show();
    return app.exec();
}
