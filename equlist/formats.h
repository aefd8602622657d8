// The columns of the listing and of the equate file.
#pragma once

#include <string>
#include <string_view>

#include "common/text.h"

using ListingLine = FixedText<132>;

/// Whether the line has "*" in column 7 and not in column 8.
[[nodiscard]] bool is_selected(const ListingLine& line);

/// The label, "equ", the value and the remark of a selected line.
[[nodiscard]] std::string build_equate_line(const ListingLine& line);

/// The first 132 characters of the equate file's name, with "headr" in columns 16 to 20.
[[nodiscard]] std::string build_header_line(std::string_view name);
