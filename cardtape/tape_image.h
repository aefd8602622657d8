// The SIMH magnetic tape image. Both operations give false, with `errno` set, when a write fails.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

inline constexpr std::size_t longest_record = 167;

/// Appends the characters in BCD, padded to an even count, between two length words.
/// They are 7-bit, and at most `longest_record`.
[[nodiscard]] bool write_tape_record(std::FILE* image, std::string_view characters);

[[nodiscard]] bool write_tape_mark(std::FILE* image);
