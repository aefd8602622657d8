// Files by unit number, their lines, and the end of the run, which closes them.
//
// An open tells its caller how it went. A read, a write or a close that the system refuses does
// not return: it ends the run with an error report, and the error number as exit status.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/status.h"
#include "common/text.h"

/// 10, 11 or 12 for a file.
enum class Unit : std::int32_t {};

inline constexpr Unit standard_output{-1};
inline constexpr Unit standard_error{0};

/// Opens for reading only.
Outcome open_input_file(Unit unit, std::string_view name);

/// Creates a missing file; an existing one keeps its contents until its first line is written.
/// A file that may only be read opens, and fails at that line. A regular file that is open on
/// another unit is refused, as is an input's pipe, and a file that cannot be told from those.
Outcome open_output_file(Unit unit, std::string_view name);

/// Fails when `name`, meant for `unit`, is the regular file behind standard output. Opens nothing.
Outcome check_not_standard_output(Unit unit, std::string_view name);

/// `status` with its text for the file that is open on `unit`.
Outcome failure_on(Unit unit, Status status);

/// Stores the next line in `text`, cut or padded with blanks, without a final carriage return.
/// False at the end of the file and at a line that is a lone control-Z.
[[nodiscard]] bool read_line(Unit unit, std::span<char> text);

/// Hands `text` and a line feed to the system at once; nothing is held back.
void write_line(Unit destination, std::string_view text);

/// Writes `line` without its trailing blanks.
void write_card_line(Unit destination, const CardLine& line);

void close_file(Unit unit);

/// Writes a `stop_code` other than 0 on standard error, closes the files and exits with the code.
[[noreturn]] void stop_program(int stop_code);
