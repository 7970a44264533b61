#include "support/shellfixture.h"

#include "app/windows.h"
#include "model/programsettings.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// ctest runs test programs side by side, and test mode alone gives them all
// one settings file: one program's clearing would wipe what another had just
// remembered. Each program takes a folder of its own.
void useOwnSettingsFolder()
{
    static const QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

} // namespace

bool ShellFixture::setUp(ChartSupportSource charts, MainWindow::WebSupportSource web)
{
    // Settings (the year of the tables, the back-test's last file) go to a
    // file of the tests' own, new for every test.
    QStandardPaths::setTestModeEnabled(true);
    useOwnSettingsFolder();
    programSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_web = FakeWebSupport();
    if (!web)
        web = [this] { return &m_web; };
    m_window = std::make_unique<MainWindow>(m_dialogs, DataFolder(m_dir->path()), std::move(web));
    registerWindows(*m_window, m_dialogs, DataFolder(m_dir->path()), std::move(charts));
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool ShellFixture::tearDown()
{
    const bool answersUsed = m_dialogs.unusedAnswers() == 0;
    closeOthers();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dir.reset();
    return answersUsed;
}

void ShellFixture::closeOthers()
{
    // A window that brings another back as it closes is followed by that one.
    for (bool closed = true; closed;) {
        closed = false;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != m_window.get() && w->isVisible() && w->close()) {
                closed = true;
                break;
            }
        }
    }
}

QWidget *ShellFixture::open(QAnyStringView entry, QAnyStringView windowName) const
{
    auto *action = m_window->findChild<QAction *>(entry.toString());
    if (!action || !action->isVisible())
        return nullptr;
    action->trigger();
    return visibleTopLevel(windowName);
}

QList<QWidget *> ShellFixture::visibleTopLevels(QAnyStringView name)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (QAnyStringView::equal(w->objectName(), name) && w->isVisible())
            found.append(w);
    }
    return found;
}

QWidget *ShellFixture::visibleTopLevel(QAnyStringView name)
{
    const QList<QWidget *> found = visibleTopLevels(name);
    return found.isEmpty() ? nullptr : found.first();
}

int ShellFixture::quitRequestCount(const std::function<void()> &action)
{
    class QuitCounter : public QObject
    {
    public:
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched != qApp || event->type() != QEvent::Quit)
                return false;
            ++count;
            return true;
        }
    } counter;
    qApp->installEventFilter(&counter);
    QTimer::singleShot(0, qApp, [&action] {
        action();
        // Windows closed by the action are deleted, and what they posted
        // runs, before the loop ends.
        QTimer::singleShot(0, qApp, [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        });
    });
    QApplication::exec();
    qApp->removeEventFilter(&counter);
    return counter.count;
}
