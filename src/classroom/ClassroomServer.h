#pragma once
// The classroom server: the teacher's program serves the page's folder to
// the phones of the room over HTTP, with two endpoints of its own:
//
//   GET  /classroom/events?code=CODE   an event stream of the teacher's set,
//                                      the set as it is at once, then every
//                                      finished change (FollowEvent.h)
//   POST /classroom/hand-in?code=CODE  a student's set with a name (HandIn.h)
//
// and nothing else: any other method, path or file kind is refused with a
// 4xx answer, logged once per client and reason. Files are served only from
// inside the folder (WebPath.h, then the real path checked), with a strict
// Content-Security-Policy. The join code is required for both endpoints;
// every client's requests are limited in size, time and rate
// (ClassroomLimits.h), the connection itself by ConnectionGuard.

#include "base/Result.h"
#include "classroom/ClassroomLimits.h"
#include "classroom/ClientBudget.h"
#include "classroom/HandIn.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

class QHttpServerRequest;
class QTcpSocket;

namespace kurvano {

class ConnectionGuard;
class ClassroomHttp;

// The policy every answer carries: the page's own files and nothing else;
// the engine's WebAssembly needs 'wasm-unsafe-eval'; the layout's style
// attributes are allowed, style sheets only from the folder.
inline constexpr const char* ContentSecurityPolicy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src-elem 'self'; "
    "style-src-attr 'unsafe-inline'; img-src 'self' blob: data:; connect-src 'self'; "
    "manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

class ClassroomServer final : public QObject {
    Q_OBJECT

public:
    // Serves folder (the page's files) to those who know joinCode.
    ClassroomServer(QString folder, std::string joinCode, ClassroomLimits limits = {},
                    QObject* parent = nullptr);
    ~ClassroomServer() override;

    // Listens on address and port (0: one the system picks); the port taken,
    // or why the server cannot listen.
    Result<quint16> Listen(const QHostAddress& address, quint16 port);

    // A finished change of the teacher's set, in FollowData's form: sent to
    // every follower now and to each one that joins later.
    void Publish(const std::string& data);

    // A hand-in that was read; the receiver says whether it took it (false:
    // the teacher's screen is full).
    void SetOnHandIn(std::function<bool(HandIn)> receiver) { onHandIn_ = std::move(receiver); }

    const std::string& JoinCode() const { return joinCode_; }
    int Followers() const { return static_cast<int>(followers_.size()); }

signals:
    void FollowersChanged(int followers);

private:
    friend class ClassroomHttp;
    void Handle(const QHttpServerRequest& request, QTcpSocket* socket);
    void ServeFile(const QHttpServerRequest& request, QTcpSocket* socket, const QString& client);
    void Follow(const QHttpServerRequest& request, QTcpSocket* socket, const QString& client);
    void TakeHandIn(const QHttpServerRequest& request, QTcpSocket* socket, const QString& client);
    bool CodeAccepted(const QHttpServerRequest& request, QTcpSocket* socket, const QString& client);
    void Answer(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                const QByteArray& body, const QByteArray& type = "text/plain; charset=utf-8");
    // Answers status with the reason, logged once per client and reason.
    void Refuse(const QHttpServerRequest& request, QTcpSocket* socket, const QString& client,
                int status, const std::string& reason);
    void LogOnce(const QString& client, const QString& what);
    void DropFollower(QTcpSocket* socket);
    std::int64_t NowMs() const { return clock_.elapsed(); }

    QString folder_;
    QString canonicalFolder_;
    std::string joinCode_;
    ClassroomLimits limits_;
    std::unique_ptr<ClassroomHttp> http_;
    ConnectionGuard* guard_ = nullptr;
    QElapsedTimer clock_;
    ClientBudget files_;
    ClientBudget follows_;
    ClientBudget handIns_;
    ClientBudget wrongCodes_;
    QHash<QString, QByteArray> fileCache_;
    QList<QPointer<QTcpSocket>> followers_;
    QHash<QString, int> followersPerClient_;
    QSet<QString> logged_;
    QByteArray lastEvent_;
    std::uint64_t eventId_ = 0;
    QTimer keepAlive_;
    std::function<bool(HandIn)> onHandIn_;
};

} // namespace kurvano
