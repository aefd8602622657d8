#include "cardtape/deck_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cardtape/tape_image.h"

namespace {

bool is_bad(char byte) { return byte == 0 || static_cast<unsigned char>(byte) > 127; }

/// Has no early exit, so that the compiler can take many bytes at a time.
bool has_bad_byte(std::string_view record) {
  unsigned char found = 0;
  for (const char byte : record) found |= static_cast<unsigned char>(is_bad(byte));
  return found != 0;
}

}  // namespace

std::optional<std::string_view> DeckReader::next_record() {
  // One byte more than a record: the line feed behind a full piece goes with that piece. Left
  // over, it would give an empty record, which reads as two tape marks.
  constexpr std::size_t reach = longest_record + 1;
  if (unread_.size() < reach) refill();

  const std::size_t line_feed = unread_.substr(0, reach).find('\n');
  const bool ends_line = line_feed != std::string_view::npos;
  const std::string_view record = unread_.substr(0, ends_line ? line_feed : longest_record);
  if (has_bad_byte(record)) {
    note_bad_byte(record);
    return std::nullopt;
  }
  if (!ends_line && record.size() < longest_record && read_error_ != 0) {
    problem_ = std::strerror(read_error_);
    return std::nullopt;
  }
  if (unread_.empty()) return std::nullopt;

  unread_.remove_prefix(record.size());
  column_ += record.size();
  if (ends_line) {
    unread_.remove_prefix(1);
    ++line_;
    column_ = 1;
  }
  return record;
}

void DeckReader::refill() {
  if (std::feof(deck_) != 0 || read_error_ != 0) return;
  const std::size_t kept = unread_.size();
  std::memmove(buffer_.data(), unread_.data(), kept);
  const std::size_t count = std::fread(buffer_.data() + kept, 1, buffer_.size() - kept, deck_);
  if (std::ferror(deck_) != 0) read_error_ = errno;
  unread_ = {buffer_.data(), kept + count};
}

void DeckReader::note_bad_byte(std::string_view record) {
  const auto offset =
      static_cast<std::size_t>(std::ranges::find_if(record, is_bad) - record.begin());
  std::array<char, 128> text{};
  std::snprintf(text.data(), text.size(),
                "line %ju, column %ju: byte 0x%02hhX is not 7-bit ASCII text", line_,
                column_ + offset, record[offset]);
  problem_ = text.data();
}
