#include "equlist/formats.h"

#include <algorithm>

namespace {

// The listing.
constexpr Field marker_field{7, 8};
constexpr Field label_field{15, 20};
constexpr Field remark_field{30, 80};
constexpr Field value_field{87, 91};

// The equate file.
constexpr Column label_column = 6;
constexpr Column operation_column = 16;
constexpr Column value_column = 21;
constexpr Column remark_column = 27;
constexpr std::size_t longest_header_name = 132;

/// Puts `text` over whatever stands from `column` on. Blanks fill the line up to there.
void place(std::string& line, Column column, std::string_view text) {
  line.resize(std::max(line.size(), offset_of(column)), blank);
  line.replace(offset_of(column), text.size(), text);
}

/// The last "@" closes a literal, whose blanks must not be taken for the gap before the remark.
Column find_anchor_column(const ListingLine& line) {
  Column n = remark_field.last;
  while (n >= remark_field.first && columns(line, {n, n}) != "@") --n;
  return n;
}

/// The second column of the first pair of blanks from the anchor on.
Column find_remark_start(const ListingLine& line, Column anchor_column) {
  Column n = anchor_column;
  while (n <= remark_field.last && columns(line, {n - 1, n}) != "  ") ++n;
  return n;
}

std::string_view take_remark_text(const ListingLine& line, Column remark_start) {
  return without_trailing_blanks(
      without_leading_blanks(columns(line, {remark_start + 1, remark_field.last})));
}

std::string_view take_value_text(const ListingLine& line) {
  return without_leading(" 0", columns(line, value_field));
}

}  // namespace

bool is_selected(const ListingLine& line) {
  const std::string_view marker = columns(line, marker_field);
  return marker.starts_with('*') && marker != "**";
}

std::string build_equate_line(const ListingLine& line) {
  const Column remark_start = find_remark_start(line, find_anchor_column(line));
  std::string equate;
  place(equate, label_column, columns(line, label_field));
  place(equate, operation_column, "equ  ");
  place(equate, value_column, take_value_text(line));
  place(equate, remark_column, take_remark_text(line, remark_start));
  return equate;
}

std::string build_header_line(std::string_view name) {
  name = without_trailing_blanks(name.substr(0, longest_header_name));
  std::string name_text(without_leading_blanks(name));
  name_text.resize(name.size(), blank);

  std::string header;
  place(header, label_column, name_text);
  place(header, operation_column, "headr");
  return header;
}
