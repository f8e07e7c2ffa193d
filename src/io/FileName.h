#pragma once
// File names as the bytes the user gave. A name on Linux is any string of
// bytes; Qt reads them as UTF-8, where bytes that are not UTF-8 would turn
// into U+FFFD and a file could no longer be reached under its own name. Here
// each such byte is kept in the QString as a lone surrogate U+DC80 ... U+DCFF
// (no text holds those), and turned back into the same byte when the file is
// opened. A name that is UTF-8 reads and writes as Qt's own.

#include "base/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kurvano {

// The name of these bytes, every byte kept.
QString FileNameFromBytes(QByteArrayView bytes);

// The bytes of a name made by FileNameFromBytes (or any text): what the
// system is asked to open. Also the bytes in which a message that names a
// file is printed, so that the name reads as the user wrote it.
QByteArray FileNameBytes(const QString& name);

// A failure whose message is this text, the bytes of a file name in it kept,
// and back: the text of a failure's message, for the window and the
// command line.
Failure FailWith(const QString& message);
QString MessageText(const std::string& message);

// The command-line arguments after the program's name, every byte kept.
QStringList ArgumentsAfterTheName(int argc, char** argv);

} // namespace kurvano
