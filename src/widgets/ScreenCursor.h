#pragma once
// The application-wide cursor. crDefault lets every control show its own
// cursor; any other value overrides the cursor of every control of every
// window until it is set back to crDefault.

#include <QCursor>

namespace kurvano {

using TCursor = int;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

// The Qt shape of a cursor constant; unknown values and crDefault give the
// arrow.
Qt::CursorShape CursorShape(TCursor cursor);

// The one application-wide cursor setting. It keeps at most one entry of its
// own on Qt's override-cursor stack: crDefault removes it, any other value
// puts it there or changes it in place.
class Screen {
public:
    static TCursor Cursor();
    static void SetCursor(TCursor cursor);
};

} // namespace kurvano
