/*
 * Checks the table of web pages. There must be five distinct https addresses, with the banner page
 * sharing the first address and having no entry. Each listed entry must map to its window name and
 * title and to an address other than the banner's. The entries in the second table, exact case
 * included, must map to none. Without a QApplication, the availability check must report
 * NoApplication and the factory must make no view.
 */
#include "web/browserfactory.h"
#include "web/webaddresses.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QUrl>

class TstWebPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiveHttpsPages();
    void windowOfEntry_data();
    void windowOfEntry();
    void entriesWithoutWindow_data();
    void entriesWithoutWindow();
    void noBrowserWithoutWidgets();
};

void TstWebPages::fiveHttpsPages()
{
    const auto pages = webPages();
    // std::size_t matches the type of pages.size(), as QCOMPARE needs both sides of the same type.
    QCOMPARE(pages.size(), std::size_t(5));
    QSet<QString> addresses;
    for (const WebPage &page : pages) {
        // StrictMode rejects a malformed address instead of correcting it.
        const QUrl url(page.address.toString(), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // Requiring a dot in the host rules out a bare host name.
        QVERIFY(url.host().contains(u'.'));
        addresses.insert(url.toString());
    }
    // The set holds five only if no two addresses are the same.
    QCOMPARE(addresses.size(), 5);
    QVERIFY(bannerPage().entry.isEmpty());
    QCOMPARE(bannerPage().address, pages.front().address);
}

void TstWebPages::windowOfEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("title");

    QTest::newRow("03 members") << "updata"
                                << "Form8"
                                << "会员专用";
    QTest::newRow("10 draw history") << "kjjl"
                                     << "Form9"
                                     << "查看历年开奖记录和今年开奖日期";
    QTest::newRow("11 feedback") << "wyly"
                                 << "ly"
                                 << "请留下您保贵的意见和建议";
    QTest::newRow("12 chat room") << "qewe"
                                  << "Form6"
                                  << "报码聊天室(即时报码)";
}

void TstWebPages::windowOfEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, windowName);
    QFETCH(QString, title);

    const WebPage *page = webPageForEntry(entry);
    QVERIFY(page);
    QCOMPARE(page->entry, entry);
    QCOMPARE(page->windowName, windowName);
    QCOMPARE(page->title, title);
    // A page for an entry must not reuse the banner's address.
    QVERIFY(page->address != bannerPage().address);
}

void TstWebPages::entriesWithoutWindow_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("empty, as the banner's") << "";
    QTest::newRow("an entry that opens another window") << "xmcs";
    // A window name is not an entry, even when it belongs to a listed page.
    QTest::newRow("window name instead of entry") << "Form9";
    // Entries match with their exact case.
    QTest::newRow("case differs") << "KJJL";
}

void TstWebPages::entriesWithoutWindow()
{
    QFETCH(QString, entry);
    QVERIFY(!webPageForEntry(entry));
}

void TstWebPages::noBrowserWithoutWidgets()
{
    // Without a QApplication a view would end the process on creation.
    QCOMPARE(checkBrowserAvailability(), BrowserAvailability::NoApplication);
    const BrowserFactory factory;
    // Both factory calls must return null when no QApplication exists.
    QVERIFY(!factory.createWebWindow(u"kjjl"));
    QVERIFY(!factory.createBanner(bannerPage().address.toString(), nullptr));
}

QTEST_GUILESS_MAIN(TstWebPages)
#include "tst_webpages.moc"
