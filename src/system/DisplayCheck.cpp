#include "system/DisplayCheck.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QWindow>

namespace kurvano {

bool CanPaintOnDisplay() {
    QWindow probe;
    probe.setSurfaceType(QSurface::RasterSurface);
    probe.resize(1, 1);
    probe.create();
    QBackingStore buffer(&probe);
    buffer.resize(probe.size());
    // A buffer without a pixel format has no paint engine. (Asked before any
    // paint begins, as beginning one would warn about it.)
    const QPaintDevice* device = buffer.paintDevice();
    return device != nullptr && device->paintEngine() != nullptr;
}

} // namespace kurvano
