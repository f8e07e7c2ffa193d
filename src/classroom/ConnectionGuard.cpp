#include "classroom/ConnectionGuard.h"

#include <QTcpSocket>
#include <QTimer>

namespace kurvano {

ConnectionGuard::ConnectionGuard(const ClassroomLimits& limits, Log log, QObject* parent)
    : QTcpServer(parent), limits_(limits), log_(std::move(log)) {}

void ConnectionGuard::Refuse(QTcpSocket* socket, const char* statusLine) {
    // Whatever else comes on this connection is not read any more.
    QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    socket->write(QByteArray(statusLine) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

void ConnectionGuard::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const QString client = socket->peerAddress().toString();
    if (connections_.size() >= limits_.MaxConnections ||
        perClient_.value(client) >= limits_.MaxConnectionsPerClient) {
        log_(client, QStringLiteral("too many connections"));
        Refuse(socket, "HTTP/1.1 503 Service Unavailable");
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    Connection connection{client, 0, false, new QTimer(socket)};
    connection.Deadline->setSingleShot(true);
    connection.Deadline->start(limits_.RequestTimeoutMs);
    connect(connection.Deadline, &QTimer::timeout, socket, [this, socket] {
        const auto found = connections_.constFind(socket);
        if (found == connections_.constEnd())
            return;
        if (found->Pending > 0) {
            log_(found->Client, QStringLiteral("a request that did not arrive in time"));
            Refuse(socket, "HTTP/1.1 408 Request Timeout");
        } else {
            socket->disconnectFromHost();
        }
    });
    connections_.insert(socket, connection);
    ++perClient_[client];
    // Connected before the HTTP server connects its own, so that the bytes
    // are counted before they are parsed.
    connect(socket, &QIODevice::readyRead, this, [this, socket] { BytesArrived(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] {
        const auto found = connections_.find(socket);
        if (found == connections_.end())
            return;
        if (--perClient_[found->Client] <= 0)
            perClient_.remove(found->Client);
        connections_.erase(found);
    });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket);
}

void ConnectionGuard::BytesArrived(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    if (found->Pending == 0 && !found->Follower)
        found->Deadline->start(limits_.RequestTimeoutMs);
    found->Pending += socket->bytesAvailable();
    if (found->Pending > limits_.MaxRequestBytes) {
        log_(found->Client,
             QStringLiteral("a request larger than %1 bytes").arg(limits_.MaxRequestBytes));
        found->Deadline->stop();
        Refuse(socket, "HTTP/1.1 431 Request Header Fields Too Large");
    }
}

void ConnectionGuard::RequestArrived(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    found->Pending = 0;
    if (!found->Follower)
        found->Deadline->start(limits_.IdleTimeoutMs);
}

void ConnectionGuard::BecameFollower(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    found->Follower = true;
    found->Deadline->stop();
}

} // namespace kurvano
