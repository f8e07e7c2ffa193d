#include "PageReadout.h"

#include <emscripten.h>

// The page's measure of a readout text, in pixels of the readout's font.
EM_JS(int, kurvano_readout_text_width, (const char* text, int length),
      { return Module.measureReadoutText(UTF8ToString(text, length)); });

namespace kurvano::web {

std::int32_t PageReadout::TextWidth(std::string_view text) const {
    return kurvano_readout_text_width(text.data(), static_cast<int>(text.size()));
}

} // namespace kurvano::web
