#pragma once
// What the file and clipboard actions need of the window they serve, so that
// they depend on the vertex-set editor and this, not on the window itself.

#include "editor/EditHistory.h"

class QImage;

namespace kurvano {

class Form;

class ActionHost {
public:
    // The window: parent of the dialogs and messages, holder of the command
    // keys, target of the drops.
    virtual Form& HostWidget() = 0;
    // The plot picture as it is shown.
    virtual const QImage& ShownPicture() const = 0;
    // The vertex set of the start-up picture in place of the random one.
    virtual void SetStartVertices(VertexList vertices) = 0;

protected:
    ~ActionHost() = default;
};

} // namespace kurvano
