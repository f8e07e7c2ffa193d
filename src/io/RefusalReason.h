#pragma once
// Why a vertex text or file was refused, or a file could not be written, in
// the user's language. The curve engine and the file functions word their
// reasons in English, from a few sentence forms ("line 4:
// 108,200 is within 8 pixels in x of 100,50 on line 1"); each form is
// translated with its numbers, vertices and quoted text kept as they stand.
// A reason of no known form (a system's message) is shown as it is.

#include <QString>
#include <string_view>

namespace kurvano {

QString RefusalReason(std::string_view english);

} // namespace kurvano
