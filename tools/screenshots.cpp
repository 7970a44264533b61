// Makes the screenshots of the README: starts the program as main.cpp does,
// opens each window the way the player would (through the main window's
// menu), and saves what the screen shows of it as OUTDIR/<name>.png. Run it
// under an X server (scripts/screenshots.sh does, in a loopback-only network
// namespace, since the banner points outside).
//
//   orin_screenshots OUTDIR

#include "app/windows.h"
#include "board/mainwindow.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "predictor/backtestwindow.h"
#include "ui/dialogs.h"
#include "ui/translations.h"
#include "ui/websupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// A box would wait for a click; the shots answer Yes and note it.
class QuietDialogs : public Dialogs
{
public:
    void information(QWidget *, const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    }
    bool question(QWidget *, const QString &, const QString &) override { return true; }
    std::optional<QString> textInput(QWidget *, const QString &, const QString &,
                                     const QString &preset) override
    {
        return preset;
    }
};

struct Shot
{
    const char *name;
    std::function<QWidget *()> open; // the window to photograph
    int settleMs;
};

bool save(QWidget *window, const QString &path)
{
    // What the screen shows where the window is, frame included when a
    // window manager draws one.
    const QRect area = window->frameGeometry();
    const QPixmap pixmap =
        window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return pixmap.save(path);
}

QWidget *visibleTopLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcessForBrowser(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle.toString());
    installChineseQtTranslations();
    if (argc < 2) {
        std::fprintf(stderr, "usage: orin_screenshots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir data; // the shots never touch the player's files
    // Nor the player's settings, where the back-test keeps its last file.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const DataFolder folder(data.path());

    QuietDialogs dialogs;
    MainWindow main(dialogs, folder, loadWebSupport);
    registerWindows(main, dialogs, folder);
    main.show();

    const QList<Shot> shots = {
        {"main-window", [&main]() -> QWidget * { return &main; }, 4000},
        // After a complete run of the worked example; the run comes with the
        // timer's tick, within the settling time.
        {"predictor-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("kjrq"))->trigger();
             QWidget *window = visibleTopLevel("Form7");
             if (!window)
                 return nullptr;
             const QStringList draw = {QStringLiteral("05"), QStringLiteral("12"),
                                       QStringLiteral("23"), QStringLiteral("34"),
                                       QStringLiteral("41"), QStringLiteral("48")};
             for (int i = 0; i < draw.size(); ++i) {
                 window->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1))
                     ->setText(draw[i]);
                 window->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 20))
                     ->setText(draw[i]);
             }
             window->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(QStringLiteral("07"));
             window->findChild<QLineEdit *>(QStringLiteral("Text10"))
                 ->setText(QStringLiteral("45"));
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return window;
         },
         6000},
        {"reference-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("textt"))->trigger();
             QWidget *window = visibleTopLevel("txt2");
             if (!window)
                 return nullptr;
             window->findChild<QLineEdit *>(QStringLiteral("T1"))->setText(QStringLiteral("7"));
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return window;
         },
         1000},
        // Beside Form7 after replaying the made-up sample history; the run
        // ends well within the settling time.
        {"backtest-window",
         [&main]() -> QWidget * {
             main.findChild<QAction *>(QStringLiteral("kjrq"))->trigger();
             QWidget *form = visibleTopLevel("Form7");
             if (!form)
                 return nullptr;
             form->findChild<QPushButton *>(QStringLiteral("backtestButton"))->click();
             auto *window = qobject_cast<BacktestWindow *>(visibleTopLevel("backtest"));
             if (!window)
                 return nullptr;
             window->setFileChooser(
                 [](QWidget *, const QString &) { return QStringLiteral(ORIN_SAMPLE_HISTORY); });
             window->findChild<QPushButton *>(QStringLiteral("chooseFile"))->click();
             return window;
         },
         3000},
    };

    int failures = 0;
    qsizetype next = 0;
    std::function<void()> takeNext = [&] {
        if (next == shots.size()) {
            QCoreApplication::exit(failures);
            return;
        }
        const Shot &shot = shots[next++];
        QWidget *window = shot.open();
        if (!window) {
            std::fprintf(stderr, "%s: not opened\n", shot.name);
            ++failures;
            QTimer::singleShot(0, takeNext);
            return;
        }
        QTimer::singleShot(shot.settleMs, [&, window, name = shot.name] {
            const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            if (!save(window, path)) {
                std::fprintf(stderr, "%s: not saved\n", name);
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
            if (window != &main)
                window->close();
            QTimer::singleShot(300, takeNext);
        });
    };
    QTimer::singleShot(0, takeNext);
    return app.exec();
}
