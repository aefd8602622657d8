/*
 * Derives a `sym` name from the number that starts in column 7 of a listing's name, counted behind
 * the last slash: `out/phase_5.lst` gives `sym05`.
 */
#include "equlist/default_name.h"

#include <charconv>
#include <cstdint>

#include "common/text.h"

namespace {

constexpr Column number_column = 7;

bool has_digit_in(std::string_view name, Column column) {
  return columns(name, {column, column}).find_first_of("0123456789") == 0;
}

}  // namespace

Status build_default_name(std::string_view listing_name, std::string& out) {
  std::string_view name = without_leading_blanks(listing_name);
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  // Part of a number is no number: phase15.lst must not overwrite sym05.
  if (!has_digit_in(name, number_column) || has_digit_in(name, number_column - 1)) {
    return Status::end_of_file;
  }

  const std::string_view rest = columns(name, {number_column, name.size()});
  std::int32_t p = 0;
  // Reads up to the first character that is no digit. As column 7 holds a digit, this fails only
  // for a number above 2147483647, and `out` then stays as it was.
  if (std::from_chars(rest.data(), rest.data() + rest.size(), p).ec != std::errc{}) {
    return Status::conversion_error;
  }
  out = (p < 10 ? "sym0" : "sym") + std::to_string(p);
  return Status::ok;
}
