// The read-ahead buffer of an input.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/status.h"

/// Takes lines of any length from a file, in linear time.
class LineReader {
 public:
  /// Gets the first buffer, or doubles the present one. False when there is no memory for it.
  [[nodiscard]] bool grow();

  /// Sets `line` to the next line, without its line feed and valid until the next call. Otherwise
  /// gives `end_of_file`, or `read_error` or `no_memory_for_line` with the cause in `errno`.
  [[nodiscard]] Status next_line(int descriptor, std::string_view& line);

 private:
  /// Reads more bytes behind the unread ones.
  Status refill(int descriptor);

  // Not a vector, which could not say that memory has run out.
  std::unique_ptr<char, void (*)(void*)> buffer_{nullptr, std::free};
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0;  ///< Of the unread bytes.
  std::size_t end_ = 0;
};
