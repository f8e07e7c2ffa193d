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

    EXPECT_EQ(WriteWholeFile(path, "new"), std::nullopt);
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
    EXPECT_EQ(WriteWholeFile(path, bytes), std::nullopt);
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

    EXPECT_EQ(WriteWholeFile(QStringLiteral("/dev/fd/%1").arg(descriptor), "after"), std::nullopt);
    close(descriptor);
    struct stat after {};
    ASSERT_EQ(stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "before after");
}

TEST(OutputFile, RefusesAFolderAndAnEmptyName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(WriteWholeFile(dir.path(), "x"), QStringLiteral("is a folder"));
    EXPECT_EQ(WriteWholeFile(QString(), "x"), QStringLiteral("empty file name"));
}

} // namespace
} // namespace kurvano
