#pragma once

// Browser support for window tests that need no real browser: plain widgets
// stand in for the views, and `available` switches the whole thing off.

#include "ui/websupport.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class FakeWebSupport : public WebSupport
{
public:
    bool available = true;
    QStringList windowsAsked;

    QWidget *createBanner(const QString &address, QWidget *parent) override
    {
        if (!available)
            return nullptr;
        auto *view = new QWidget(parent);
        view->setObjectName(QStringLiteral("WebBrowser1"));
        view->setProperty("address", address);
        return view;
    }

    QWidget *createWebWindow(QStringView entry) override
    {
        windowsAsked.append(entry.toString());
        if (!available)
            return nullptr;
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("web-") + entry.toString());
        return window;
    }

    QString bannerAddress() const override { return QStringLiteral("https://banner.invalid/"); }
};
