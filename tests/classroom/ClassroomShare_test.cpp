// "Share with the class" in-process, with a real plot session and a real
// server on loopback: a follower reads the set as it is and then each
// finished change the session makes; a hand-in appears in the window and
// opens on the session as one undo step; Stop closes the window and the
// server.

#include "classroom/ClassroomServer.h"
#include "classroom/ClassroomShare.h"
#include "classroom/FollowEvent.h"
#include "render/PixelPicture.h"
#include "render/ReadoutLabel.h"
#include "session/PlotSession.h"

#include <QFile>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

class NoonClock final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override { return {12, 0, 0, 0}; }
};

// What a client reads on a connection until it holds the text wanted.
bool ReadUntil(QTcpSocket& socket, QByteArray& read, const QByteArray& wanted) {
    return QTest::qWaitFor(
        [&] {
            read += socket.readAll();
            return read.contains(wanted);
        },
        10000);
}

class ShareTest : public ::testing::Test {
protected:
    ShareTest() {
        QFile page(folder.filePath("index.html"));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<!doctype html><title>page</title>\n");
        session.Start({{50, 100}, {133, 200}, {312, 150}});
    }

    QUrl Link() const { return QUrl(share.Window()->Link()); }

    QTemporaryDir folder;
    EngineState engine;
    PixelPicture picture;
    NoReadout readout;
    NoonClock clock;
    PlotSession session{engine, picture, readout, clock};
    ClassroomShare share{session, nullptr,
                         ClassroomOptions{QHostAddress(QHostAddress::LocalHost), 0, folder.path()}};
};

TEST_F(ShareTest, AFollowerReadsTheSetAndEachFinishedChange) {
    share.Start();
    ASSERT_TRUE(share.Serving());
    const QUrl link = Link();
    ASSERT_EQ(link.host(), QStringLiteral("127.0.0.1"));
    QTcpSocket follower;
    follower.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(link.port()));
    ASSERT_TRUE(follower.waitForConnected(5000));
    follower.write("GET /classroom/events?" + link.query().toUtf8().replace("class=", "code=") +
                   " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray read;
    ASSERT_TRUE(ReadUntil(follower, read, "data: v=50,100;133,200;312,150&m=lagrange\n"))
        << read.data();

    session.ReplaceVertices(ChangeKind::PasteVertices, {{60, 110}, {200, 100}});
    share.TeacherChanged();
    ASSERT_TRUE(ReadUntil(follower, read, "data: v=60,110;200,100&m=lagrange\n")) << read.data();
    // A change that leaves the set as it was sends nothing more.
    const qsizetype before = read.size();
    share.TeacherChanged();
    session.SelectMethod(MethodNeville);
    share.TeacherChanged();
    ASSERT_TRUE(ReadUntil(follower, read, "data: v=60,110;200,100&m=neville\n")) << read.data();
    EXPECT_EQ(read.mid(before).count("event: set"), 1);
}

TEST_F(ShareTest, AHandInOpensOnTheSessionAsOneUndoStep) {
    share.Start();
    const QUrl link = Link();
    QTcpSocket phone;
    phone.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(link.port()));
    ASSERT_TRUE(phone.waitForConnected(5000));
    const QByteArray body = "Ann\n70,120\n250,60\n";
    phone.write("POST /classroom/hand-in?" + link.query().toUtf8().replace("class=", "code=") +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray read;
    ASSERT_TRUE(ReadUntil(phone, read, "handed in")) << read.data();
    EXPECT_TRUE(read.startsWith("HTTP/1.1 202"));
    ASSERT_EQ(share.Window()->HandInsWaiting(), 1);

    QPushButton* open = nullptr;
    for (QPushButton* button : share.Window()->findChildren<QPushButton*>()) {
        if (button->accessibleName() == QStringLiteral("Open the set of Ann"))
            open = button;
    }
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(session.CurrentVertices(), (VertexList{{70, 120}, {250, 60}}));
    EXPECT_TRUE(session.HasUnsavedWork());
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.CurrentVertices(), (VertexList{{50, 100}, {133, 200}, {312, 150}}));
}

TEST_F(ShareTest, StopClosesTheWindowAndTheServer) {
    share.Start();
    const quint16 port = static_cast<quint16>(Link().port());
    share.Stop();
    EXPECT_FALSE(share.Serving());
    // The window closes and goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(share.Window(), nullptr);
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(late.waitForConnected(2000));
}

} // namespace
} // namespace kurvano
