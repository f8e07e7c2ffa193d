#include "widgets/QrCodeView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kurvano {

namespace {

// Modules on a side with the quiet zone on both sides.
int ModulesWide(const QrCode& code) {
    return code.Size() + 2 * QrCode::QuietZone;
}

} // namespace

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QrCodeView::SetCode(std::optional<QrCode> code) {
    code_ = std::move(code);
    update();
}

int QrCodeView::ModulePixels() const {
    if (!code_)
        return 0;
    const double ratio = devicePixelRatioF();
    const int side = static_cast<int>(std::floor(std::min(width(), height()) * ratio));
    return std::max(1, side / ModulesWide(*code_));
}

QSize QrCodeView::sizeHint() const {
    // Four pixels a module for a code of version 5 (37 modules) fills about
    // 180 pixels: readable off a projector from the back of a room.
    return {180, 180};
}

void QrCodeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!code_)
        return;
    // Drawn in device pixels, so that every module edge falls on a pixel edge.
    const double ratio = devicePixelRatioF();
    const int module = ModulePixels();
    const int wide = ModulesWide(*code_) * module;
    const int deviceWidth = static_cast<int>(std::floor(width() * ratio));
    const int deviceHeight = static_cast<int>(std::floor(height() * ratio));
    const int left = (deviceWidth - wide) / 2 + QrCode::QuietZone * module;
    const int top = (deviceHeight - wide) / 2 + QrCode::QuietZone * module;
    painter.scale(1.0 / ratio, 1.0 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < code_->Size(); ++y)
        for (int x = 0; x < code_->Size(); ++x)
            if (code_->Dark(x, y))
                painter.fillRect(left + x * module, top + y * module, module, module, Qt::black);
}

} // namespace kurvano
