#pragma once
// The edit keys in the window's text fields act on what the user changed
// last. Undo and redo edit a field's text while it holds typing of its own
// since it took the focus, and otherwise undo and redo changes of the vertex
// set; paste puts a plain number into the field and pastes anything else as
// vertices. Ctrl+Y redoes, as the redo keys do.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QKeyEvent;
class QLineEdit;

namespace kurvano {

// What the keys do to the vertex set.
struct VertexSetEditCommands {
    std::function<void()> Undo;
    std::function<void()> Redo;
    std::function<void()> Paste;
};

class FieldEditKeys : public QObject {
    Q_OBJECT

public:
    FieldEditKeys(std::initializer_list<QLineEdit*> fields, VertexSetEditCommands commands,
                  QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class EditKey { None, Undo, Redo, Paste };
    static EditKey EditKeyOf(const QKeyEvent& event);

    // A field's own editing since it took the focus.
    struct FieldEdits {
        QString TextAtFocus;
        bool Typed = false; // its text differs by typing from TextAtFocus
        int Undone = 0;     // own undo steps that redo can take again
    };
    void Edit(QLineEdit& field, FieldEdits& edits, EditKey key);

    VertexSetEditCommands commands_;
    QHash<QObject*, FieldEdits> edits_;
};

// The redo keys of the platform, with Ctrl+Y among them.
QList<QKeySequence> RedoKeys();

} // namespace kurvano
