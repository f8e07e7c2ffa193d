#pragma once
// The plot session: one vertex set on screen and everything the user can do
// to it, whatever the front end. It owns the vertex-set editor (the rules of
// editing and the history) and adds what a front end would otherwise decide
// for itself:
//
// - the pointer: a press grabs, adds or removes (a finger reaches further
//   than the mouse), a move drags or tracks the vertex under the pointer, a
//   release or a lost capture drops, a long press of a finger removes;
// - the hover: which vertex the readout shows and when it is rewritten, and
//   the cursor's shape;
// - the keyboard on the focused plot: a selected vertex, moved, removed,
//   added, with the readout and a focus mark on it;
// - the controls (method, Points, Precision, Show Pos.) and what a change of
//   each does;
// - the start-up picture, "Draw vertex", a set replaced from outside, undo
//   and redo;
// - what a screen reader is told: the description, the vertices' names and
//   an announcement after each finished change.
//
// Every change of the picture is a full redraw (Redraw): the field, then the
// curve, at the Precision step for a drag step and at full precision for
// every finished change. The front end gives the canvas, the readout label
// and one listener, and translates its events into the calls below. Plain
// C++: no toolkit.

#include "base/Clocks.h"
#include "curve/LessonSets.h"
#include "editor/VertexSetEditor.h"
#include "render/Canvas.h"
#include "render/PlotOverlays.h"
#include "render/ReadoutLabel.h"
#include "session/EngineState.h"
#include "session/PlotControls.h"
#include "session/PlotInput.h"
#include "session/SessionListener.h"
#include "session/SessionMessages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kurvano {

// How far a press reaches for a vertex, in plot pixels (the largest of the
// distances in x and in y): the mouse's hit box, a pen's and a finger's.
inline constexpr std::int32_t MouseReach = 8;
inline constexpr std::int32_t PenReach = 10;
inline constexpr std::int32_t TouchReachDefault = 16;
// A finger held this long on a vertex, moving at most LongPressSlop pixels,
// removes it as the right button does.
inline constexpr int LongPressMs = 600;
inline constexpr std::int32_t LongPressSlop = 6;
// The readout's line, in plot pixels: while a finger is down the readout is
// lifted above the finger's reach so that the finger does not cover it.
inline constexpr std::int32_t ReadoutLineHeight = 13;

class PlotSession final : private EditorListener {
public:
    // Works on engine and draws on canvas and readout, which must outlive the
    // session; reseeds the random generator from clock at the start-up.
    PlotSession(EngineState& engine, Canvas& canvas, ReadoutLabel& readout,
                const TimeOfDayClock& clock);
    ~PlotSession();
    PlotSession(const PlotSession&) = delete;
    PlotSession& operator=(const PlotSession&) = delete;

    // The one listener; null for none. It must outlive the session or be
    // set to null first.
    void SetListener(SessionListener* listener) { listener_ = listener; }

    // ---- Start-up and whole sets.

    // The start-up picture: the given set, or Points random vertices for an
    // empty one, drawn at full precision; then the generator reseeded from
    // the clock and the readout emptied. The set started with is no unsaved
    // work.
    void Start(const VertexList& startVertices);
    // "Draw vertex": Points random vertices, one undo step; ends a drag.
    void DrawVertices();
    // An opened, pasted or linked set (already read and checked), one undo
    // step of the given kind.
    void ReplaceVertices(ChangeKind kind, const VertexList& vertices);
    // A set the user brings (a file opened, a list pasted) under the
    // editor's limit: taken as above where the limit allows that set, else
    // refused (false), the set on the plot unchanged.
    bool ReplaceByUser(ChangeKind kind, const VertexList& vertices);
    // A lesson set (the Runge sets with Points nodes), one undo step, where
    // the limit allows it.
    void ShowLesson(LessonSet set);
    // Not while a vertex is dragged; false when nothing was undone or redone.
    bool Undo();
    bool Redo();

    // ---- The pointer, in plot pixels.

    // held is the buttons held at the event, the pressed one included.
    void Press(PointerButtons held, PointerKind kind, std::int32_t x, std::int32_t y);
    void Move(PointerButtons held, PointerKind kind, std::int32_t x, std::int32_t y);
    void Release(std::int32_t x, std::int32_t y);
    // The capture was lost before the release: the drag ends where the
    // pointer was last seen, as at a release there.
    void Cancel();
    // The front end's long-press timer ran out: acts only while the finger
    // that pressed is still held close to where it pressed.
    void LongPressElapsed();
    // A finger holds a vertex that LongPressElapsed would remove: what a
    // front end shows its progress cue for.
    bool LongPressPending() const { return longPress_.Pending; }
    // The pointer left the plot (without a drag).
    void PointerLeft();
    // How far a finger reaches for a vertex, in plot pixels: a front end that
    // shows the plot small widens it.
    void SetTouchReach(std::int32_t pixels);
    // Tells the cursor for the pointer at (x, y): the arrow off the plot and
    // in a taken column, the hand on a vertex, the cross on free field.
    void SetCursorFor(std::int32_t x, std::int32_t y);
    PlotCursor Cursor() const { return cursor_; }

    // ---- The keyboard on the focused plot.

    // false when the key does nothing on the plot (no vertex is selected,
    // say); a refusal is announced.
    bool Key(PlotKey key, bool large);
    void FocusIn();
    void FocusOut();
    bool HasFocus() const { return focused_; }
    // The selected vertex, 1-based in x order; 0 when none is.
    std::uint8_t Selected() const { return selected_; }

    // ---- The controls.

    // Returns the method shown: Newton turns into Neville, and the listener
    // hears of the selector's move before the redraw.
    InterpolationMethod SelectMethod(int index);
    // The fields' values as typed; they are read limited to their ranges.
    void SetPoints(int points);
    void SetPrecision(int precision);
    // The next hover move rewrites the readout; unchecked during a drag, the
    // readout empties.
    void SetShowPos(bool checked);
    // The curves drawn beneath the curve (none at the start); a change
    // redraws at full precision, or at the next step of a drag.
    void SetOverlays(const PlotOverlays& overlays);
    const PlotOverlays& Overlays() const { return overlays_; }
    const PlotControls& Controls() const { return controls_; }

    // ---- The drawing, step by step (each a full redraw's part).

    // The field, the markers and the readout.
    void RysujPole();
    // The readout for the vertex under the pointer.
    void WriteVec();
    // Replaces the vertex set with as many random vertices as Points says.
    void Losuj();
    // Samples the method shown at the step interactive asks for and draws
    // the curve over the field.
    void Interpolate(std::uint8_t interactive);
    // RysujPole, then Interpolate.
    void Redraw(std::uint8_t interactive);
    // The sampling step: Precision for a drag step, else 1 pixel.
    std::uint8_t SampleStep(std::uint8_t interactive) const;

    // ---- What a screen reader is told.

    PlotSummary Description() const;
    // "[k] (X,Y)" for vertex k, 1-based in table order.
    std::string VertexName(int k) const;

    // ---- The state.

    VertexSetEditor& Editor() { return editor_; }
    const VertexSetEditor& Editor() const { return editor_; }
    const PlotState& Plot() const { return engine_.Plot; }
    const NewtonTable& Newton() const { return engine_.Newton; }
    VertexList CurrentVertices() const { return editor_.Vertices(); }
    bool Dragging() const { return editor_.Dragging(); }
    // Whether closing now would lose the user's work (the editor's rule): the
    // start-up picture and a set just opened or saved are not such work.
    bool HasUnsavedWork() const { return editor_.HasUnsavedWork(); }

private:
    void VertexSetChanged(SetChange change, ChangeKind kind) override;
    void DragMoved() override;
    void HistoryChanged() override;

    void ShowReplacedSet();
    void RecordShownReadout();
    void ShowCursor(PlotCursor cursor);
    // Points := the vertex count, shown in the field.
    void ShowPoints(int count);
    void TellDrawingBegins();
    void TellPictureChanged();
    void Tell(SessionMessage id, int index = 0);
    void AnnounceChange(SetChange change, ChangeKind kind);
    void TellWhyNothingWasAdded(Vertex at);

    // The keyboard's part (PlotSessionKeys.cpp).
    void ShowSelection();
    void KeepSelectionInSet();
    void Select(std::uint8_t k);
    bool MoveSelected(std::int32_t dx, std::int32_t dy);
    bool AddNearMiddle();
    void FollowChange(SetChange change);

    // The vertex a press of this kind at (x, y) reaches, 0 for none.
    std::uint8_t ReachedVertex(PointerKind kind, std::int32_t x, std::int32_t y) const;

    // The front end's readout, lifted above the finger while one is down.
    class FingerReadout final : public ReadoutLabel {
    public:
        explicit FingerReadout(ReadoutLabel& shown) : shown_(shown) {}
        void SetText(std::string_view text) override { shown_.SetText(text); }
        void SetLeft(std::int32_t left) override { shown_.SetLeft(left); }
        void SetTop(std::int32_t top) override {
            shown_.SetTop(liftedTop_ >= 0 ? std::min(top, liftedTop_) : top);
        }
        std::int32_t TextWidth(std::string_view text) const override {
            return shown_.TextWidth(text);
        }
        // The lowest top the readout may have, -1 for wherever it goes.
        void LiftTo(std::int32_t top) { liftedTop_ = top; }

    private:
        ReadoutLabel& shown_;
        std::int32_t liftedTop_ = -1;
    };
    // Lifts the readout above a finger at y, or lets it go back for another
    // pointer kind.
    void FollowFinger(PointerKind kind, std::int32_t y);

    EngineState& engine_;
    Canvas& canvas_;
    FingerReadout readout_;
    const TimeOfDayClock& clock_;
    VertexSetEditor editor_;
    SessionListener* listener_ = nullptr;
    PlotControls controls_;
    PlotCursor cursor_ = PlotCursor::Cross;

    Vertex pointer_{-1, -1}; // the last place the pointer was seen on the plot
    std::int32_t touchReach_ = TouchReachDefault;
    // A finger's press on a vertex that a long hold would remove.
    struct LongPress {
        bool Pending = false;
        Vertex At{0, 0};
    };
    LongPress longPress_;

    // The set as the last announcement left it, to name the vertex that a
    // change put down; kept without allocating, as a drag changes it often.
    struct AnnouncedSet {
        std::array<Vertex, MaxVertices> Vertices{};
        int Count = 0;
        void Remember(const PlotState& plot);
        // The first vertex of plot (1-based) that the set lacks; 0 for none.
        int FirstNew(const PlotState& plot) const;
    };
    AnnouncedSet announced_;

    bool focused_ = false;
    PlotOverlays overlays_;
    std::uint8_t selected_ = 1;
    std::int32_t addedX_ = -1; // the column a key added a vertex in, to select it
};

} // namespace kurvano
