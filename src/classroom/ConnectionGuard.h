#pragma once
// The classroom server's door: the listening socket that accepts every
// connection before the HTTP server sees it, and limits what the HTTP server
// itself does not: connections in all and per address, the bytes of one
// request (head and body together, counted as they arrive), and the time a
// request may take to arrive whole (a client that sends a byte now and then
// holds no connection for long). What it refuses gets a short 4xx or 503
// answer where one can still be sent, and the connection is closed.

#include "classroom/ClassroomLimits.h"

#include <QHash>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;
class QTimer;

namespace kurvano {

class ConnectionGuard final : public QTcpServer {
    Q_OBJECT

public:
    using Log = std::function<void(const QString& client, const QString& what)>;

    ConnectionGuard(const ClassroomLimits& limits, Log log, QObject* parent = nullptr);
    ~ConnectionGuard() override;

    // A whole request came on socket: its bytes count no longer, and the
    // connection may idle until the next one.
    void RequestArrived(QTcpSocket* socket);
    // The socket carries an event stream from now on: it sends nothing more
    // that counts, and it may stay open.
    void BecameFollower(QTcpSocket* socket);

    int Connections() const { return static_cast<int>(connections_.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        QString Client;
        qint64 Pending = 0;
        bool Follower = false;
        QTimer* Deadline = nullptr;
        bool Refused = false; // answered and closed by the guard
    };

    void BytesArrived(QTcpSocket* socket);
    static void Refuse(QTcpSocket* socket, const char* statusLine);

    const ClassroomLimits& limits_;
    Log log_;
    QHash<QTcpSocket*, Connection> connections_;
    QHash<QString, int> perClient_;
};

} // namespace kurvano
