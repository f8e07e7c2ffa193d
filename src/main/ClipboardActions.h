#pragma once
// The clipboard in the main window: Ctrl+C copies the plot picture as it is
// shown, together with text: the vertex list in the vertex file form and the
// exact formula of the curve as comment lines, so that the text reads back
// as a vertex list. Ctrl+V pastes a vertex list from the clipboard's text as
// one change; text that breaks a rule of the vertex set changes nothing and
// a message box names the line and the rule.

#include "main/ActionHost.h"

#include <QObject>
#include <QString>

namespace kurvano {

class VertexSetEditor;

class ClipboardActions : public QObject {
    Q_OBJECT

public:
    // Adds the keys to the host's window.
    ClipboardActions(ActionHost& host, VertexSetEditor& editor);

    void Copy();
    void Paste();

    // The text that Copy puts on the clipboard.
    QString CopiedText() const;

private:
    ActionHost& host_;
    VertexSetEditor& editor_;
};

} // namespace kurvano
