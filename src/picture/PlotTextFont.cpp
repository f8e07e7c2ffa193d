/*
 * Adjusts a copy of the dialog font and widens Latin-1 text.
 */
#include "picture/PlotTextFont.h"

#include "widgets/Fonts.h"

namespace kurvano {

QFont PlotTextFont() {
    QFont font = DialogFont();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString PlotText(std::string_view text) {
    // The length is passed, so no terminating null is needed.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kurvano
