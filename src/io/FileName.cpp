/*
 * Walks a byte string from the front, decoding each well-formed UTF-8 sequence and mapping any
 * other byte b to the single unit 0xDC00 + b. The way back cuts the text at such units, encodes
 * the runs between them and writes each unit as one byte. Messages and arguments pass through the
 * same conversions.
 */
#include "io/FileName.h"

namespace kurvano {

namespace {

constexpr char16_t EscapedByteBase = 0xDC00;

bool IsEscapedByte(QChar c) {
    return c.unicode() >= EscapedByteBase + 0x80 && c.unicode() <= EscapedByteBase + 0xFF;
}

// Length of the well-formed UTF-8 sequence at the start of bytes, or 0.
qsizetype Utf8Length(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const auto follows = [&](qsizetype i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < bytes.size() && byte(i) >= low && byte(i) <= high;
    };
    // Reads the first byte unchecked, so bytes must not be empty; the loop in FileNameFromBytes
    // sees to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be an overlong form, after ED one above 9F a
        // surrogate. ED B3 A9 therefore gives 0 and becomes three escapes instead of being read as
        // U+DCE9.
        const bool ok =
            follows(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) && follows(2);
        return ok ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool ok = follows(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) &&
                        follows(2) && follows(3);
        return ok ? 4 : 0;
    }
    return 0;
}

} // namespace

QString FileNameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = Utf8Length(bytes.sliced(i));
        if (length == 0) {
            name += QChar(
                static_cast<char16_t>(EscapedByteBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(i, length));
        i += length;
    }
    return name;
}

QByteArray FileNameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0; // of the text not yet encoded
    // The extra turn at i == name.size() encodes the text after the last escape: a, U+DCE9, b
    // gives the bytes 61 E9 62.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !IsEscapedByte(name[i]))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        if (i < name.size())
            bytes += static_cast<char>(name[i].unicode() - EscapedByteBase);
        start = i + 1;
    }
    return bytes;
}

Failure FailWith(const QString& message) {
    return Fail(FileNameBytes(message).toStdString());
}

QString MessageText(const std::string& message) {
    return FileNameFromBytes(
        QByteArrayView(message.data(), static_cast<qsizetype>(message.size())));
}

QStringList ArgumentsAfterTheName(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << FileNameFromBytes(QByteArrayView(argv[i]));
    return arguments;
}

} // namespace kurvano
