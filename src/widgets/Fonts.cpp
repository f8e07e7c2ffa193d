/*
 * Builds both fonts on one base: SansFont sets families, height and normal weight, and ArialFont
 * then adds bold and italic.
 */
#include "widgets/Fonts.h"

#include <QStringList>

namespace kurvano {

namespace {

QFont SansFont(int pixelHeight) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The hint guides Qt's choice when neither family is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QFont DialogFont() {
    return SansFont(DialogFontPixels);
}

QFont ArialFont(int pixelHeight, bool bold, bool italic) {
    QFont font = SansFont(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace kurvano
