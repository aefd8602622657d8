/*
 * Lays out each record in a local array and hands it to the stream in one write. The stream may
 * buffer, so a failure can also surface in a later write or at the close.
 */
#include "cardtape/tape_image.h"

#include <array>
#include <cstdint>

#include "cardtape/bcd_code.h"

namespace {

constexpr std::size_t word_size = 4;

/// Least significant byte first. Gives the place behind the word.
std::uint8_t* put_length_word(std::uint8_t* place, std::size_t length) {
  // The shift is by 8 * i bits: 167 gives A7 00 00 00.
  for (std::size_t i = 0; i < word_size; ++i) *place++ = static_cast<std::uint8_t>(length >> 8 * i);
  return place;
}

}  // namespace

bool write_tape_record(std::FILE* image, std::string_view characters) {
  // The extra byte is for padding, needed at the full length because 167 is odd.
  std::array<std::uint8_t, word_size + longest_record + 1 + word_size> record;
  std::uint8_t* end = put_length_word(record.data(), characters.size());
  for (const char character : characters) {
    *end++ = bcd_code_table[static_cast<unsigned char>(character)];
  }
  // The length words do not count this byte.
  if (characters.size() % 2 != 0) *end++ = 0;
  end = put_length_word(end, characters.size());

  const auto size = static_cast<std::size_t>(end - record.data());
  return std::fwrite(record.data(), 1, size, image) == size;
}

bool write_tape_mark(std::FILE* image) {
  constexpr std::array<std::uint8_t, word_size> tape_mark{};
  return std::fwrite(tape_mark.data(), 1, word_size, image) == word_size;
}
