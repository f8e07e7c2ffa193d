#pragma once
// What a front end hears from the plot session: everything it shows besides
// the picture and the readout, which the session draws on the canvas and the
// readout label it was given. Each call comes after the session's state has
// changed, so that the listener shows the state as it now is.

#include "curve/PlotState.h"
#include "session/PlotControls.h"
#include "session/PlotInput.h"
#include "session/SessionMessages.h"

#include <cstdint>
#include <optional>

namespace kurvano {

class SessionListener {
public:
    // The session is about to draw on the picture; PictureChanged follows
    // when it is done, and the front end then shows what changed.
    virtual void DrawingBegins() {}
    virtual void PictureChanged() {}
    // A redraw showed the set anew (a drag step or a finished change): the
    // moment to tell a screen reader what changed since the last one.
    virtual void PlotShown(Interactive /*interactive*/) {}
    // The Points field is to show the vertex count (after an add, a removal
    // or a new set).
    virtual void PointsChanged(int /*points*/) {}
    // The method selector moves to the method shown (Newton to Neville).
    virtual void MethodChanged(InterpolationMethod /*method*/) {}
    // The pointer's shape over the plot; told on every pointer event that
    // decides it, whether or not it changed.
    virtual void CursorChanged(PlotCursor /*cursor*/) {}
    // The keyboard's selection, and whether its focus mark shows (the plot
    // has the focus and a vertex is selected); at is the selected vertex.
    virtual void SelectionChanged(std::uint8_t /*selected*/, bool /*markShown*/, Vertex /*at*/) {}
    // A finished change or a refusal, for the user in words.
    virtual void Announce(const Announcement& /*announcement*/) {}
    // A change was recorded, undone or redone (for the undo and redo
    // commands' state).
    virtual void HistoryChanged() {}
    // Where the pointer is now in plot pixels, if the front end can tell
    // without an event; the session otherwise goes by the last pointer event.
    virtual std::optional<Vertex> PointerNow() const { return std::nullopt; }

protected:
    ~SessionListener() = default;
};

} // namespace kurvano
