#pragma once
// The readout as the toolkit's own label draws it: plot text font, white,
// transparent, no margins, placed and sized like the readout. The readout
// must give exactly its pixels.

#include "picture/PlotTextFont.h"
#include "picture/PositionReadout.h"
#include "render/GlyphTable.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <string>
#include <string_view>

namespace kurvano::testing {

inline void StyleAsReadout(QLabel& label) {
    label.setFont(PlotTextFont());
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setContentsMargins(0, 0, 0, 0);
    label.setMargin(0);
    label.setIndent(0);
    label.setWordWrap(false);
    label.setAutoFillBackground(false);
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
}

inline void ShowOnLabel(QLabel& label, int left, int top, std::string_view text) {
    const QString string = PlotText(text);
    label.setText(string);
    label.setGeometry(left, top, QFontMetrics(label.font()).horizontalAdvance(string),
                      ReadoutHeight);
}

// Whether this machine's plot font is the one the glyph table was made from,
// by family; the toolkit's drawing is the reference only where it is.
inline bool PlotFontIsTheTables() {
    const std::string family = QFontInfo(PlotTextFont()).family().toStdString();
    return PlotGlyphs().Font.substr(0, family.size()) == family;
}

} // namespace kurvano::testing
