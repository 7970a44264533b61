/*
 * Serves the pages registered with addPage to connections on a loopback port and logs each
 * request's path and header lines. The constructor listens on a free port and wires every accepted
 * socket to serve(). serve() gathers bytes for each socket in m_received until the header block
 * ends, records the request, answers with the page or a 404 and closes the connection. On
 * disconnection the partial buffer is dropped and the socket deleted. Requests are kept in the
 * order they arrive, which requestsFor preserves.
 */
#include "loopbackserver.h"

#include <QTcpSocket>

bool LoopbackServer::Request::hasHeader(const char *name) const
{
    // Header names match case-insensitively: "Cookie" becomes "cookie:", which matches "COOKIE:
    // visited=1" but not "Cookie2: x". The lines were trimmed in serve.
    const QByteArray prefix = QByteArray(name).toLower() + ':';
    for (const QByteArray &line : headerLines) {
        if (line.toLower().startsWith(prefix))
            return true;
    }
    return false;
}

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system choose a free port. Whether listening worked is reported through
    // isListening.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one signal may stand for several.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_received.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QUrl LoopbackServer::addPage(const QString &path, const QString &title, const QString &body)
{
    // The title and body are placed in one pass, without HTML escaping.
    m_pages.insert(path, QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                        "<title>%1</title></head><body><p>%2</p></body></html>")
                             .arg(title, body)
                             .toUtf8());
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.serverPort());
    url.setPath(path);
    return url;
}

QList<LoopbackServer::Request> LoopbackServer::requestsFor(const QString &path) const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void LoopbackServer::serve(QTcpSocket *socket)
{
    // On the first read this creates an empty buffer for the socket.
    QByteArray &received = m_received[socket];
    received += socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // The body is ignored. The header block splits on '\n', and the trimming below removes each
    // '\r'.
    QList<QByteArray> lines = received.left(end).split('\n');
    m_received.remove(socket);
    for (QByteArray &line : lines)
        line = line.trimmed();
    // For "GET /a HTTP/1.1" the path is "/a". value(1) yields an empty path if the line has no
    // space.
    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1));
    // The request is recorded even when its path then gets a 404.
    m_requests.append({path, lines});

    const auto page = m_pages.constFind(path);
    QByteArray response;
    if (page == m_pages.constEnd()) {
        response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    } else {
        response = "HTTP/1.1 200 OK\r\n"
                   "Content-Type: text/html; charset=utf-8\r\n"
                   "Cache-Control: max-age=3600\r\n"
                   "Set-Cookie: visited=1; Max-Age=3600; Path=/\r\n"
                   "Connection: close\r\n"
                   "Content-Length: " +
                   QByteArray::number(page->size()) + "\r\n\r\n" + *page;
    }
    socket->write(response);
    // Any data still waiting to be written is flushed before the socket closes.
    socket->disconnectFromHost();
}
