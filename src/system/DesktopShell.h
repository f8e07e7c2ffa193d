#pragma once
// The desktop shell: asks the desktop to open a text (a web address, an
// e-mail address, a file) with whatever it associates with it.

#include <QString>
#include <QUrl>

namespace kurvano {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Hands text over to be opened and returns at once, without waiting for
    // what opens it; false when the desktop has nothing that could open it
    // (no program for its kind of address, or an address it cannot parse).
    virtual bool Open(const QString& text) = 0;
};

// What the desktop's opener is given for text: the text itself, or
// "mailto:" + text for an e-mail address (an '@' and no URI scheme).
QString ShellOpenTarget(const QString& text);

// The address the desktop is asked to open for text: ShellOpenTarget as an
// address, an absolute path as a file address.
QUrl ShellOpenUrl(const QString& text);

// Opens through Qt's desktop services, which hand the address to the
// desktop's opener (or, inside a sandbox, to its portal) as one argument:
// no command shell ever sees the text.
class DesktopServicesShell final : public DesktopShell {
public:
    bool Open(const QString& text) override;
};

// The shell of this desktop.
DesktopShell& SystemDesktopShell();

} // namespace kurvano
