#pragma once
// The desktop shell: asks the desktop to open a text (a web address, an
// e-mail address, a file) with whatever it associates with it.

#include <QString>
#include <QStringList>

namespace kurvano {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Hands text over to be opened and returns at once; whether the desktop
    // manages to open it is not reported.
    virtual void Open(const QString& text) = 0;
};

// What the desktop's opener is given for text: the text itself, or
// "mailto:" + text for an e-mail address (an '@' and no URI scheme).
QString ShellOpenTarget(const QString& text);

// Opens through a desktop opener program (xdg-open by default), started
// detached with an argument vector: no command shell ever sees the text.
class OpenerShell final : public DesktopShell {
public:
    explicit OpenerShell(QString program = QStringLiteral("xdg-open"));
    void Open(const QString& text) override;

private:
    QString Program;
};

// The shell of this desktop.
DesktopShell& SystemDesktopShell();

} // namespace kurvano
