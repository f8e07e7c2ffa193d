#pragma once
// The words of the page's Working panel that the desktop's Working window
// (src/working/) does not use itself, listed for the translation tools in the
// context both share, "kurvano::WorkingView": the page is written in
// JavaScript, which the tools do not read.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kurvano::page_texts {

inline constexpr const char* WorkingTexts[] = {
    QT_TRANSLATE_NOOP("kurvano::WorkingView", "Working"),
    QT_TRANSLATE_NOOP("kurvano::WorkingView", "Lagrange basis at x = %1"),
    QT_TRANSLATE_NOOP("kurvano::WorkingView",
                      "Neville at x = %1: exact, then the 80-bit value the curve is drawn with"),
};

} // namespace kurvano::page_texts
