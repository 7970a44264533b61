// The reference for the start-up benchmark: a plain Qt window with the
// board's 61 labels in a 12-column grid and menus of the same sizes, with no
// fonts, colours or logic of its own, ending at its first painted frame.

#include "startup/firstframeprobe.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

struct MenuShape
{
    const char16_t *caption;
    int items;
    bool hidden;
};

// The board's menu bar: seven category menus, a hidden export menu and
// "更多功能" (twelve entries and four separators, counted as items here).
constexpr MenuShape kMenus[] = {
    {u"杀单双", 2, false}, {u"杀大小", 2, false},    {u"杀波色", 3, false},
    {u"杀五行", 5, false}, {u"杀尾数", 10, false},   {u"杀合数", 15, false},
    {u"杀特头", 5, false}, {u"[查看结果]", 1, true}, {u"更多功能", 16, false},
};

constexpr char16_t kSigns[] = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr int kColumns = 12;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("参照窗口"));

    auto *central = new QWidget(&window);
    auto *grid = new QGridLayout(central);
    for (int column = 0; column < kColumns; ++column)
        grid->addWidget(new QLabel(QString(QChar(kSigns[column])), central), 0, column);
    for (int n = 1; n <= 49; ++n) {
        grid->addWidget(new QLabel(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), central),
                        1 + (n - 1) / kColumns, (n - 1) % kColumns);
    }
    window.setCentralWidget(central);

    for (const MenuShape &shape : kMenus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromUtf16(shape.caption));
        for (int i = 1; i <= shape.items; ++i)
            menu->addAction(QStringLiteral("项目%1").arg(i));
        menu->menuAction()->setVisible(!shape.hidden);
    }

    new FirstFrameProbe(&window);
    window.show();
    return app.exec();
}
