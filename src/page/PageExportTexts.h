#pragma once
// The web page's Export menu (context "kurvano::WebExport"), listed here for
// the translation tools as the page's other texts are (PageTexts.h). The
// worksheet's headings are the desktop worksheet's ("kurvano::Worksheet").

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kurvano::page_export_texts {

inline constexpr const char* Texts[] = {
    QT_TRANSLATE_NOOP("kurvano::WebExport", "Export"),
    QT_TRANSLATE_NOOP("kurvano::WebExport",
                      "Export the plot as a picture, a LaTeX figure or a worksheet (PDF through "
                      "print)"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "SVG picture (.svg)"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "pgfplots figure for LaTeX (.tex)"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "tikzpicture alone, to \\input (.tex)"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "PNG picture (.png)"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "Scale"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "Worksheet: print or save as PDF…"),
    QT_TRANSLATE_NOOP("kurvano::WebExport", "The browser could not make the PNG picture."),
};

} // namespace kurvano::page_export_texts
