#pragma once
// The address of a web edition, for the links the window's Share makes: an
// http or https address with a host. The one Share uses comes from the
// command line (--web-address), else the user's settings, else the
// package's default.

#include <QString>

namespace kurvano {

bool IsWebAddress(const QString& text);

// The first of the three that is a web address; empty when none is.
QString KnownWebAddress(const QString& commandLine, const QString& setting,
                        const QString& packageDefault);

} // namespace kurvano
