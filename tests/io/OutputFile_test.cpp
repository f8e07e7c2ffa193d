// Writing an output file: a regular file is replaced as a whole, while a pipe
// or an open descriptor that stands at the path is written into, never replaced.
#include "io/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kurvano {
namespace {

TEST(OutputFile, ReplacesARegularFileWholeKeepingItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("picture.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer content");
    old.close();
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));

    EXPECT_EQ(WriteWholeFile(path, "new").Error(), "");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "new");
    // The user's own bits repeat the owner's: compare owner, group and others.
    const auto userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFileInfo(path).permissions() & ~userBits, permissions);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.png"});
}

TEST(OutputFile, WritesIntoAPipeWithoutReplacingIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile pipe(path);
        if (pipe.open(QIODevice::ReadOnly))
            received = pipe.readAll();
    });
    const QByteArray bytes(100000, 'k');
    EXPECT_EQ(WriteWholeFile(path, bytes).Error(), "");
    reader.join();
    EXPECT_EQ(received, bytes);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// As in "kurvano-render -o /dev/stdout >> log": the log is appended to, not
// replaced by a new file.
TEST(OutputFile, WritesThroughAnOwnDescriptorWithoutReplacingItsFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("log");
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(write(descriptor, "before ", 7), 7);
    struct stat before {};
    ASSERT_EQ(stat(name.constData(), &before), 0);

    EXPECT_EQ(WriteWholeFile(QStringLiteral("/dev/fd/%1").arg(descriptor), "after").Error(), "");
    close(descriptor);
    struct stat after {};
    ASSERT_EQ(stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "before after");
}

// A link to a file stays a link; the file it leads to is replaced.
TEST(OutputFile, WritesTheFileASymbolicLinkLeadsTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("target.png");
    const QString link = dir.filePath("link.png");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(WriteWholeFile(link, "new").Error(), "");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A new file gets what the umask leaves of rw-rw-rw-, as any program's.
TEST(OutputFile, ANewFileHasThePermissionsTheUmaskLeaves) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("new.png");
    const mode_t saved = umask(0027);
    const Status written = WriteWholeFile(path, "new");
    umask(saved);
    EXPECT_TRUE(written.Ok()) << written.Error();
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(OutputFile, RefusesAFolderAndAnEmptyName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(WriteWholeFile(dir.path(), "x").Error(), "is a folder");
    EXPECT_EQ(WriteWholeFile(QString(), "x").Error(), "empty file name");
}

} // namespace
} // namespace kurvano
