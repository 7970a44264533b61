#include "board/mainwindow.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("xm"));
    setWindowTitle(QStringLiteral("Velaro（2004免费版）"));
}
