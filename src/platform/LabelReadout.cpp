/*
 * Drives a QLabel as the plot's readout and keeps copies of its text and last measured width, so
 * that repeated values cost only a comparison. The constructor styles the label before anything is
 * measured; afterwards SetText resizes it through TextWidth, while SetLeft and SetTop each change
 * one coordinate and keep the other.
 */
#include "platform/LabelReadout.h"

#include "platform/PlotPicture.h"
#include "render/PlotRenderer.h"

#include <QPalette>
#include <QString>

namespace kurvano {

namespace {

// Returns the font so that the constructor can build metrics_ from it in its initialiser list.
QFont StyledReadout(QLabel& label) {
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
    return label.font();
}

} // namespace

LabelReadout::LabelReadout(QLabel& label) : label_(label), metrics_(StyledReadout(label)) {
    // Room for any readout text, so that keeping it never allocates.
    text_.reserve(ReadoutTextCapacity);
    measured_.reserve(ReadoutTextCapacity);
    text_ = label_.text().toStdString();
    label_.resize(TextWidth(text_), ReadoutHeight);
}

void LabelReadout::SetText(std::string_view text) {
    if (text == text_)
        return;
    text_.assign(text);
    label_.setText(PlotText(text));
    label_.resize(TextWidth(text), ReadoutHeight);
}

void LabelReadout::SetLeft(std::int32_t left) {
    const QRect& at = label_.geometry();
    if (left != at.x())
        label_.move(left, at.y());
}

void LabelReadout::SetTop(std::int32_t top) {
    const QRect& at = label_.geometry();
    if (top != at.y())
        label_.move(at.x(), top);
}

std::int32_t LabelReadout::TextWidth(std::string_view text) const {
    // Asking for a width and then setting the same text measures once. The initial empty measured_
    // with width 0 is already right for an empty text.
    if (text != measured_) {
        measuredWidth_ = metrics_.horizontalAdvance(PlotText(text));
        measured_.assign(text);
    }
    return measuredWidth_;
}

} // namespace kurvano
