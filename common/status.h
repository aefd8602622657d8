// Status numbers, error numbers and their texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class Status : std::int32_t {
  ok = 0,

  // Given to the caller, and shown in a failure message.
  end_of_file = -1,
  permission_denied = 9,
  not_found = 29,
  open_failure = 30,
  no_memory_for_unit = 41,
  no_such_device = 42,
  bad_file_name = 43,
  already_in_use = 50,
  conversion_error = 63,
  too_many_open_files = 603,
  path_too_long = 785,

  // These end the run, and become its exit status.
  close_error = 28,
  write_error = 38,
  read_error = 39,
  write_to_read_only = 47,
  no_memory_for_line = 98,
};

/// How an operation went: its status number and, after a failure, its status text.
struct [[nodiscard]] Outcome {
  Status iostat = Status::ok;
  std::string iomsg;
};

/// The status of an open that the system refused with `system_error`.
[[nodiscard]] Status status_of_failed_open(int system_error);

[[nodiscard]] std::string status_text(Status status, int unit_number, std::string_view path);
