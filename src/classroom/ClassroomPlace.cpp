/*
 * Finds what the classroom needs before it can be served: a folder that holds the page and an
 * address to listen on. Both searches go through candidates in order of preference, and neither
 * changes anything.
 */
#include "classroom/ClassroomPlace.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QStringList>

namespace kurvano {

Result<QString> FindWebFolder(const QString& chosen, const QString& programFolder) {
    QStringList candidates;
    if (!chosen.isEmpty()) {
        // A chosen folder is the sole candidate: if it holds no page, the search fails instead of
        // quietly serving another one.
        candidates << chosen;
    } else {
        candidates << QDir(programFolder).filePath(QStringLiteral("../share/kurvano/web"))
                   << QStringLiteral("/usr/share/kurvano/web")
                   << QStringLiteral(KURVANO_SOURCE_WEB_BUILD);
    }
    for (const QString& folder : candidates) {
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    return Fail("no web edition to serve in " +
                candidates.join(QStringLiteral(", ")).toStdString());
}

namespace {

bool PrivateUse(const QHostAddress& address) {
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

} // namespace

QHostAddress DefaultLanAddress() {
    QHostAddress other;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback())
                continue;
            if (PrivateUse(address))
                return address;
            // Only the first other address is kept, and the search goes on, because a private
            // address on a later interface still wins.
            if (other.isNull())
                other = address;
        }
    }
    return other;
}

} // namespace kurvano
