#pragma once
// Where the classroom is served from: the page's folder and the address.

#include "base/Result.h"

#include <QHostAddress>
#include <QString>

namespace kurvano {

// The page's folder: the one chosen (--web-folder), else the package's
// (/usr/share/kurvano/web, found beside the program as ../share/kurvano/web),
// else the web build of the source tree the program was built from. A folder
// without index.html is none; the failure names the folders looked at.
Result<QString> FindWebFolder(const QString& chosen, const QString& programFolder);

// The address the phones of the room reach the laptop at: its first IPv4
// address on a private network (10/8, 172.16/12, 192.168/16) of an interface
// that is up, else any other non-loopback IPv4 address; none when the laptop
// has no network but loopback.
QHostAddress DefaultLanAddress();

} // namespace kurvano
