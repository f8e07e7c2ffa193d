#pragma once
// What the main window says to a screen reader after a change of the whole
// vertex set ("Draw vertex", an open, a paste, undo and redo) and when a key
// is refused: the session's message in the user's language, kept short,
// such as "Drawn: 5 vertices, Lagrange". The changes of single vertices are
// told by the plot itself (its children's names), so these give no words.

#include "curve/CurveSampler.h"
#include "session/SessionMessages.h"

#include <QString>

namespace kurvano {

// The words for the announcement with the method the plot shows; empty for
// a message that is not said.
QString AnnouncementWords(const Announcement& announcement, InterpolationMethod method);

} // namespace kurvano
