/*
 * Forwards each WebSupport call to the factory; only the banner address comes straight from the
 * page table.
 */
#include "web/webplugin.h"

#include "web/webaddresses.h"

#include <QString>

QWidget *WebPlugin::createBanner(const QString &address, QWidget *parent)
{
    return m_factory.createBanner(address, parent);
}

QWidget *WebPlugin::createWebWindow(QStringView entry)
{
    return m_factory.createWebWindow(entry);
}

QString WebPlugin::bannerAddress() const
{
    return bannerPage().address.toString();
}
