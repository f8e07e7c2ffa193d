/*
 * Reads a file into memory with plain system calls, in pieces of at most 16384 bytes, until the
 * limit or the end of the file is reached.
 */
#include "io/InputFile.h"

#include "io/FileName.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kurvano {

Result<QByteArray> ReadFileStart(const QString& path, qint64 maxBytes) {
    const QByteArray name = FileNameBytes(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Fail(std::strerror(errno));
    QByteArray bytes;
    while (bytes.size() < maxBytes) {
        char buffer[16384];
        // The last piece is cut to what remains: for maxBytes 20000, a full first read leaves a
        // request for 3616.
        const auto wanted = static_cast<std::size_t>(
            std::min<qint64>(maxBytes - bytes.size(), static_cast<qint64>(sizeof buffer)));
        const ssize_t count = ::read(descriptor, buffer, wanted);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // close() may change errno, so the reason is saved first.
            const int error = errno;
            ::close(descriptor);
            return Fail(std::strerror(error));
        }
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    ::close(descriptor);
    return bytes;
}

} // namespace kurvano
