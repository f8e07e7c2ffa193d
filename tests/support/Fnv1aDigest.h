#pragma once
// 64-bit FNV-1a over values and texts: small, and the same on every target,
// so that a test can hold a long run of results to one number.

#include <cstdint>
#include <string_view>

namespace kurvano::testing {

class Fnv1aDigest {
public:
    // The eight bytes of v, lowest first.
    void Add(std::uint64_t v) {
        for (int byte = 0; byte < 8; ++byte)
            AddByte(static_cast<unsigned char>(v >> (8 * byte)));
    }
    // The bytes of the text, ended by a zero byte.
    void Add(std::string_view text) {
        for (const char c : text)
            AddByte(static_cast<unsigned char>(c));
        AddByte(0);
    }
    std::uint64_t Value() const { return value_; }

private:
    void AddByte(unsigned char b) {
        value_ ^= b;
        value_ *= 0x100000001B3u;
    }
    std::uint64_t value_ = 0xCBF29CE484222325u;
};

} // namespace kurvano::testing
