/*
 * Turns a text into an address and hands it to Qt's desktop services. ShellOpenUrl builds on
 * ShellOpenTarget, and both let a leading URI scheme decide that the text stays as it is.
 */
#include "system/DesktopShell.h"

#include <QDesktopServices>

namespace kurvano {

namespace {

// scheme ":" as in RFC 3986: a letter, then letters, digits, '+', '-', '.'.
bool HasUriScheme(const QString& text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // No colon gives -1 and a leading colon gives 0; neither leaves a scheme name.
    if (colon <= 0)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                            (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool mark = c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!(letter || (i > 0 && (digit || mark))))
            return false;
    }
    return true;
}

} // namespace

QString ShellOpenTarget(const QString& text) {
    // The scheme test keeps "mailto:a@b" from getting a second prefix, while "a@b:1" gets one,
    // since '@' cannot be part of a scheme.
    if (text.contains(QLatin1Char('@')) && !HasUriScheme(text))
        return QStringLiteral("mailto:") + text;
    return text;
}

QUrl ShellOpenUrl(const QString& text) {
    const QString target = ShellOpenTarget(text);
    // fromLocalFile keeps '#' and '?' as part of the file name; parsed as an address they would
    // start a fragment or a query.
    if (!HasUriScheme(target) && target.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(target);
    return QUrl(target);
}

bool DesktopServicesShell::Open(const QString& text) {
    const QUrl url = ShellOpenUrl(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

DesktopShell& SystemDesktopShell() {
    static DesktopServicesShell shell;
    return shell;
}

} // namespace kurvano
