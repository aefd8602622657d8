// The system calls under the units. Those that can fail leave the cause in `errno`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int no_descriptor = -1;

/// Like `open`, but never gives 0, 1 or 2: a file in the place of a closed standard stream would
/// receive what is meant for that stream.
[[nodiscard]] int open_descriptor(const std::string& path, int flags);

/// One system write, repeated only when it is partial or interrupted.
[[nodiscard]] bool write_all(int descriptor, std::string_view bytes);

/// Shortens a file that is longer than `length`. A terminal, a pipe or a socket never is.
[[nodiscard]] bool cut_back(int descriptor, std::size_t length);

[[nodiscard]] bool is_directory(const std::string& path);

enum class Shared { nothing, regular_file, pipe, unknown };

/// Whether `path` leads to the regular file or the pipe that is open on `descriptor`; `unknown`
/// when a look-up is refused. Opens nothing.
[[nodiscard]] Shared shared_with(const std::string& path, int descriptor);

/// The device name of a terminal, else the descriptor's path under /proc.
[[nodiscard]] std::string stream_name(int descriptor);
