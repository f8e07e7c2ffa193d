/*
 * Turns a session message into the translated sentence a screen reader is to say.
 * AnnouncementWords picks by message id: changes of the whole set go through Counted, which
 * chooses the singular or plural text and fills in the number and the curve, while refused keys go
 * through Refusal, a plain lookup. Both translate at the time of the call, so the constants hold
 * only English source texts.
 */
#include "main/AnnouncementWords.h"

#include <QCoreApplication>

namespace kurvano {

namespace {

const char* const Context = "kurvano::Announcements";

// The English texts have their own words for one vertex and for more; a
// translation has its language's plural forms of each.
struct CountedText {
    const char* One;
    const char* More;
};

// The marks leave the literals as they are and let the translation tools collect them. Their
// context must equal Context, or the lookup in Counted finds no translation and gives the English.
const CountedText Drawn{QT_TRANSLATE_N_NOOP("kurvano::Announcements", "Drawn: %n vertex, %1"),
                        QT_TRANSLATE_N_NOOP("kurvano::Announcements", "Drawn: %n vertices, %1")};
const CountedText NewSet{QT_TRANSLATE_N_NOOP("kurvano::Announcements", "%n vertex, %1"),
                         QT_TRANSLATE_N_NOOP("kurvano::Announcements", "%n vertices, %1")};
const CountedText Undone{QT_TRANSLATE_N_NOOP("kurvano::Announcements", "Undone: %n vertex, %1"),
                         QT_TRANSLATE_N_NOOP("kurvano::Announcements", "Undone: %n vertices, %1")};
const CountedText Redone{QT_TRANSLATE_N_NOOP("kurvano::Announcements", "Redone: %n vertex, %1"),
                         QT_TRANSLATE_N_NOOP("kurvano::Announcements", "Redone: %n vertices, %1")};

// The refusals are worded as the page words them.
const char* const RefusalContext = "kurvano::WebPage";

QString Counted(const CountedText& text, int count, InterpolationMethod method) {
    const QString curve =
        method == MethodLagrange ? QStringLiteral("Lagrange") : QStringLiteral("Nevill");
    // translate puts the count in place of %n, with or without a translation, and arg then fills
    // %1: 1 gives "Drawn: 1 vertex, Lagrange", 5 gives "Drawn: 5 vertices, Lagrange". A count of 0
    // takes the plural.
    return QCoreApplication::translate(Context, count == 1 ? text.One : text.More, nullptr, count)
        .arg(curve);
}

QString Refusal(const char* text) {
    return QCoreApplication::translate(RefusalContext, text);
}

} // namespace

QString AnnouncementWords(const Announcement& announcement, InterpolationMethod method) {
    const int count = announcement.Count;
    switch (announcement.Id) {
    case SessionMessage::VerticesDrawn:
        return Counted(Drawn, count, method);
    case SessionMessage::VerticesReplaced:
        return Counted(NewSet, count, method);
    case SessionMessage::Undone:
        return Counted(Undone, count, method);
    case SessionMessage::Redone:
        return Counted(Redone, count, method);
    case SessionMessage::LastVertexStays:
        return Refusal(QT_TRANSLATE_NOOP("kurvano::WebPage", "The last vertex stays"));
    case SessionMessage::NoRoomForVertex:
        return Refusal(QT_TRANSLATE_NOOP("kurvano::WebPage", "No room for another vertex"));
    case SessionMessage::NothingToUndo:
        return Refusal(QT_TRANSLATE_NOOP("kurvano::WebPage", "Nothing to undo"));
    case SessionMessage::NothingToRedo:
        return Refusal(QT_TRANSLATE_NOOP("kurvano::WebPage", "Nothing to redo"));
    // Left silent: they reach the empty string below.
    case SessionMessage::VertexAdded:
    case SessionMessage::VertexRemoved:
    case SessionMessage::VertexMoved:
    case SessionMessage::VertexSelected:
    case SessionMessage::ColumnTaken:
        break;
    }
    return {};
}

} // namespace kurvano
