// Blank-padded text and its columns. A column is one byte, and only byte 32 is a blank.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

inline constexpr char blank = ' ';

/// Counts from 1, as on a card.
using Column = std::size_t;

constexpr std::size_t offset_of(Column column) { return column - 1; }

/// The columns from `first` through `last`.
struct Field {
  Column first;
  Column last;
};

/// As much of `field` as `text` has; nothing when `first` lies beyond `last`.
constexpr std::string_view columns(std::string_view text, Field field) {
  text = text.substr(0, field.last);
  return text.substr(std::min(offset_of(field.first), text.size()));
}

constexpr std::string_view without_leading(std::string_view characters, std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

constexpr std::string_view without_leading_blanks(std::string_view text) {
  return without_leading(" ", text);
}

constexpr std::string_view without_trailing_blanks(std::string_view text) {
  while (text.ends_with(blank)) text.remove_suffix(1);
  return text;
}

/// Fills `buffer` with `text`, cut or padded with blanks.
constexpr void store(std::span<char> buffer, std::string_view text) {
  std::ranges::fill(buffer.subspan(text.copy(buffer.data(), buffer.size())), blank);
}

/// Always exactly `length` characters. Reads as a `string_view`, and is filled as a `span`.
template <std::size_t length>
class FixedText {
 public:
  constexpr explicit FixedText(std::string_view text = "") { store(characters_, text); }
  constexpr operator std::string_view() const { return {characters_.data(), length}; }
  constexpr operator std::span<char>() { return characters_; }

 private:
  std::array<char, length> characters_;
};

using CardLine = FixedText<80>;

constexpr bool has_marker(const CardLine& line, std::string_view marker) {
  constexpr Field marker_field{1, 5};
  return columns(line, marker_field) == marker;
}
