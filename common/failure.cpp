/*
 * Turns a failed outcome into three lines on standard error and a stop with the role's code. The
 * opens pass their outcome straight to that check, so they return to the caller only after
 * success.
 */
#include "common/failure.h"

#include <string>

#include "common/program.h"
#include "common/text.h"

void write_failure_message(std::string_view leading_text, std::string_view name,
                           const Outcome& outcome) {
  const Program& program = this_program();
  const std::string number = std::to_string(static_cast<int>(outcome.iostat));
  // Cutting comes before trimming, so a blank that the cut leaves at the end is dropped too.
  const std::string text = outcome.iomsg.substr(0, program.message_length);
  write_line(standard_error, std::string(leading_text).append(without_trailing_blanks(name)) + '"');
  write_line(standard_error, std::string(program.status_label) + number);
  write_line(standard_error, without_trailing_blanks(text));
}

void stop_if_failed(const FileRole& role, std::string_view name, const Outcome& outcome) {
  // Success writes nothing.
  if (outcome.iostat == Status::ok) return;
  write_failure_message(role.leading_text, name, outcome);
  stop_program(role.stop_code);
}

void open_input_or_stop(const FileRole& role, std::string_view name) {
  stop_if_failed(role, name, open_input_file(role.unit, name));
}

void open_output_or_stop(const FileRole& role, std::string_view name) {
  stop_if_failed(role, name, open_output_file(role.unit, name));
}
