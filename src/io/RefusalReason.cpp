#include "io/RefusalReason.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace kurvano {

namespace {

// Must equal the literal spelled out in each QT_TRANSLATE_NOOP: the translation tools collect
// texts under that literal, while Tr looks them up under this one.
constexpr const char* Context = "kurvano::RefusalReason";

// The reasons without anything of their own in them.
constexpr std::array Phrases{
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "X and Y take no sign"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "X and Y must be whole numbers in the digits 0-9"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a number beyond 32 bits"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "expected two whole numbers such as 50,100"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a carriage return without a line feed"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a control character"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "bytes that are not UTF-8"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "larger than 64 KiB"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "no vertex: a vertex set holds 1 ... 10 vertices"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "more than 10 vertices"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "outside the field 10 ... 400 x 10 ... 280"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "within 8 pixels in x of another vertex"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a folder, not a vertex file"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a pipe, not a vertex file"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a device, not a vertex file"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "a socket, not a vertex file"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "not a regular file"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "is a folder"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "empty file name"),
    QT_TRANSLATE_NOOP("kurvano::RefusalReason", "cannot flush standard output"),
};

// With n at -1 no plural is chosen; a count of zero or more selects the plural form and fills %n.
QString Tr(const char* text, int n = -1) {
    return QCoreApplication::translate(Context, text, nullptr, n);
}

// The search may start anywhere in the text, so the patterns bring their own ^ and $ to cover it
// whole.
QRegularExpressionMatch Match(const char* pattern, const QString& text) {
    return QRegularExpression(QString::fromLatin1(pattern)).match(text);
}

// The reason in the user's language, or none when it is of no known form
// (a known head such as "line 4: " before an unknown reason included).
std::optional<QString> Translated(const QString& text) {
    // The English text is both the form compared and the lookup key, so a reason reworded where it
    // is made no longer matches until its entry here changes too.
    for (const char* phrase : Phrases) {
        if (text == QLatin1String(phrase))
            return Tr(phrase);
    }
    if (auto m = Match(R"(^line (\d+): (.*)$)", text); m.hasMatch()) {
        // The rest is translated before the head, so an unknown rest leaves the whole sentence
        // English instead of mixing languages.
        if (const auto why = Translated(m.captured(2)))
            return Tr(QT_TRANSLATE_NOOP("kurvano::RefusalReason", "line %1: %2"))
                .arg(m.captured(1), *why);
        return std::nullopt;
    }
    if (auto m = Match(R"(^longer than (\d+) bytes$)", text); m.hasMatch())
        return Tr(QT_TRANSLATE_N_NOOP("kurvano::RefusalReason", "longer than %n bytes"),
                  m.captured(1).toInt());
    if (auto m = Match(R"(^(\d+,\d+) is within 8 pixels in x of (\d+,\d+) on line (\d+)$)", text);
        m.hasMatch())
        return Tr(QT_TRANSLATE_NOOP("kurvano::RefusalReason",
                                    "%1 is within 8 pixels in x of %2 on line %3"))
            .arg(m.captured(1), m.captured(2), m.captured(3));
    // A vertex or a quoted line, then why; the quote runs to the last "': ",
    // since no reason holds one.
    if (auto m = Match(R"(^(\d+,\d+|'.*'): (.*)$)", text); m.hasMatch()) {
        if (const auto why = Translated(m.captured(2)))
            return m.captured(1) + QStringLiteral(": ") + *why;
    }
    return std::nullopt;
}

} // namespace

QString RefusalReason(std::string_view english) {
    // A string_view need not end in a zero byte, so its size goes along.
    const QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    return Translated(text).value_or(text);
}

} // namespace kurvano
