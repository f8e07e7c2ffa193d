/*
 * Builds a compile-time array of string literals, where the marker macro keeps the text alone and
 * leaves the context for the translation tools to read from the source.
 */
#pragma once
// The words of the page's classroom panel (context "kurvano::ClassroomPage",
// web/page/classroom.mjs), listed for the translation tools as PageTexts.h
// lists the page's own.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kurvano::page_texts {

// The English text is the key of its translations, so a changed character, even the "…", makes a
// new text without any. A translation must keep %1, where a value is put in. The name differs from
// Texts and WorkingTexts because all three arrays share one namespace.
inline constexpr const char* ClassroomTexts[] = {
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Class"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Your name"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Hand in"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Edit my own copy"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Follow the teacher"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Connecting to the teacher…"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Following the teacher's curve"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Editing your own copy"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "The teacher's set could not be shown: %1"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage",
                      "The teacher cannot be reached: the link or its code is not right."),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Handing in…"),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Handed in: the teacher can show your curve now."),
    QT_TRANSLATE_NOOP("kurvano::ClassroomPage", "Not handed in: %1"),
};

} // namespace kurvano::page_texts
