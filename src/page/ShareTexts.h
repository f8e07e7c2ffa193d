#pragma once
// The web page's Share button and dialog (context "kurvano::WebShare"): the
// page's JavaScript is not read by the translation tools, so its English
// texts are listed here for them, as the page's other texts are in
// PageTexts.h.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kurvano::share_texts {

inline constexpr const char* Texts[] = {
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Share…"),
    QT_TRANSLATE_NOOP("kurvano::WebShare",
                      "Share the set: its link, a snippet for a course page and a QR code"),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Share the vertex set"),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Link"),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Copy link"),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "For a course page"),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Copy snippet"),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "The link as a QR code"),
    QT_TRANSLATE_NOOP("kurvano::WebShare",
                      "This page was opened from a file: its link opens the set on this computer "
                      "only."),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Copied."),
    QT_TRANSLATE_NOOP("kurvano::WebShare",
                      "The browser does not let the page copy here: select the text and copy it."),
    QT_TRANSLATE_NOOP("kurvano::WebShare", "Close"),
};

} // namespace kurvano::share_texts
