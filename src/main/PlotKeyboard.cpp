/*
 * Turns key presses and focus changes of the plot widget into calls on the plot session, and draws
 * the mark around the vertex selected there. The event filter passes a key through HandleKey to
 * PlotKeyFor, and what that maps goes to the session. The selection itself stays in the session;
 * ShowMark only places a child widget of the plot where it is told.
 */
#include "main/PlotKeyboard.h"

#include "picture/PlotWidget.h"
#include "session/PlotSession.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace kurvano {

// A dotted square around the selected vertex, in black and white so that it
// shows on every colour of the plot; the mouse passes through it.
class FocusMark final : public QWidget {
public:
    static constexpr int Size = 21; // the 17-pixel hit box and two pixels around

    explicit FocusMark(QWidget* plot) : QWidget(plot) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(Size, Size);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // A one-pixel pen draws on the right and bottom edges too, so a 20 by 20 rectangle covers
        // pixels 0 to 20, the whole widget.
        const QRect box(0, 0, Size - 1, Size - 1);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.drawRect(box);
        // The white dots go over the solid black line, which stays visible in their gaps; in the
        // other order black would cover them.
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(box);
    }
};

std::optional<MappedPlotKey> PlotKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    // Masking drops other flags such as the keypad's, so arrows on the keypad match as well. The
    // comparisons below are exact: Ctrl+Shift+Left is neither ctrl nor moves and maps to nothing.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = held == Qt::ShiftModifier;
    const bool plain = held == Qt::NoModifier;
    const bool ctrl = held == Qt::ControlModifier;
    const bool moves = plain || shift;
    switch (key) {
    case Qt::Key_Left:
        if (ctrl)
            return MappedPlotKey{PlotKey::SelectPrevious, false};
        if (moves)
            return MappedPlotKey{PlotKey::MoveLeft, shift};
        break;
    case Qt::Key_Right:
        if (ctrl)
            return MappedPlotKey{PlotKey::SelectNext, false};
        if (moves)
            return MappedPlotKey{PlotKey::MoveRight, shift};
        break;
    case Qt::Key_Up:
        if (moves)
            return MappedPlotKey{PlotKey::MoveUp, shift};
        break;
    case Qt::Key_Down:
        if (moves)
            return MappedPlotKey{PlotKey::MoveDown, shift};
        break;
    case Qt::Key_Home:
        if (plain)
            return MappedPlotKey{PlotKey::SelectFirst, false};
        break;
    case Qt::Key_End:
        if (plain)
            return MappedPlotKey{PlotKey::SelectLast, false};
        break;
    case Qt::Key_Delete:
        if (plain)
            return MappedPlotKey{PlotKey::Remove, false};
        break;
    case Qt::Key_Insert:
        if (plain)
            return MappedPlotKey{PlotKey::Add, false};
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The mark is a child of the plot, which deletes it, so the destructor only takes the filter off.
PlotKeyboard::PlotKeyboard(PlotWidget& plot, PlotSession& session)
    : plot_(plot), session_(session), mark_(new FocusMark(&plot)) {
    // A stop of the Tab chain; a click on the plot edits with the mouse and
    // leaves the focus where it was.
    plot.setFocusPolicy(Qt::TabFocus);
    plot.installEventFilter(this);
}

PlotKeyboard::~PlotKeyboard() {
    plot_.removeEventFilter(this);
}

std::uint8_t PlotKeyboard::Selected() const {
    return session_.Selected();
}

bool PlotKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &plot_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKey(key->key(), key->modifiers())) {
            key->accept();
            return true;
        }
        // A key that was not taken goes on to the widget's own handling, as do the focus events
        // below, which are only observed.
        return false;
    }
    case QEvent::FocusIn:
        session_.FocusIn();
        return false;
    case QEvent::FocusOut:
        session_.FocusOut();
        return false;
    default:
        return false;
    }
}

bool PlotKeyboard::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<MappedPlotKey> mapped = PlotKeyFor(key, modifiers);
    // An unmapped key never reaches the session; for a mapped one the session's answer decides
    // whether it counts as handled.
    return mapped && session_.Key(mapped->Key, mapped->Large);
}

void PlotKeyboard::ShowMark(bool shown, Vertex at) {
    if (!shown || !plot_.hasFocus()) {
        mark_->hide();
        return;
    }
    // Size / 2 is 10, so a vertex at X 100 gives a mark over columns 90 to 110, with the vertex in
    // the middle one.
    mark_->move(at.X - FocusMark::Size / 2, at.Y - FocusMark::Size / 2);
    mark_->show();
    mark_->raise();
}

} // namespace kurvano
