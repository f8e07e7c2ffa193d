#include "main/PlotKeyboard.h"

#include "curve/PlotState.h"
#include "editor/VertexSetEditor.h"
#include "picture/PlotWidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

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
        const QRect box(0, 0, Size - 1, Size - 1);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.drawRect(box);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(box);
    }
};

namespace {

constexpr std::int32_t SmallStep = 1;
constexpr std::int32_t LargeStep = 10;
constexpr std::int32_t MiddleX = PlotWidth / 2;
constexpr std::int32_t MiddleY = PlotHeight / 2;

} // namespace

PlotKeyboard::PlotKeyboard(PlotWidget& plot, VertexSetEditor& editor,
                           std::function<void(std::uint8_t)> showSelection)
    : plot_(plot), editor_(editor), showSelection_(std::move(showSelection)),
      mark_(new FocusMark(&plot)) {
    // A stop of the Tab chain; a click on the plot edits with the mouse and
    // leaves the focus where it was.
    plot.setFocusPolicy(Qt::TabFocus);
    plot.installEventFilter(this);
    editor_.AddListener(*this);
}

PlotKeyboard::~PlotKeyboard() {
    editor_.RemoveListener(*this);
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
        return false;
    }
    case QEvent::FocusIn:
        KeepSelectionInSet();
        if (showSelection_)
            showSelection_(selected_);
        ShowMark();
        return false;
    case QEvent::FocusOut:
        // The readout named the selection only while the plot had the focus.
        if (showSelection_)
            showSelection_(0);
        ShowMark();
        return false;
    default:
        return false;
    }
}

bool PlotKeyboard::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = held == Qt::ShiftModifier;
    const bool plain = held == Qt::NoModifier;
    const bool ctrl = held == Qt::ControlModifier;
    KeepSelectionInSet();
    const std::int32_t step = shift ? LargeStep : SmallStep;
    const int count = editor_.Plot().LiveCount();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (ctrl) {
            const int next = selected_ + (key == Qt::Key_Right ? 1 : -1);
            if (next >= 1 && next <= count)
                Select(static_cast<std::uint8_t>(next));
            return true;
        }
        if (plain || shift) {
            MoveSelected(key == Qt::Key_Right ? step : -step, 0);
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (plain || shift) {
            MoveSelected(0, key == Qt::Key_Down ? step : -step);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        if (plain) {
            editor_.RemoveVertex(selected_);
            return true;
        }
        return false;
    case Qt::Key_Insert:
        if (plain) {
            InsertNearMiddle();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool PlotKeyboard::MoveSelected(std::int32_t dx, std::int32_t dy) {
    if (selected_ == 0)
        return false;
    const Vertex v = editor_.Plot().Entry(selected_);
    // The clamp keeps the vertex between its neighbours, so it keeps its
    // place in x order and stays selected.
    return editor_.MoveVertex(selected_, v.X + dx, v.Y + dy);
}

// The free column nearest the middle: the middle itself, then one pixel to
// the right, one to the left, two to the right, and so on.
bool PlotKeyboard::InsertNearMiddle() {
    for (std::int32_t offset = 0; offset <= PlotWidth; ++offset) {
        for (const std::int32_t x : {MiddleX + offset, MiddleX - offset}) {
            if (x < FieldLeft || x > FieldRight)
                continue;
            insertedX_ = x;
            if (editor_.AddVertex(x, MiddleY))
                return true;
            if (offset == 0)
                break;
        }
    }
    insertedX_ = -1;
    return false;
}

void PlotKeyboard::VertexSetChanged(SetChange change, ChangeKind /*kind*/) {
    const PlotState& plot = editor_.Plot();
    if (change == SetChange::VertexAdded && insertedX_ >= 0) {
        for (int k = 1; k <= plot.LiveCount(); ++k)
            if (plot.Entry(k).X == insertedX_)
                selected_ = static_cast<std::uint8_t>(k);
    }
    insertedX_ = -1;
    KeepSelectionInSet();
    if (plot_.hasFocus() && showSelection_)
        showSelection_(selected_);
    ShowMark();
}

void PlotKeyboard::Select(std::uint8_t k) {
    selected_ = k;
    if (showSelection_)
        showSelection_(selected_);
    ShowMark();
}

void PlotKeyboard::KeepSelectionInSet() {
    const int count = editor_.Plot().LiveCount();
    if (selected_ > count)
        selected_ = static_cast<std::uint8_t>(count);
    if (selected_ == 0 && count > 0)
        selected_ = 1;
}

void PlotKeyboard::ShowMark() {
    if (!plot_.hasFocus() || selected_ == 0) {
        mark_->hide();
        return;
    }
    const Vertex v = editor_.Plot().Entry(selected_);
    mark_->move(v.X - FocusMark::Size / 2, v.Y - FocusMark::Size / 2);
    mark_->show();
    mark_->raise();
}

} // namespace kurvano
