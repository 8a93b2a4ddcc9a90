#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

namespace cs::test {

// A tiny HTTP server on 127.0.0.1 for the version check: it answers every request with one canned
// response and closes, or stays silent when told to.
class LocalHttpServer : public QTcpServer {
public:
    explicit LocalHttpServer(QByteArray response = {});

    // "http://127.0.0.1:<port>"
    QString Base() const;
    // The raw requests received (request line and headers).
    const QList<QByteArray>& Requests() const { return requests_; }

    void Set_Silent(bool silent) { silent_ = silent; }

    // A complete response with the given status line ("200 OK") and body.
    static QByteArray Response(const QByteArray& status, const QByteArray& body);

private:
    QByteArray response_;
    bool silent_ = false;
    QList<QByteArray> requests_;
};

// A base address where nothing listens (a port just freed).
QString Closed_Port_Base();

}  // namespace cs::test
