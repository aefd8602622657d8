// The failure message, and the opens that stop the run with one.
#pragma once

#include <string_view>

#include "common/status.h"
#include "common/units.h"

/// A file that a program cannot do without, and how the run ends when it cannot be opened.
struct FileRole {
  Unit unit;
  std::string_view leading_text;
  int stop_code;
};

/// Three lines on standard error: what failed, the status number and the status text.
/// `leading_text` ends with the double quote that opens the name.
void write_failure_message(std::string_view leading_text, std::string_view name,
                           const Outcome& outcome);

/// After a failure, writes the failure message of `role` and stops with its code.
void stop_if_failed(const FileRole& role, std::string_view name, const Outcome& outcome);

void open_input_or_stop(const FileRole& role, std::string_view name);
void open_output_or_stop(const FileRole& role, std::string_view name);
