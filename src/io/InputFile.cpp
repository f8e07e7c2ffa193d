#include "io/InputFile.h"

#include "io/FileName.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvano {

namespace {

// Why a file of this kind is not read, or none for a regular file.
std::optional<std::string> NotRegular(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return "a folder, not a vertex file";
    if (S_ISFIFO(mode))
        return "a pipe, not a vertex file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a vertex file";
    if (S_ISSOCK(mode))
        return "a socket, not a vertex file";
    return "not a regular file";
}

Failure SystemReason(int error) {
    return Fail(std::strerror(error));
}

} // namespace

Result<QByteArray> ReadFileStart(const QString& path, qint64 maxBytes) {
    const QByteArray name = FileNameBytes(path);
    // Looked at before it is opened: opening a device can already act (a
    // terminal, a tape that rewinds). A name that cannot be looked at is
    // left to open, which tells why.
    struct stat info {};
    if (::stat(name.constData(), &info) == 0) {
        if (std::optional<std::string> why = NotRegular(info.st_mode))
            return Fail(std::move(*why));
    }
    // Without O_NONBLOCK, opening a pipe waits for a writer; the name may
    // have come to mean another file since it was looked at.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return SystemReason(errno);
    const auto failed = [descriptor](int error) {
        ::close(descriptor);
        return SystemReason(error);
    };
    if (::fstat(descriptor, &info) != 0)
        return failed(errno);
    if (std::optional<std::string> why = NotRegular(info.st_mode)) {
        ::close(descriptor);
        return Fail(std::move(*why));
    }
    // A regular file is read as any other: reads of it do not wait anyway.
    if (const int flags = ::fcntl(descriptor, F_GETFL);
        flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0)
        return failed(errno);

    QByteArray bytes;
    while (bytes.size() < maxBytes) {
        char buffer[16384];
        const auto wanted = static_cast<std::size_t>(
            std::min<qint64>(maxBytes - bytes.size(), static_cast<qint64>(sizeof buffer)));
        const ssize_t count = ::read(descriptor, buffer, wanted);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return failed(errno);
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    ::close(descriptor);
    return bytes;
}

} // namespace kurvano
