#include "io/VertexFile.h"
#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kurvano {
namespace {

const std::vector<Vertex> Parabola = {{100, 200}, {200, 100}, {300, 200}};
const QByteArray OldText = "# kept\n50,60\n";

// A file that cannot be opened gives a marker that differs from OldText, so it fails a comparison
// instead of passing for an empty file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT leaves only this helper, not the calling test, though the failure is still
// recorded. The file is closed on return, so the bytes are on disk before the next step.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The names in the folder, so that a test sees a temporary file left behind.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TEST(VertexFile, WrittenFileReadsBackAndReplacesTheOldOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("set.kurvano");
    Put(path, OldText);

    EXPECT_EQ(WriteVertexFile(path, Parabola).Error(), "");
    const VertexTextReading reading = ReadVertexFile(path);
    ASSERT_TRUE(reading.Ok()) << reading.Error();
    EXPECT_EQ(reading.Value(), Parabola);
    EXPECT_EQ(Entries(dir.path()), QStringList{"set.kurvano"});
}

// Whether writing the vertex file fails. Root writes in any folder, so then
// the write runs in a child process as the unprivileged user nobody.
bool WriteFails(const QString& path) {
    if (geteuid() != 0)
        return !WriteVertexFile(path, Parabola).Ok();
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because a process that has given up root may no longer
        // change it.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        // The result travels back as the exit status: 0 written, 1 refused, 3 still root. _exit
        // ends the child without running the exit handlers and buffers it copied from the test
        // process.
        _exit(WriteVertexFile(path, Parabola).Ok() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(VertexFile, FailedWriteInAReadOnlyFolderKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("set.kurvano");
    Put(path, OldText);
    // Only the folder stops the write: the file itself is open to everyone.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::WriteOther));
    // Read and execute stay, so the folder can still be listed and its file opened; without write,
    // no entry can be added, renamed or removed.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));

    EXPECT_TRUE(WriteFails(path));
    EXPECT_EQ(Contents(path), OldText);
    EXPECT_EQ(Entries(dir.path()), QStringList{"set.kurvano"});
    // The folder must be writable again before QTemporaryDir goes out of scope and deletes what is
    // in it.
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
}

// A write cut short, as on a full disk: a file-size limit binds root as well.
TEST(VertexFile, WriteCutShortKeepsTheOldFileAndLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("set.kurvano");
    Put(path, OldText);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ kills the process that writes past the limit; ignored, it lets the write
    // return an error. It therefore has to be set before the limit.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Parabola needs at least 23 bytes as text, three points of 7 characters and two line ends, so
    // 16 stops it midway. Only the soft limit drops, which may be raised again later.
    tight.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const Status written = WriteVertexFile(path, Parabola);
    // The limit goes before the handler comes back, and both before the expectations, whose own
    // output could otherwise hit the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.Error(), "");
    EXPECT_EQ(Contents(path), OldText);
    EXPECT_EQ(Entries(dir.path()), QStringList{"set.kurvano"});
}

TEST(VertexFile, UnreadableOrBadFilesAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(ReadVertexFile(dir.filePath("missing.kurvano")).Ok());
    EXPECT_EQ(ReadVertexFile(dir.path()).Error(), "a folder, not a vertex file");

    const QString bad = dir.filePath("bad.kurvano");
    // The points lie 104 - 100 = 4 pixels apart in x; the message names the later line first.
    Put(bad, "100,50\n104,60\n");
    const VertexTextReading reading = ReadVertexFile(bad);
    EXPECT_EQ(reading.Error(), "line 2: 104,60 is within 8 pixels in x of 100,50 on line 1");
    EXPECT_FALSE(reading.Ok());

    const QString large = dir.filePath("large.kurvano");
    // One valid point and blank lines, 7 + 1048576 bytes, so that size is the only ground for
    // refusal.
    Put(large, QByteArray("100,50\n") + QByteArray(1 << 20, '\n'));
    EXPECT_EQ(ReadVertexFile(large).Error(), "larger than 64 KiB");
}

// Anything but a regular file is refused before it is read: a pipe would
// keep the read waiting for a writer, /dev/zero would never end.
TEST(VertexFile, FilesThatAreNotRegularFilesAreRefusedBeforeTheyAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath("pipe.kurvano");
    const testing::NamedPipe made(pipe);
    ASSERT_TRUE(made.Made());

    // A pipe that holds a vertex list and has a writer still there.
    const QString fed = dir.filePath("fed.kurvano");
    testing::NamedPipe fedPipe(fed);
    ASSERT_TRUE(fedPipe.Made());
    ASSERT_TRUE(fedPipe.Feed("100,50\n"));

    const QString socketPath = dir.filePath("socket.kurvano");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = socketPath.toLocal8Bit();
    ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), std::size_t(socketName.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const QString linkToPipe = dir.filePath("link.kurvano");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));

    struct Case {
        QString path;
        const char* message;
    };
    std::vector<Case> cases = {
        {pipe, "a pipe, not a vertex file"},          {fed, "a pipe, not a vertex file"},
        {linkToPipe, "a pipe, not a vertex file"},    {"/dev/zero", "a device, not a vertex file"},
        {"/dev/null", "a device, not a vertex file"}, {socketPath, "a socket, not a vertex file"},
        {dir.path(), "a folder, not a vertex file"},
    };
    // A terminal would wait for a line to be typed. Without one of its own
    // the test cannot open /dev/tty either, yet the device is still there to
    // be looked at: it is refused for what it is.
    if (const int tty = ::open("/dev/tty", O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); tty >= 0)
        ::close(tty);
    else if (QFileInfo::exists("/dev/tty"))
        cases.push_back({"/dev/tty", "a device, not a vertex file"});
    for (const Case& c : cases) {
        const VertexTextReading reading = ReadVertexFile(c.path);
        EXPECT_FALSE(reading.Ok()) << c.path.toStdString();
        EXPECT_EQ(reading.Error(), c.message) << c.path.toStdString();
    }
    EXPECT_EQ(fedPipe.Unread(), "100,50\n") << "nothing was read from the pipe";
    ::close(listener);

    // A link to a regular file is read as that file.
    const QString file = dir.filePath("set.kurvano");
    Put(file, "100,50\n");
    const QString linkToFile = dir.filePath("to-set.kurvano");
    ASSERT_TRUE(QFile::link(file, linkToFile));
    const VertexTextReading reading = ReadVertexFile(linkToFile);
    ASSERT_TRUE(reading.Ok()) << reading.Error();
    EXPECT_EQ(reading.Value(), (std::vector<Vertex>{{100, 50}}));
}

} // namespace
} // namespace kurvano
