#include "widgets/Form.h"

#include "widgets/Fonts.h"
#include "widgets/ScreenCursor.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace kurvano {

namespace {

constexpr Qt::WindowFlags DialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

constexpr Qt::KeyboardModifiers ShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Controls that take typed text keep the plain letters for themselves.
bool TakesTypedText(const QWidget* widget) {
    if (widget == nullptr)
        return false;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo != nullptr && combo->isEditable();
}

// Multi-line text fields take Enter as a line break, not as a dialog key.
bool WantsReturn(const QWidget* widget) {
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

bool IsUsable(const QWidget* widget, const QWidget* window) {
    return widget != nullptr && widget->isVisibleTo(window) && widget->isEnabled();
}

bool IsAcceleratorKey(int qtKey) {
    return (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
}

// The key as a one-key sequence, as the platform's key bindings spell it:
// without the keypad and group-switch modifiers.
QKeySequence PressedKeys(const QKeyEvent& event) {
    const int combined =
        event.keyCombination().toCombined() & ~int(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return QKeySequence(combined);
}

// Whether the focused control (or the window, without one) claims the key
// for itself, as it would before any shortcut of the window could take it.
bool ClaimedByFocus(QWidget& receiver, const QKeyEvent& event) {
    QKeyEvent ask(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.nativeScanCode(),
                  event.nativeVirtualKey(), event.nativeModifiers(), event.text(),
                  event.isAutoRepeat(), static_cast<quint16>(event.count()));
    ask.ignore();
    QApplication::sendEvent(&receiver, &ask);
    return ask.isAccepted();
}

bool Matches(const QString& caption, int qtKey) {
    const QChar letter = MnemonicLetter(caption);
    return !letter.isNull() && letter.unicode() == qtKey;
}

} // namespace

QChar MnemonicLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

Form::Form(int clientWidth, int clientHeight, QWidget* parent) : QDialog(parent, DialogFrame) {
    // On Wayland the toolkit's own title bar offers maximize whatever the
    // window says, and a compositor may maximize a window of a fixed size
    // all the same; a window that then went on drawing at its own size would
    // break the protocol and be ended. There the window takes any size it is
    // given (at least its own), the controls and the plot staying where and
    // as large as they are; elsewhere its size is fixed.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        setMinimumSize(clientWidth, clientHeight);
        resize(clientWidth, clientHeight);
    } else {
        setFixedSize(clientWidth, clientHeight);
    }
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setSizeGripEnabled(false);
    setFont(DialogFont());
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (awaitingActivation_)
            QTimer::singleShot(0, this, [this] { KeepActivation(); });
    });
}

Form::~Form() {
    qApp->removeEventFilter(this);
}

int Form::ShowModal() {
    // The window that was active gets the focus back afterwards: it saw this
    // one open over it (ModalWindowShown).
    setWindowModality(Qt::ApplicationModal);
    shownModally_ = true;
    // Shown first: the other windows are blocked now, and what a blocked
    // window does about it (a drag that ends as a drop sets the cursor) comes
    // before the cursor is taken over for this window.
    show();
    const TCursor saved = Screen::Cursor();
    Screen::SetCursor(crDefault);
    const int modalResult = exec();
    shownModally_ = false;
    if (Screen::Cursor() == crDefault)
        Screen::SetCursor(saved);
    return modalResult;
}

void Form::SetModalResult(int modalResult) {
    setResult(modalResult);
    if (shownModally_ && modalResult != mrNone)
        done(modalResult);
}

void Form::reject() {
    if (shownModally_)
        done(mrCancel);
    else
        QDialog::reject();
}

void Form::SetDefaultButton(QPushButton* button) {
    if (defaultButton_ != nullptr)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button != nullptr)
        button->setDefault(true);
}

void Form::SetCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void Form::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        CentreOnDesktop();
    }
    QDialog::setVisible(visible);
}

// The dialog's own placement guesses the frame when the window system has
// not reported one yet, which puts the window off the centre; this uses the
// frame as far as it is known (none before the first showing on some
// desktops, which add their frames afterwards). Later showings keep the
// place the window had when it was hidden.
void Form::CentreOnDesktop() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        winId();
        const QRect desktop = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(desktop.x() + (desktop.width() - outer.width()) / 2,
             desktop.y() + (desktop.height() - outer.height()) / 2);
    }
    setAttribute(Qt::WA_Moved, true);
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_ && !event->spontaneous()) {
        activated_ = true;
        if (OnActivate)
            OnActivate();
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    // The dialog keys are ours (see HandleDialogKey); the dialog's own
    // handling of Enter and Esc would close the window.
    QWidget::keyPressEvent(event);
}

// A key event reaches the focused control first and then travels up to the
// window while nobody accepts it. The preview runs once per key, where the
// window system delivers it: at the focused control, or at the active window
// itself when no control of it has the focus. (A key whose handler took the
// focus away, into a modal window say, travels on to this window while it is
// not active, and is not previewed twice.)
bool Form::IsKeyTarget(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == this)
        return widget == focus;
    return widget == this && isActiveWindow();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == this && (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)) {
        if (type == QEvent::WindowActivate && isActiveWindow())
            awaitingActivation_ = false;
        else if (awaitingActivation_)
            QTimer::singleShot(0, this, [this] { KeepActivation(); });
        return false;
    }
    if (type == QEvent::Show || type == QEvent::Hide) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != this && widget->isWindow() && widget->isModal()) {
            if (type == QEvent::Show)
                ModalWindowShown(*widget);
            else
                ModalWindowHidden(*widget);
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    if (!IsKeyTarget(watched))
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (type == QEvent::ShortcutOverride) {
        // Claim Alt+letter for our accelerators, so that the key arrives as a
        // key press instead of firing a shortcut of the toolkit.
        const Qt::KeyboardModifiers mods = key.modifiers();
        if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
            FireAccelerator(key.key(), false)) {
            key.accept();
            return true;
        }
        return false;
    }
    return PreviewKeyPress(key);
}

// A modal window opens over this one when this one is active, or is its
// parent, or opens at once after another one closed, before this one is
// active again (a message about the file just chosen).
void Form::ModalWindowShown(QWidget& modal) {
    if (openModal_ != nullptr || !isVisible())
        return;
    const QWidget* parent = modal.parentWidget();
    if (!awaitingActivation_ && !isActiveWindow() &&
        (parent == nullptr || parent->window() != this))
        return;
    openModal_ = &modal;
    awaitingActivation_ = false;
    returnFocus_ = focusWidget();
}

void Form::ModalWindowHidden(QWidget& modal) {
    if (&modal != openModal_)
        return;
    openModal_ = nullptr;
    // The modal window no longer blocks this one when it is told it hides.
    TakeBackFocus();
}

void Form::TakeBackFocus() {
    const QPointer<QWidget> focus = std::exchange(returnFocus_, nullptr);
    if (!isVisible())
        return;
    if (focus != nullptr && focus->window() == this && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    activateWindow();
    awaitingActivation_ = !isActiveWindow();
    KeepActivation();
}

// After a modal window closed, until this window is active again: the
// window system may have the keyboard on this window (its focus window is
// ours) while the widgets take no window for the active one, and then no key
// reaches any control. This happens as a modal window closes and the window
// system hands the focus back before the modal window is quite gone (seen
// as the file dialog closes with a screen reader's client on the
// accessibility bus). The widgets are told what the window system says.
void Form::KeepActivation() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!awaitingActivation_ || !isVisible() || windowHandle() == nullptr ||
        (modal != nullptr && modal != this))
        return;
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this) {
        QApplication::setActiveWindow(this);
        awaitingActivation_ = false;
    }
}

void Form::AddKeyCommand(const QList<QKeySequence>& keys, std::function<void()> command) {
    keyCommands_.push_back({keys, std::move(command)});
}

bool Form::PreviewKeyPress(QKeyEvent& event) {
    if (OnKeyDown) {
        Word code = VirtualKeyFromQt(event.key());
        const Word before = code;
        OnKeyDown(code, event.modifiers());
        if (before != 0 && code == 0)
            return true;
    }
    if (RunKeyCommand(event))
        return true;
    return HandleDialogKey(event);
}

bool Form::RunKeyCommand(const QKeyEvent& event) {
    const QKeySequence pressed = PressedKeys(event);
    const auto found =
        std::find_if(keyCommands_.begin(), keyCommands_.end(),
                     [&pressed](const KeyCommand& entry) { return entry.Keys.contains(pressed); });
    if (found == keyCommands_.end())
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != this)
        focus = this;
    if (ClaimedByFocus(*focus, event))
        return false;
    // A copy: the command may add commands of its own, or close the window.
    const std::function<void()> command = found->Command;
    command();
    return true;
}

bool Form::HandleDialogKey(const QKeyEvent& event) {
    const int qtKey = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() != this)
        focus = nullptr;

    const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    // A push button clicks itself on any Enter; held with Shift, Ctrl or Alt
    // the key is no dialog key, and the button must not take it either.
    if (enter && (mods & ShiftCtrlAlt))
        return qobject_cast<QPushButton*>(focus) != nullptr;
    if (enter) {
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            button->click();
            return true;
        }
        if (WantsReturn(focus))
            return false;
        if (IsUsable(defaultButton_, this)) {
            defaultButton_->click();
            return true;
        }
        return false;
    }
    if (qtKey == Qt::Key_Escape && !(mods & ShiftCtrlAlt)) {
        if (IsUsable(cancelButton_, this)) {
            cancelButton_->click();
            return true;
        }
        return false;
    }
    if (!IsAcceleratorKey(qtKey) || (mods & Qt::ControlModifier))
        return false;
    if (!(mods & Qt::AltModifier) && TakesTypedText(focus))
        return false;
    return FireAccelerator(qtKey, true);
}

// Finds the first usable control of this window whose caption underlines the
// key's letter; with fire set, does what its accelerator does.
bool Form::FireAccelerator(int qtKey, bool fire) {
    if (!IsAcceleratorKey(qtKey))
        return false;
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!IsUsable(control, this))
            continue;
        if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !Matches(tabs->tabText(i), qtKey))
                    continue;
                if (fire)
                    tabs->setCurrentIndex(i);
                return true;
            }
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QWidget* buddy = label->buddy();
            if (!IsUsable(buddy, this) || !Matches(label->text(), qtKey))
                continue;
            if (fire)
                buddy->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button == nullptr || !Matches(button->text(), qtKey))
            continue;
        if (!fire)
            return true;
        if (qobject_cast<QRadioButton*>(button)) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->setChecked(true);
        } else if (button->isCheckable() || qobject_cast<QCheckBox*>(button)) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        } else {
            button->click();
        }
        return true;
    }
    return false;
}

} // namespace kurvano
