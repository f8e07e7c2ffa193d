// What the plot session asks the main window to show: the picture's changes,
// the controls' values, the cursor, the focus mark and, for a screen
// reader, what a redraw changed.

#include "main/AnnouncementWords.h"
#include "main/PlotAccessibility.h"
#include "main/PlotKeyboard.h"
#include "main/TForm1.h"
#include "picture/PlotWidget.h"
#include "widgets/LiveStatus.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScreenCursor.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCursor>
#include <QRadioButton>

namespace kurvano {

namespace {

TCursor ScreenCursorFor(PlotCursor cursor) {
    switch (cursor) {
    case PlotCursor::Arrow:
        return crArrow;
    case PlotCursor::Hand:
        return crHandPoint;
    case PlotCursor::SizeAll:
        return crSizeAll;
    case PlotCursor::Cross:
        break;
    }
    return crDefault; // the plot's own cross hair
}

} // namespace

void TForm1::DrawingBegins() {
    Image1->BeginDrawing();
}

void TForm1::PictureChanged() {
    Image1->EndDrawing();
}

void TForm1::PlotShown(Interactive interactive) {
    if (plotAnnouncer_)
        plotAnnouncer_->Shown(interactive == DragStep ? PlotAnnouncer::Moving
                                                      : PlotAnnouncer::Settled);
    if (interactive != DragStep && onSettledPlot_)
        onSettledPlot_();
    if (working_ != nullptr)
        working_->PlotShown(interactive == DragStep);
}

void TForm1::PointsChanged(int points) {
    SpinEdit1->SetValue(points);
}

// Setting the index notifies again: the nested RadioGroup1Click draws the
// Neville curve, then the outer one draws it once more. A focus in the
// selector (Alt+E, a click on Newton) moves to the item now checked, so
// that the arrow keys go on from the method shown.
void TForm1::MethodChanged(InterpolationMethod method) {
    const QWidget* focus = QApplication::focusWidget();
    const bool inSelector = focus != nullptr && RadioGroup1->isAncestorOf(focus);
    RadioGroup1->SetItemIndex(method);
    if (inSelector)
        RadioGroup1->Item(RadioGroup1->ItemIndex())->setFocus(Qt::OtherFocusReason);
}

void TForm1::CursorChanged(PlotCursor cursor) {
    Screen::SetCursor(ScreenCursorFor(cursor));
}

void TForm1::SelectionChanged(std::uint8_t /*selected*/, bool markShown, Vertex at) {
    if (plotKeyboard_)
        plotKeyboard_->ShowMark(markShown, at);
    if (plotAnnouncer_)
        plotAnnouncer_->SelectionChanged();
}

std::optional<Vertex> TForm1::PointerNow() const {
    const QPoint at = Image1->mapFromGlobal(QCursor::pos());
    return Vertex{at.x(), at.y()};
}

void TForm1::Announce(const Announcement& announcement) {
    const auto method = static_cast<InterpolationMethod>(RadioGroup1->ItemIndex());
    const QString words = AnnouncementWords(announcement, method);
    if (status_ != nullptr && !words.isEmpty())
        status_->Say(words);
}

const QImage& TForm1::ShownPicture() const {
    return Image1->Picture().Image();
}

void TForm1::EditUndo() {
    session_->Undo();
}

void TForm1::EditRedo() {
    session_->Redo();
}

} // namespace kurvano
