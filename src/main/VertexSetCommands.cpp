#include "main/VertexSetCommands.h"

namespace kurvano {

VertexSetCommand::VertexSetCommand(const char* text, const ShowVertexSet& show, VertexList before,
                                   VertexList after)
    : show_(show), before_(std::move(before)), after_(std::move(after)) {
    setText(QString::fromLatin1(text));
}

void VertexSetCommand::undo() {
    show_(before_);
}

// The push runs the first redo; the window has made the change by then.
void VertexSetCommand::redo() {
    if (pushed_)
        show_(after_);
    pushed_ = true;
}

} // namespace kurvano
