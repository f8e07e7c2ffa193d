/*
 * Decides, for undo, redo and paste pressed in a text field, whether the field or the vertex set
 * is changed. An event filter on each field sees the key before the field does, classifies it with
 * EditKeyOf and lets Edit choose, using a record kept for each field. Focus starts that record
 * anew and typing updates it.
 */
#include "main/FieldEditKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>

namespace kurvano {

namespace {

const QKeySequence CtrlY(Qt::CTRL | Qt::Key_Y);

// A whole number, as a field's text holds it.
bool IsPlainNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    return number.match(text).hasMatch();
}

} // namespace

QList<QKeySequence> RedoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Added only where the platform's own list lacks it, so that it is not bound twice.
    if (!keys.contains(CtrlY))
        keys << CtrlY;
    return keys;
}

// The commands must all be set, as calling an empty std::function throws.
FieldEditKeys::FieldEditKeys(std::initializer_list<QLineEdit*> fields,
                             VertexSetEditCommands commands, QObject* parent)
    : QObject(parent), commands_(std::move(commands)) {
    for (QLineEdit* field : fields) {
        edits_.insert(field, {field->text(), false, 0});
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            FieldEdits& edits = edits_[field];
            edits.Typed = true;
            edits.Undone = 0;
        });
    }
}

FieldEditKeys::EditKey FieldEditKeys::EditKeyOf(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Undo))
        return EditKey::Undo;
    const QKeySequence pressed(event.keyCombination());
    if (event.matches(QKeySequence::Redo) || pressed == CtrlY)
        return EditKey::Redo;
    if (event.matches(QKeySequence::Paste))
        return EditKey::Paste;
    return EditKey::None;
}

// The field claims its edit keys as a shortcut override, which keeps the
// window's own undo, redo and paste keys off them, and then decides here what
// they act on.
bool FieldEditKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto found = edits_.find(watched);
    if (found == edits_.end())
        return false;
    auto* field = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        *found = {field->text(), false, 0};
        return false;
    case QEvent::ShortcutOverride:
        if (EditKeyOf(static_cast<QKeyEvent&>(*event)) == EditKey::None)
            return false;
        // Once accepted, the key comes to the field as a KeyPress, handled below; nothing is
        // edited yet.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const EditKey key = EditKeyOf(static_cast<QKeyEvent&>(*event));
        if (key == EditKey::None)
            return false;
        Edit(*field, *found, key);
        // True keeps the field from acting on the key a second time.
        return true;
    }
    default:
        return false;
    }
}

void FieldEditKeys::Edit(QLineEdit& field, FieldEdits& edits, EditKey key) {
    switch (key) {
    case EditKey::Undo:
        if (edits.Typed && field.isUndoAvailable()) {
            field.undo();
            ++edits.Undone;
            // Back at the text it had on focus, the field has no typing left: with "5" at focus
            // and "57" typed, one undo gives "5" and the next goes to the vertex set.
            edits.Typed = field.text() != edits.TextAtFocus;
        } else {
            commands_.Undo();
        }
        break;
    case EditKey::Redo:
        if (edits.Undone > 0 && field.isRedoAvailable()) {
            field.redo();
            --edits.Undone;
            edits.Typed = field.text() != edits.TextAtFocus;
        } else {
            commands_.Redo();
        }
        break;
    case EditKey::Paste: {
        const QString text = QGuiApplication::clipboard()->text().trimmed();
        // " 12 " is trimmed and goes into the field; "12 30" and an empty clipboard fail the test
        // and go to the vertex paste.
        if (IsPlainNumber(text)) {
            field.insert(text);
            edits.Typed = true;
            edits.Undone = 0;
        } else {
            commands_.Paste();
        }
        break;
    }
    case EditKey::None:
        break;
    }
}

} // namespace kurvano
