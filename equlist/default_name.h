// The equate file's name when the command line gives none.
#pragma once

#include <string>
#include <string_view>

#include "common/status.h"

/// Sets `out` to "sym" and the phase number, which begins in column 7 of the listing file's own
/// name: "build/phase-5.lst" gives "sym05". Gives `end_of_file` when no number begins there, and
/// `conversion_error` when it is too large.
[[nodiscard]] Status build_default_name(std::string_view listing_name, std::string& out);
