#pragma once
// The classroom's join code: six letters and digits that a student types or
// the link carries, made from the system's random source when the server
// starts. It keeps the room's pages to those who were shown the code; it is
// no password, and the server limits how often a client may guess.

#include <cstdint>
#include <string>
#include <string_view>

namespace kurvano {

inline constexpr std::size_t JoinCodeLength = 6;
// No 0/O, 1/I/L: a code read off a projector is typed without doubt.
inline constexpr std::string_view JoinCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

// The code made from random bits (the server passes the system's random
// source; a test its own).
std::string MakeJoinCode(std::uint64_t randomBits);

// Whether given is the code, in time that does not depend on where they
// differ. Lower-case letters count as their capitals, since phones like to
// start a typed word with one.
bool JoinCodeMatches(std::string_view code, std::string_view given);

} // namespace kurvano
