#pragma once
// The base of the program's windows: a dialog with a fixed client size and a
// fixed frame (title bar with the system menu and the close box only, no
// maximize button; on Wayland the window takes a larger size it is given,
// see the constructor), key preview, the window's command keys, the dialog keys, a modal result and
// a once-per-run activation.
//
// Every key of the window takes one path: the key preview (OnKeyDown), then
// the command keys (Ctrl+Z, Ctrl+S and the like), then the dialog keys. A
// command key that the focused control claims for its text (undo, copy and
// paste in a text field, say) is left to that control.
//
// Dialog keys, after the key preview and the command keys:
// - Enter (no Shift, Ctrl or Alt) clicks the focused push button, else the
//   default button; a multi-line text field keeps its Enter; with Shift, Ctrl
//   or Alt held, Enter clicks nothing;
// - Esc (no Shift, Ctrl or Alt) clicks the cancel button;
// - Alt+letter, and the letter alone while the focused control takes no typed
//   text, fire the control whose caption underlines that letter: a push
//   button is clicked without moving the focus, a check box is focused and
//   toggled, a radio button is focused and selected, a label focuses its
//   buddy, a tab of a tab bar is shown.

#include "widgets/VirtualKeys.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <functional>
#include <vector>

class QPushButton;
class QKeyEvent;

namespace kurvano {

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The key-down handler of a form: the key's virtual-key code and the
// modifiers held. Setting the code to 0 consumes the key; otherwise the
// focused control receives it afterwards.
using KeyDownHandler = std::function<void(Word& key, Qt::KeyboardModifiers shift)>;

class Form : public QDialog {
    Q_OBJECT

public:
    Form(int clientWidth, int clientHeight, QWidget* parent = nullptr);
    ~Form() override;

    // Shows the window modally and returns its modal result once it closes.
    // The other windows take no input meanwhile, but repaint. The
    // application-wide cursor is crDefault while the window is shown; the one
    // before is restored afterwards unless the cursor was set meanwhile. The
    // window that was active before is activated again (see below).
    int ShowModal();
    bool IsShownModally() const { return shownModally_; }

    // Setting a result other than mrNone closes a modally shown window and
    // makes ShowModal return it. Closing such a window gives mrCancel.
    int ModalResult() const { return result(); }
    void SetModalResult(int modalResult);

    void Close() { close(); }

    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QPushButton* button);
    QPushButton* DefaultButton() const { return defaultButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    // Runs once, when the window is shown for the first time, before
    // anything of it is painted.
    std::function<void()> OnActivate;

    // Key preview: sees every key that goes down on a control of this window
    // (or on the window itself when no control has the focus) before the
    // control and before the dialog keys.
    KeyDownHandler OnKeyDown;

    // A key of this window that runs a command, such as Ctrl+S, seen after
    // the key preview has let the key pass. The first command added for a
    // key runs. A control with the focus that claims the key for itself
    // (accepts it as a shortcut override, as a text field does with the
    // keys that edit its text) gets the key instead.
    void AddKeyCommand(const QList<QKeySequence>& keys, std::function<void()> command);
    // The platform's key sequences for a standard command.
    void AddKeyCommand(QKeySequence::StandardKey key, std::function<void()> command) {
        AddKeyCommand(QKeySequence::keyBindings(key), std::move(command));
    }

    // Centred on the desktop at the first showing; afterwards where it was.
    void setVisible(bool visible) override;

    // Every modal window opened while this one is active (a file dialog, a
    // message box, another form) hands the keyboard back when it closes:
    // this window is activated again and the control that had the focus
    // gets it back. The window system alone does not always do so: a focus
    // it gives back while the modal window is still closing is passed on to
    // that window, and this one is left active on the screen with no focus
    // at all.
    // The control that gets the focus back after the modal window open now,
    // if any, closes.
    const QWidget* FocusToReturn() const { return returnFocus_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    bool IsKeyTarget(QObject* watched) const;
    bool PreviewKeyPress(QKeyEvent& event);
    bool RunKeyCommand(const QKeyEvent& event);
    bool HandleDialogKey(const QKeyEvent& event);
    void CentreOnDesktop();
    bool FireAccelerator(int qtKey, bool fire);
    void ModalWindowShown(QWidget& modal);
    void ModalWindowHidden(QWidget& modal);
    void TakeBackFocus();
    void KeepActivation();

    struct KeyCommand {
        QList<QKeySequence> Keys;
        std::function<void()> Command;
    };
    std::vector<KeyCommand> keyCommands_;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool placed_ = false;
    bool activated_ = false;
    bool shownModally_ = false;
    // The modal window opened over this one, and the control to get the
    // focus back when it closes.
    QPointer<QWidget> openModal_;
    QPointer<QWidget> returnFocus_;
    // The focus was given back and this window is not yet active again.
    bool awaitingActivation_ = false;
};

// The underlined letter of a caption ("E&xit" gives 'X'), upper case, or a
// null character when the caption has none ("&&" is a literal ampersand).
QChar MnemonicLetter(const QString& caption);

} // namespace kurvano
