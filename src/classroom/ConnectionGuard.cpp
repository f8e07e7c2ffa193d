#include "classroom/ConnectionGuard.h"

#include <QTcpSocket>
#include <QTimer>

namespace kurvano {

namespace {

// A connection's deadline, a child of its socket: it goes with the socket
// however the socket goes (the HTTP server cuts every signal of a socket
// whose bytes it cannot parse), and tells the guard to forget it.
class ConnectionDeadline final : public QTimer {
public:
    ConnectionDeadline(QTcpSocket* socket, std::function<void()> forget)
        : QTimer(socket), forget_(std::move(forget)) {
        setSingleShot(true);
    }
    ~ConnectionDeadline() override { forget_(); }

private:
    std::function<void()> forget_;
};

// Long enough for a short answer to leave before the socket is deleted.
constexpr int GraceMs = 5000;

} // namespace

ConnectionGuard::ConnectionGuard(const ClassroomLimits& limits, Log log, QObject* parent)
    : QTcpServer(parent), limits_(limits), log_(std::move(log)) {}

// The sockets go first, while the table that their deadlines forget them in
// is still there.
ConnectionGuard::~ConnectionGuard() {
    const QList<QTcpSocket*> sockets = connections_.keys();
    for (QTcpSocket* socket : sockets)
        delete socket;
}

void ConnectionGuard::Refuse(QTcpSocket* socket, const char* statusLine) {
    // Whatever else comes on this connection is not read any more.
    QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    socket->write(QByteArray(statusLine) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    QTimer::singleShot(GraceMs, socket, &QObject::deleteLater);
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
    Connection connection{client, 0, false, new ConnectionDeadline(socket, [this, socket] {
                              const auto found = connections_.find(socket);
                              if (found == connections_.end())
                                  return;
                              // Bytes that came and were never a request: the
                              // HTTP server could not read them and closed.
                              if (found->Pending > 0 && !found->Refused)
                                  log_(found->Client,
                                       QStringLiteral("bytes that are no HTTP request"));
                              if (--perClient_[found->Client] <= 0)
                                  perClient_.remove(found->Client);
                              connections_.erase(found);
                          })};
    connection.Deadline->start(limits_.RequestTimeoutMs);
    connect(connection.Deadline, &QTimer::timeout, socket, [this, socket] {
        const auto found = connections_.constFind(socket);
        if (found == connections_.constEnd())
            return;
        if (found->Pending > 0) {
            log_(found->Client, QStringLiteral("a request that did not arrive in time"));
            connections_[socket].Refused = true;
            Refuse(socket, "HTTP/1.1 408 Request Timeout");
        } else {
            socket->disconnectFromHost();
            QTimer::singleShot(GraceMs, socket, &QObject::deleteLater);
        }
    });
    connections_.insert(socket, connection);
    ++perClient_[client];
    // Connected before the HTTP server connects its own, so that the bytes
    // are counted before they are parsed.
    connect(socket, &QIODevice::readyRead, this, [this, socket] { BytesArrived(socket); });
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
        found->Refused = true;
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
