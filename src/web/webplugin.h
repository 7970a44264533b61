#pragma once

// The entry point the program loads at run time; everything behind it is in
// BrowserFactory.

#include "ui/websupport.h"
#include "web/browserfactory.h"

#include <QObject>

class WebPlugin : public QObject, public WebSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrinWebSupport_iid)
    Q_INTERFACES(WebSupport)

public:
    QWidget *createBanner(const QString &address, QWidget *parent) override;
    QWidget *createWebWindow(QStringView entry) override;
    QString bannerAddress() const override;

private:
    BrowserFactory m_factory;
};
