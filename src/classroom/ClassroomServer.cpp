/*
 * Serves the web page to the room, streams the teacher's published set to the phones that follow,
 * and takes in their hand-ins. Qt parses each request and passes it through ClassroomHttp to
 * Handle, which picks one of three paths: a file, the event stream or a hand-in. Each path spends
 * from a budget kept per client address before it does its work, and a refusal goes through
 * Refuse, which logs and answers. Listen must succeed before requests can arrive; Publish may come
 * earlier, since its last event is kept for followers who join later.
 */
#include "classroom/ClassroomServer.h"

#include "classroom/ConnectionGuard.h"
#include "classroom/FollowEvent.h"
#include "classroom/JoinCode.h"
#include "classroom/WebPath.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>

namespace kurvano {

// The HTTP server proper: Qt's parser hands every whole request to the
// classroom server, which answers it.
class ClassroomHttp final : public QAbstractHttpServer {
public:
    explicit ClassroomHttp(ClassroomServer& server) : server_(server) {}
    using QAbstractHttpServer::makeResponder;

protected:
    // The connection is aborted after an exception, not answered, because part of an answer may
    // already have been written to it. Returning true tells Qt the request was dealt with, so
    // missingHandler is not called for it as well.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        // Nothing that a request brings may end the program.
        try {
            server_.Handle(request, socket);
        } catch (const std::exception& error) {
            server_.LogOnce(request.remoteAddress().toString(),
                            QStringLiteral("failed to answer: %1").arg(error.what()));
            socket->abort();
        }
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override { socket->abort(); }

private:
    ClassroomServer& server_;
};

namespace {

constexpr const char* EventsPath = "/classroom/events";
constexpr const char* HandInPath = "/classroom/hand-in";
constexpr int KeepAliveMs = 20000;

// The headers every answer carries.
QByteArray CommonHeaders() {
    // Every line ends in CR LF, the last one too: Follow puts further header lines straight after
    // this text, and Answer splits it at the line feeds.
    return QByteArray("Content-Security-Policy: ") + ContentSecurityPolicy +
           "\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n"
           "X-Frame-Options: DENY\r\nCross-Origin-Resource-Policy: same-origin\r\n"
           "Cache-Control: no-cache\r\n";
}

// A request's path as sent, with its percent-escapes, for checking and for
// the log.
QString MethodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
        return QStringLiteral("OPTIONS");
    default:
        return QStringLiteral("another method");
    }
}

// Leaves out the query, so a join code given there neither disturbs the comparison with the fixed
// paths nor reaches the log.
QString SentPath(const QHttpServerRequest& request) {
    return request.url().path(QUrl::FullyEncoded);
}

} // namespace

ClassroomServer::ClassroomServer(QString folder, std::string joinCode, ClassroomLimits limits,
                                 QObject* parent)
    : QObject(parent), folder_(std::move(folder)), joinCode_(std::move(joinCode)), limits_(limits),
      http_(std::make_unique<ClassroomHttp>(*this)),
      files_(limits_.Files, limits_.MaxClientsRemembered),
      follows_(limits_.Follows, limits_.MaxClientsRemembered),
      handIns_(limits_.HandIns, limits_.MaxClientsRemembered),
      wrongCodes_(limits_.WrongCodes, limits_.MaxClientsRemembered) {
    // Resolved once, links included, as the prefix that ServeFile compares real paths with. It is
    // empty if the folder does not exist, which Listen reports as a failure.
    canonicalFolder_ = QFileInfo(folder_).canonicalFilePath();
    clock_.start();
    // A comment line now and then, so that a phone that went away is found
    // out and its stream closed.
    keepAlive_.setInterval(KeepAliveMs);
    connect(&keepAlive_, &QTimer::timeout, this, [this] {
        // A QPointer turns null when its socket is deleted, so the list may hold dead entries and
        // each one is tested before use.
        for (const QPointer<QTcpSocket>& follower : followers_) {
            if (follower)
                follower->write(": keep-alive\n\n");
        }
    });
}

// Sockets may outlive this body and still signal a disconnect; cutting the connections here keeps
// DropFollower from running on members that are being destroyed.
ClassroomServer::~ClassroomServer() {
    for (const QPointer<QTcpSocket>& follower : followers_) {
        if (follower)
            follower->disconnect(this);
    }
}

// Port 0 lets the system pick a free port, which is why the port actually bound is returned and
// not the argument.
Result<quint16> ClassroomServer::Listen(const QHostAddress& address, quint16 port) {
    if (canonicalFolder_.isEmpty() || !QFileInfo(canonicalFolder_ + "/index.html").isFile())
        return Fail("the folder " + folder_.toStdString() + " holds no web page");
    guard_ = new ConnectionGuard(
        limits_, [this](const QString& client, const QString& what) { LogOnce(client, what); },
        this);
    if (!guard_->listen(address, port)) {
        // The message is copied out before the guard that owns it is deleted. Resetting guard_
        // matters because the other methods test it for null.
        const std::string why = guard_->errorString().toStdString();
        delete guard_;
        guard_ = nullptr;
        return Fail(why);
    }
    // The HTTP server takes the guard as its own child.
    http_->bind(guard_);
    keepAlive_.start();
    return guard_->serverPort();
}

// The key joins client and message, so one client repeating one mistake prints a single line,
// while a second client making the same mistake prints its own. After the set is cleared at 1000
// entries, old lines may appear again.
void ClassroomServer::LogOnce(const QString& client, const QString& what) {
    const QString key = client + QLatin1Char(' ') + what;
    if (logged_.contains(key))
        return;
    // Bounded, so that a flood of new reasons cannot grow it without end.
    if (logged_.size() >= 1000)
        logged_.clear();
    logged_.insert(key);
    std::fprintf(stderr, "kurvano: classroom: %s: %s\n", qUtf8Printable(client),
                 qUtf8Printable(what));
}

void ClassroomServer::Answer(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                             const QByteArray& body, const QByteArray& type) {
    QHttpServerResponder responder = ClassroomHttp::makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status));
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    const QByteArray common = CommonHeaders();
    // "X-Frame-Options: DENY" has its colon at 15, so the name is the first 15 characters and the
    // value starts at 17, past the blank; trimmed() drops the CR. The empty piece after the last
    // line feed has no colon and is skipped.
    for (const QByteArray& line : common.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            responder.writeHeader(line.left(colon), line.mid(colon + 2).trimmed());
    }
    if (status >= 400)
        responder.writeHeader("Connection", "close");
    responder.writeBody(body);
    // disconnectFromHost sends what is still waiting to be written before it closes, so the client
    // gets the reason and then gives up its connection.
    if (status >= 400)
        socket->disconnectFromHost();
}

// The four values go into the log line in one call of arg on purpose: a path may contain text such
// as %34, which chained calls could take for a place marker. The reason is shown to the client as
// well, so it must suit both readers.
void ClassroomServer::Refuse(const QHttpServerRequest& request, QTcpSocket* socket,
                             const QString& client, int status, const std::string& reason) {
    // The path goes into the log escaped and cut short: it is the client's.
    LogOnce(client, QStringLiteral("%1 %2: %3 %4")
                        .arg(MethodName(request.method()), SentPath(request).left(80),
                             QString::number(status), QString::fromStdString(reason)));
    Answer(request, socket, status, QByteArray::fromStdString(reason) + "\n");
}

void ClassroomServer::Handle(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (guard_ != nullptr)
        guard_->RequestArrived(socket);
    const QString client = request.remoteAddress().toString();
    const QString path = SentPath(request);
    const auto method = request.method();
    const bool get = method == QHttpServerRequest::Method::Get;
    const bool post = method == QHttpServerRequest::Method::Post;
    // The two classroom paths are tested before the file branch, which would otherwise look for
    // them among the page's files. HEAD counts as neither GET nor POST and gets 405 on every path.
    if (path == QLatin1String(EventsPath)) {
        if (!get)
            return Refuse(request, socket, client, 405, "only GET is allowed here");
        return Follow(request, socket, client);
    }
    if (path == QLatin1String(HandInPath)) {
        if (!post)
            return Refuse(request, socket, client, 405, "only POST is allowed here");
        return TakeHandIn(request, socket, client);
    }
    if (!get)
        return Refuse(request, socket, client, 405, "only GET is allowed");
    ServeFile(request, socket, client);
}

// When this returns false the refusal has already been sent, so callers must return without
// answering again. The code is read from the query for hand-ins too, not from their body.
bool ClassroomServer::CodeAccepted(const QHttpServerRequest& request, QTcpSocket* socket,
                                   const QString& client) {
    // A client that guessed wrong too often is not heard until its budget
    // refills, right code or not: guessing stays slow.
    const std::string key = client.toStdString();
    // Empty only looks at the budget; Take further down spends from it, and only for a wrong code.
    // A phone that reconnects often with the right code therefore uses up nothing here.
    if (wrongCodes_.Empty(key, NowMs())) {
        Refuse(request, socket, client, 429, "too many wrong join codes; wait a minute");
        return false;
    }
    const QByteArray given = request.query().queryItemValue(QStringLiteral("code")).toUtf8();
    if (JoinCodeMatches(
            joinCode_, std::string_view(given.constData(), static_cast<std::size_t>(given.size()))))
        return true;
    (void)wrongCodes_.Take(key, NowMs());
    Refuse(request, socket, client, 403, "that is not the join code of this class");
    return false;
}

void ClassroomServer::ServeFile(const QHttpServerRequest& request, QTcpSocket* socket,
                                const QString& client) {
    // Spent before the path is examined, so requests for files that do not exist count as well.
    if (!files_.Take(client.toStdString(), NowMs()))
        return Refuse(request, socket, client, 429, "too many requests; wait a moment");
    const QByteArray path = SentPath(request).toUtf8();
    const Result<WebFile> file =
        MapWebPath(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
    if (!file.Ok())
        return Refuse(request, socket, client, 404, file.Error());
    const QString relative = QString::fromStdString(file.Value().RelativePath);
    // A file is read from disk at its first request and answered from memory afterwards, so a
    // later change on disk does not show. Refusals are not remembered: a file that was missing can
    // be found at the next request.
    auto cached = fileCache_.constFind(relative);
    if (cached == fileCache_.constEnd()) {
        // The real file, links resolved, must lie inside the folder and be a
        // plain file.
        const QFileInfo info(canonicalFolder_ + QLatin1Char('/') + relative);
        const QString real = info.canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist. The slash after the folder
        // matters: without it, a link from /srv/web into /srv/web-old would pass as lying inside.
        if (real.isEmpty() || !real.startsWith(canonicalFolder_ + QLatin1Char('/')) ||
            !QFileInfo(real).isFile())
            return Refuse(request, socket, client, 404, "no such file of the page");
        QFile content(real);
        if (!content.open(QIODevice::ReadOnly))
            return Refuse(request, socket, client, 404, "the file cannot be read");
        cached = fileCache_.insert(relative, content.readAll());
    }
    Answer(request, socket, 200, *cached,
           QByteArray(file.Value().MimeType.data(),
                      static_cast<qsizetype>(file.Value().MimeType.size())));
}

void ClassroomServer::Follow(const QHttpServerRequest& request, QTcpSocket* socket,
                             const QString& client) {
    if (!CodeAccepted(request, socket, client))
        return;
    if (!follows_.Take(client.toStdString(), NowMs()))
        return Refuse(request, socket, client, 429, "too many event streams; wait a moment");
    // Checked after the code and the budget, so a client turned away from a full class has still
    // spent one of its attempts.
    if (followers_.size() >= limits_.MaxFollowers ||
        followersPerClient_.value(client) >= limits_.MaxFollowersPerClient)
        return Refuse(request, socket, client, 503, "the class is full");
    if (guard_ != nullptr)
        guard_->BecameFollower(socket);
    // Written by hand because Answer sets a Content-Length, and a stream has no end to count. The
    // retry line makes the browser wait 2000 ms before it reconnects, and lastEvent_ brings the
    // newcomer up to date at once; before the first Publish it is empty and adds nothing.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n" + CommonHeaders() +
                  "Connection: keep-alive\r\n\r\nretry: 2000\n\n" + lastEvent_);
    followers_.append(QPointer<QTcpSocket>(socket));
    ++followersPerClient_[client];
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { DropFollower(socket); });
    emit FollowersChanged(Followers());
}

// Undoes the bookkeeping of Follow. A socket no longer in the list is ignored, so the count per
// client cannot go down twice for one stream.
void ClassroomServer::DropFollower(QTcpSocket* socket) {
    const qsizetype at = followers_.indexOf(QPointer<QTcpSocket>(socket));
    if (at < 0)
        return;
    followers_.removeAt(at);
    // This must give the same text as the client name Follow counted under, or the wrong entry
    // would be lowered.
    const QString client = socket->peerAddress().toString();
    // The entry goes when it reaches zero, so the map holds only clients with an open stream.
    if (--followersPerClient_[client] <= 0)
        followersPerClient_.remove(client);
    emit FollowersChanged(Followers());
}

void ClassroomServer::Publish(const std::string& data) {
    // Stored even when nobody follows, because Follow sends it to whoever joins next.
    lastEvent_ = QByteArray::fromStdString(
        FollowEvent(++eventId_, data, QDateTime::currentMSecsSinceEpoch()));
    // The loop runs over a copy: abort() can signal the disconnect at once, and DropFollower then
    // removes the socket from followers_ in the middle of the loop.
    const QList<QPointer<QTcpSocket>> followers = followers_;
    for (const QPointer<QTcpSocket>& follower : followers) {
        if (!follower)
            continue;
        if (follower->bytesToWrite() > limits_.MaxFollowerBacklog) {
            LogOnce(follower->peerAddress().toString(),
                    QStringLiteral("a follower that reads too slowly, dropped"));
            follower->abort();
            continue;
        }
        follower->write(lastEvent_);
    }
}

void ClassroomServer::TakeHandIn(const QHttpServerRequest& request, QTcpSocket* socket,
                                 const QString& client) {
    if (!CodeAccepted(request, socket, client))
        return;
    // The budget is spent before the body is looked at, so malformed and oversized hand-ins count
    // too.
    if (!handIns_.Take(client.toStdString(), NowMs()))
        return Refuse(request, socket, client, 429, "one hand-in a second; wait a moment");
    const QByteArray body = request.body();
    if (static_cast<std::size_t>(body.size()) > MaxHandInBytes)
        return Refuse(request, socket, client, 413,
                      "the hand-in is larger than " + std::to_string(MaxHandInBytes) + " bytes");
    Result<HandIn> handIn =
        ReadHandIn(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!handIn.Ok())
        return Refuse(request, socket, client, 400, handIn.Error());
    // Without a handler, or when the handler returns false, the hand-in is not kept and the client
    // is told to try later. The value is moved out, so handIn must not be read after this.
    if (!onHandIn_ || !onHandIn_(std::move(handIn).Value()))
        return Refuse(request, socket, client, 503, "the teacher's screen is full; try later");
    Answer(request, socket, 202, "handed in\n");
}

} // namespace kurvano
