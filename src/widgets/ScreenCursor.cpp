/*
 * Translates cursor constants to Qt shapes and mirrors one remembered setting, shared by the whole
 * program, onto Qt's override cursor. Setting the value already held does nothing.
 */
#include "widgets/ScreenCursor.h"

#include <QGuiApplication>

namespace kurvano {

namespace {

TCursor currentCursor = crDefault;

} // namespace

Qt::CursorShape CursorShape(TCursor cursor) {
    switch (cursor) {
    case crCross:
        return Qt::CrossCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

TCursor Screen::Cursor() {
    return currentCursor;
}

void Screen::SetCursor(TCursor cursor) {
    if (cursor == currentCursor)
        return;
    // Read before the assignment below: from crDefault an entry is pushed, from another value it
    // is replaced, so one restore always suffices.
    const bool hadOverride = currentCursor != crDefault;
    currentCursor = cursor;
    if (cursor == crDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (hadOverride)
        QGuiApplication::changeOverrideCursor(QCursor(CursorShape(cursor)));
    else
        QGuiApplication::setOverrideCursor(QCursor(CursorShape(cursor)));
}

} // namespace kurvano
