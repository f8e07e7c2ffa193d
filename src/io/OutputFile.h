#pragma once
// Writing a program's output: a file is written as a whole or not at all, and
// a failure is reported, never taken for success.

#include "base/Result.h"

#include <QByteArray>
#include <QString>

namespace kurvano {

// Writes bytes to the file at path. A new or regular file is written to a
// temporary file beside it and renamed into place once everything is on the
// disk, so that a failure (a full disk, a read-only folder) leaves no partial
// file and an existing one untouched. An existing target that is not a
// regular file (a device such as /dev/full, a pipe) is written directly and is
// never replaced, and so is one of the program's own open descriptors named as
// /dev/stdout, /dev/stderr or /dev/fd/N. Fails with the system's reason.
Status WriteWholeFile(const QString& path, const QByteArray& bytes);

// Writes bytes to standard output. Fails with the system's reason.
Status WriteStandardOutput(const QByteArray& bytes);

} // namespace kurvano
