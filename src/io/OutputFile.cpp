#include "io/OutputFile.h"

#include "io/FileName.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvano {

namespace {

Failure SystemReason(int error) {
    return Fail(std::strerror(error));
}

// A write that stops short (a full disk takes what fits) is tried again for
// the rest, which then reports why it failed.
Status WriteAll(int descriptor, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written,
                                      static_cast<std::size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return SystemReason(errno);
        if (count == 0)
            return SystemReason(ENOSPC);
        written += count;
    }
    return {};
}

// The names by which a program reaches its own open descriptors: /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N.
std::optional<int> OwnDescriptorNamed(const QString& path) {
    if (path == QLatin1String("/dev/stdout"))
        return 1;
    if (path == QLatin1String("/dev/stderr"))
        return 2;
    for (const char* folder : {"/dev/fd/", "/proc/self/fd/"}) {
        const QLatin1String prefix(folder);
        if (!path.startsWith(prefix))
            continue;
        bool number = false;
        const int descriptor = path.mid(prefix.size()).toInt(&number);
        if (number && descriptor >= 0)
            return descriptor;
    }
    return std::nullopt;
}

// Writes in place, into what stands at the name (a device, a pipe).
Status WriteInPlace(const QByteArray& name, const QByteArray& bytes) {
    const int descriptor = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0)
        return SystemReason(errno);
    Status written = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 && written.Ok())
        written = SystemReason(errno);
    return written;
}

// The file a name leads to: a symbolic link to a file is followed, so that
// the link stays and its file is replaced.
QByteArray FinalName(const QByteArray& name) {
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return name;
    char resolved[PATH_MAX];
    if (::realpath(name.constData(), resolved) == nullptr)
        return name;
    return QByteArray(resolved);
}

// The permissions of a new file: those of the file it replaces, or what the
// process's umask leaves of rw-rw-rw-.
mode_t NewFileMode(const QByteArray& name) {
    struct stat old {};
    if (::stat(name.constData(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes a temporary file beside the target, puts it on the disk and renames
// it into place; on any failure the temporary file goes and the target stays.
Status ReplaceWhole(const QByteArray& target, const QByteArray& bytes) {
    const QByteArray name = FinalName(target);
    QByteArray temporary = name + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return SystemReason(errno);
    Status written;
    if (::fchmod(descriptor, NewFileMode(name)) != 0)
        written = SystemReason(errno);
    if (written.Ok())
        written = WriteAll(descriptor, bytes);
    if (written.Ok() && ::fsync(descriptor) != 0)
        written = SystemReason(errno);
    if (::close(descriptor) != 0 && written.Ok())
        written = SystemReason(errno);
    if (written.Ok() && ::rename(temporary.constData(), name.constData()) != 0)
        written = SystemReason(errno);
    if (!written.Ok())
        ::unlink(temporary.constData());
    return written;
}

Status WriteDescriptor(int descriptor, const QByteArray& bytes) {
    if (::fcntl(descriptor, F_GETFD) < 0)
        return SystemReason(errno);
    return WriteAll(descriptor, bytes);
}

} // namespace

Status WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return Fail("empty file name");
    // Written through the descriptor, as the shell's redirection set it up:
    // when it leads to a regular file (opened for appending, say), that file
    // is neither replaced nor truncated.
    if (const auto descriptor = OwnDescriptorNamed(path))
        return WriteDescriptor(*descriptor, bytes);
    const QByteArray name = FileNameBytes(path);
    struct stat target {};
    if (::stat(name.constData(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            return Fail("is a folder");
        // Renaming a temporary file over a device or a pipe would replace it
        // with a regular file (root may do that in /dev), so it is written in
        // place.
        if (!S_ISREG(target.st_mode))
            return WriteInPlace(name, bytes);
    }
    return ReplaceWhole(name, bytes);
}

Status WriteStandardOutput(const QByteArray& bytes) {
    // Whatever went through stdio before comes first.
    if (std::fflush(stdout) != 0)
        return Fail("cannot flush standard output");
    return WriteDescriptor(fileno(stdout), bytes);
}

} // namespace kurvano
