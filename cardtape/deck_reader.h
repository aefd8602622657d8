// How a deck falls into records.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

/// Gives each line, without its line feed, as a record; a line too long for one, in pieces.
class DeckReader {
 public:
  explicit DeckReader(std::FILE* deck) : deck_(deck) {}

  /// Valid until the next call. Nothing at the end of the deck or at a problem.
  [[nodiscard]] std::optional<std::string_view> next_record();

  /// What ended the records early: a read error, or a byte that is not text. Otherwise empty.
  [[nodiscard]] const std::string& problem() const { return problem_; }

 private:
  void refill();
  void note_bad_byte(std::string_view record);

  std::FILE* deck_;
  std::array<char, std::size_t{64} * 1024> buffer_;
  std::string_view unread_{buffer_.data(), 0};
  int read_error_ = 0;       ///< Becomes the problem once the lines before it are taken.
  std::uintmax_t line_ = 1;  ///< Of the first unread byte.
  std::uintmax_t column_ = 1;
  std::string problem_;
};
