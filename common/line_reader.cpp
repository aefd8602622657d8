/*
 * Hands out lines as views into one growing buffer, which is read from the descriptor in large
 * blocks. A view holds only until the next call, which may move or reallocate the bytes.
 */
#include "common/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

bool LineReader::grow() {
  constexpr std::size_t first_capacity = std::size_t{128} * 1024;
  const std::size_t capacity = std::max(first_capacity, 2 * capacity_);
  char* const old = buffer_.release();
  char* const grown = static_cast<char*>(std::realloc(old, capacity));
  // On failure realloc leaves the old block alone, so it goes back to its owner with the unread
  // bytes intact.
  if (grown == nullptr) {
    buffer_.reset(old);
    return false;
  }
  buffer_.reset(grown);
  capacity_ = capacity;
  return true;
}

Status LineReader::next_line(int descriptor, std::string_view& line) {
  for (std::size_t searched = 0;;) {
    const std::string_view unread(buffer_.get() + begin_, end_ - begin_);
    if (const auto length = unread.find('\n', searched); length != std::string_view::npos) {
      line = unread.substr(0, length);
      begin_ += length + 1;
      return Status::ok;
    }
    // The next search starts behind these bytes, so a long line is not scanned again after each
    // refill.
    searched = unread.size();

    const Status status = refill(descriptor);
    // For "A\nB", B is completed here and found on the next pass; the call after that reports the
    // end.
    if (status == Status::end_of_file && searched > 0) {
      // The last line lacks its line feed. A refill leaves room for one.
      buffer_.get()[end_++] = '\n';
    } else if (status != Status::ok) {
      return status;
    }
  }
}

Status LineReader::refill(int descriptor) {
  // Moving the unread bytes to the front reuses the space of finished lines before any growth.
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_ && !grow()) return Status::no_memory_for_line;

  ssize_t count = 0;
  do {
    count = read(descriptor, buffer_.get() + end_, capacity_ - end_);
  } while (count < 0 && errno == EINTR);
  if (count < 0) return Status::read_error;
  end_ += static_cast<std::size_t>(count);
  return count == 0 ? Status::end_of_file : Status::ok;
}
