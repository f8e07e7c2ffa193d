#pragma once
// The readout as the toolkit's own label draws it: plot text font, white,
// transparent, no margins, placed and sized like the readout. The readout
// widget must give exactly its pixels.

#include "picture/PlotPicture.h"
#include "picture/ReadoutWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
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

} // namespace kurvano::testing
