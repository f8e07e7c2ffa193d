/*
 * Makes a code from the base-31 digits of a number, lowest first (32 gives "BBAAAA"), and compares
 * typed text with a code.
 */
#include "classroom/JoinCode.h"

namespace kurvano {

std::string MakeJoinCode(std::uint64_t randomBits) {
    std::string code;
    for (std::size_t i = 0; i < JoinCodeLength; ++i) {
        code += JoinCodeAlphabet[randomBits % JoinCodeAlphabet.size()];
        randomBits /= JoinCodeAlphabet.size();
    }
    return code;
}

bool JoinCodeMatches(std::string_view code, std::string_view given) {
    if (code.size() != given.size() || code.empty())
        return false;
    // Differing bits are gathered with OR, so the loop runs its full length wherever a mismatch
    // stands.
    unsigned difference = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = given[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        difference |= static_cast<unsigned char>(c ^ code[i]);
    }
    return difference == 0;
}

} // namespace kurvano
