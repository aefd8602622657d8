// The running program and its command line.
#pragma once

#include <cstddef>
#include <string_view>

/// What differs between the programs' reports.
struct Program {
  std::string_view name;
  std::string_view status_label;  ///< Begins line 2 of a failure message.
  std::size_t message_length;     ///< Line 3 is cut to this.
};

/// The first call of `main`.
void start_program(const Program& program, int argc, char** argv);

[[nodiscard]] const Program& this_program();

/// Argument `k`, counted from 1, whole. A missing argument is empty.
[[nodiscard]] std::string_view get_argument(int k);
