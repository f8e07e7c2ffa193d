/*
 * Accepts strictly parsed http and https addresses that name a host, and picks the first such from
 * three candidates.
 */
#include "io/WebAddress.h"

#include <QUrl>

namespace kurvano {

bool IsWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString KnownWebAddress(const QString& commandLine, const QString& setting,
                        const QString& packageDefault) {
    // An unusable candidate is skipped silently, so a mistyped option falls back to the setting.
    for (const QString* address : {&commandLine, &setting, &packageDefault})
        if (IsWebAddress(*address))
            return *address;
    return {};
}

} // namespace kurvano
