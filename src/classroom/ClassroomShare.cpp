/*
 * Runs one sharing session made of a window and a server. Start shows the window, then finds the
 * web folder, an address and a port; a step that fails puts its reason in the window and on stderr
 * and leaves server_ null, which TeacherChanged takes as nothing to do. Once the server listens,
 * hand-ins flow from it to the window, and opened sets from the window to the plot session. Stop
 * ends both and runs when the window finishes or this object is destroyed.
 */
#include "classroom/ClassroomShare.h"

#include "classroom/ClassroomPlace.h"
#include "classroom/ClassroomServer.h"
#include "classroom/ClassroomWindow.h"
#include "classroom/FollowEvent.h"
#include "classroom/JoinCode.h"
#include "session/PlotSession.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrl>
#include <cstdio>

namespace kurvano {

ClassroomShare::ClassroomShare(PlotSession& session, QWidget* mainWindow, ClassroomOptions options)
    : session_(session), mainWindow_(mainWindow), options_(std::move(options)) {
    // The load benchmark asks for the page's files from one address as a
    // whole room would from many: it lifts that address's rate for files.
    bool set = false;
    const int filesPerSecond =
        qEnvironmentVariableIntValue("KURVANO_CLASSROOM_BENCH_FILES_PER_SECOND", &set);
    // Unset, not a number, zero or negative leaves the normal limit. A value of 500 gives 500
    // tokens a second and a bucket of 500. The server is handed limits_ when Start builds it, so
    // this has to be settled before.
    if (set && filesPerSecond > 0) {
        limits_.Files = BudgetRule{double(filesPerSecond), double(filesPerSecond)};
        std::fprintf(
            stderr,
            "kurvano: classroom: files limited to %d a second per client, for a benchmark\n",
            filesPerSecond);
    }
}

ClassroomShare::~ClassroomShare() {
    Stop();
}

bool ClassroomShare::Serving() const {
    return server_ != nullptr;
}

void ClassroomShare::Start() {
    // A failed start leaves its window open too, so trying again means closing it first; window_
    // turns null by itself once the closed window is deleted.
    if (window_) {
        window_->show();
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = new ClassroomWindow(mainWindow_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    connect(window_, &QDialog::finished, this, [this] { Stop(); });
    window_->SetOnOpen([this](const std::vector<Vertex>& vertices) {
        session_.ReplaceVertices(ChangeKind::OpenVertices, vertices);
    });
    window_->show();

    const Result<QString> folder =
        FindWebFolder(options_.WebFolder, QCoreApplication::applicationDirPath());
    if (!folder.Ok()) {
        window_->ShowFailure(QString::fromStdString(folder.Error()));
        std::fprintf(stderr, "kurvano: classroom: %s\n", folder.Error().c_str());
        return;
    }
    QHostAddress address = options_.Address;
    if (address.isNull())
        address = DefaultLanAddress();
    if (address.isNull()) {
        const QString why = tr("this computer is on no network but itself; choose an address "
                               "with --address");
        window_->ShowFailure(why);
        std::fprintf(stderr, "kurvano: classroom: %s\n", qUtf8Printable(why));
        return;
    }
    const std::string code = MakeJoinCode(QRandomGenerator::system()->generate64());
    server_ = std::make_unique<ClassroomServer>(folder.Value(), code, limits_);
    // A port asked for is that port or a failure; the default one gives way
    // to any free port when another program holds it.
    Result<quint16> port =
        server_->Listen(address, options_.Port != 0 ? options_.Port : DefaultClassroomPort);
    // Any failure to listen leads here, not just a taken port. Port 0 tries 8765 and then whatever
    // the system gives; a Port of 9000 is tried once.
    if (!port.Ok() && options_.Port == 0)
        port = server_->Listen(address, 0);
    if (!port.Ok()) {
        window_->ShowFailure(QString::fromStdString(port.Error()));
        std::fprintf(stderr, "kurvano: classroom: %s\n", port.Error().c_str());
        server_.reset();
        return;
    }
    server_->SetOnHandIn([this](HandIn handIn) {
        return window_ && window_->AddHandIn(std::move(handIn), limits_.MaxWaitingHandIns);
    });
    connect(server_.get(), &ClassroomServer::FollowersChanged, window_,
            &ClassroomWindow::ShowFollowers);
    // Every address of the laptop only when --address asked for it, and
    // said; the link then names the laptop's address on the network.
    QHostAddress linkHost = address;
    if (address == QHostAddress::Any || address == QHostAddress::AnyIPv4 ||
        address == QHostAddress::AnyIPv6) {
        std::fprintf(stderr, "kurvano: classroom: listening on every address of this computer, "
                             "as --address asks\n");
        // A wildcard address is one to listen on, not one a phone can open.
        linkHost = DefaultLanAddress();
        if (linkHost.isNull())
            linkHost = QHostAddress(QHostAddress::LocalHost);
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(linkHost.toString());
    url.setPort(port.Value());
    url.setPath(QStringLiteral("/"));
    url.setQuery(QStringLiteral("class=") + QString::fromStdString(code));
    const QString link = url.toString(QUrl::FullyEncoded);
    window_->ShowLink(link, QString::fromStdString(code));
    std::fprintf(stderr, "kurvano: classroom: serving %s (the folder %s)\n", qUtf8Printable(link),
                 qUtf8Printable(folder.Value()));
    // sent_ may still hold the set of an earlier session. Left there, an unchanged set would look
    // already sent, and the new server would have nothing for those who join.
    sent_.clear();
    TeacherChanged();
}

void ClassroomShare::Stop() {
    if (server_) {
        server_.reset();
        std::fprintf(stderr, "kurvano: classroom: stopped\n");
    }
    if (window_) {
        // Closing emits finished, which is connected to Stop; cutting the connection first keeps
        // Stop from being entered again.
        window_->disconnect(this);
        window_->close();
    }
}

void ClassroomShare::TeacherChanged() {
    // Positions during a drag are not sent, so this has to be called again once the drag ends.
    if (!server_ || session_.Dragging())
        return;
    const VertexList vertices = session_.CurrentVertices();
    const std::string data =
        FollowData(vertices, ShownMethod(session_.Controls().Method) == MethodNeville ? 1 : 0);
    if (data == sent_)
        return;
    sent_ = data;
    server_->Publish(data);
}

} // namespace kurvano
