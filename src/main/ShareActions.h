#pragma once
// Share in the main window: Ctrl+L opens the Share dialog with the link of
// the set on screen on the web edition, whose address comes from
// --web-address, else the settings file (WebAddress under [Share]), else
// the package's default. The link is written by the core (ShareLink), as the
// page writes its own.

#include "main/ActionHost.h"

#include <QObject>
#include <QString>

namespace kurvano {

class PlotSession;

class ShareActions : public QObject {
    Q_OBJECT

public:
    // Adds the key to the host's window.
    ShareActions(ActionHost& host, const PlotSession& session);

    void SetCommandLineAddress(const QString& address) { commandLineAddress_ = address; }
    // The web edition's address Share uses; empty when none is known.
    QString WebAddress() const;
    // The link of the set and method on screen; empty without an address.
    QString Link() const;
    // The user's settings file, where an address may be kept.
    static QString SettingsFile();

    void Share();

private:
    ActionHost& host_;
    const PlotSession& session_;
    QString commandLineAddress_;
};

} // namespace kurvano
