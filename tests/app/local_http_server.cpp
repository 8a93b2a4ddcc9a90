/*
 * Runs a test HTTP server on a free loopback port. For each connection it gathers the incoming
 * bytes until the blank line that ends the headers, records them as one request, and then writes
 * the canned response and disconnects, unless it has been set silent. Base gives the address of
 * the live port; Closed_Port_Base gives the address of a port that was just released.
 */
#include "local_http_server.h"

#include <QTcpSocket>
#include <memory>

namespace cs::test {

LocalHttpServer::LocalHttpServer(QByteArray response) : response_(std::move(response)) {
    // Port 0 lets the system choose a free port, which serverPort() then reports.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            // The buffer is shared so that the readyRead lambda, which holds a copy of the
            // pointer, keeps it alive.
            auto received = std::make_shared<QByteArray>();  // lives as long as the connection below
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                // The headers may arrive over several reads, so nothing is recorded until the
                // empty line has arrived. A request body is not waited for.
                if (!received->contains("\r\n\r\n")) return;
                requests_ << *received;
                // The buffer is cleared so that a further request on the same connection starts
                // with an empty buffer.
                received->clear();
                if (silent_) return;
                socket->write(response_);
                socket->disconnectFromHost();
            });
        }
    });
}

QString LocalHttpServer::Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

QByteArray LocalHttpServer::Response(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

QString Closed_Port_Base() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}  // namespace cs::test
