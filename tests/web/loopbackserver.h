#pragma once

// Serves small HTML pages on 127.0.0.1 so that the browser has something to
// load without leaving the machine, and records each request with its
// headers so a test can tell whether a page was really fetched.

#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString path;
        QList<QByteArray> headerLines;
        bool hasHeader(const char *name) const;
    };

    LoopbackServer();

    bool isListening() const { return m_server.isListening(); }

    // A page with this title and body text at `path`; other paths give 404.
    // The page asks to be cached for an hour and sets a cookie, so that a
    // second fetch only happens from a browser that keeps neither.
    QUrl addPage(const QString &path, const QString &title, const QString &body);

    QList<Request> requestsFor(const QString &path) const;

private:
    void serve(QTcpSocket *socket);

    QHash<QString, QByteArray> m_pages;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_received;
    // Last, so that its sockets go before what they report to.
    QTcpServer m_server;
};
