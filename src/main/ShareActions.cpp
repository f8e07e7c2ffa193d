/*
 * Builds the share link from the session's current vertices and method and shows it in a modal
 * dialog. Share asks Link, which asks WebAddress, so address and set are read anew each time.
 */
#include "main/ShareActions.h"

#include "ProgramInfo.h"
#include "io/WebAddress.h"
#include "main/ShareDialog.h"
#include "session/PlotSession.h"
#include "session/ShareLink.h"
#include "widgets/Form.h"

#include <QSettings>

namespace kurvano {

namespace {

QSettings UserSettings() {
    return {QSettings::IniFormat, QSettings::UserScope, QString::fromUtf8(program_info::Name),
            QString::fromUtf8(program_info::Name)};
}

} // namespace

ShareActions::ShareActions(ActionHost& host, const PlotSession& session)
    : host_(host), session_(session) {
    host.HostWidget().AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] { Share(); });
}

QString ShareActions::SettingsFile() {
    return UserSettings().fileName();
}

QString ShareActions::WebAddress() const {
    // The three candidates are handed over together, and KnownWebAddress settles which one is
    // used.
    const QString setting = UserSettings().value(QStringLiteral("Share/WebAddress")).toString();
    return KnownWebAddress(commandLineAddress_, setting,
                           QString::fromUtf8(program_info::WebAddress));
}

QString ShareActions::Link() const {
    const QString address = WebAddress();
    // An empty link is a valid result: ShareDialog::ShowLink answers it with a note on how to name
    // an address.
    if (address.isEmpty())
        return {};
    const VertexList vertices = session_.CurrentVertices();
    return QString::fromStdString(
        ShareLink(address.toStdString(), vertices, session_.Controls().Method));
}

void ShareActions::Share() {
    // The link is taken before exec, so the open dialog keeps showing that one.
    ShareDialog dialog(&host_.HostWidget());
    dialog.ShowLink(Link(), SettingsFile());
    dialog.exec();
}

} // namespace kurvano
