// cardtape: each line of a deck as a record of a SIMH tape image, then a tape mark.

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cardtape/deck_reader.h"
#include "cardtape/tape_image.h"

namespace {

constexpr int exit_usage = 1;
constexpr int exit_deck_not_opened = 2;
constexpr int exit_image_not_opened = 3;
constexpr int exit_deck_not_read = 4;
constexpr int exit_image_not_written = 5;

/// Writes a line in the form of `perror`.
[[noreturn]] void fail(const char* name, const std::string& reason, int exit_status) {
  std::fprintf(stderr, "%s%s%s\n", name, *name == '\0' ? "" : ": ", reason.c_str());
  std::exit(exit_status);
}

std::FILE* open_deck(const char* name, struct stat& identity) {
  std::FILE* deck = std::fopen(name, "r");
  if (deck == nullptr || fstat(fileno(deck), &identity) != 0) {
    fail(name, std::strerror(errno), exit_deck_not_opened);
  }
  if (S_ISDIR(identity.st_mode)) fail(name, std::strerror(EISDIR), exit_deck_not_opened);
  return deck;
}

/// Opens only what is known not to be the deck: as its own image, a regular file would be emptied
/// by the open and a pipe would never end.
std::FILE* open_image(const char* name, const struct stat& deck) {
  struct stat named = {};
  if (stat(name, &named) != 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    // No name that ends in a slash opens for writing, and the open has its own cause to give.
    if (!missing && !std::string_view(name).ends_with('/')) {
      fail(name, std::strerror(errno), exit_image_not_opened);
    }
  } else if ((S_ISREG(deck.st_mode) || S_ISFIFO(deck.st_mode)) && named.st_dev == deck.st_dev &&
             named.st_ino == deck.st_ino) {
    fail(name, "is the deck file itself", exit_image_not_opened);
  }
  std::FILE* image = std::fopen(name, "wb");
  if (image == nullptr) fail(name, std::strerror(errno), exit_image_not_opened);

  static std::array<char, std::size_t{64} * 1024> buffer;
  std::setvbuf(image, buffer.data(), _IOFBF, buffer.size());
  return image;
}

/// False, with `errno` set, at the first write that fails. A deck with a problem gets no tape
/// mark, so that its tape does not look complete.
bool write_tape(DeckReader& reader, std::FILE* image) {
  while (const auto record = reader.next_record()) {
    if (!write_tape_record(image, *record)) return false;
  }
  return !reader.problem().empty() || write_tape_mark(image);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::puts("The number of command-line arguments must be exactly 2.");
    std::puts("The first is the input file, the second is the output file.");
    return exit_usage;
  }
  const char* deck_name = argv[1];
  const char* image_name = argv[2];

  struct stat identity = {};
  std::FILE* deck = open_deck(deck_name, identity);
  std::FILE* image = open_image(image_name, identity);

  DeckReader reader(deck);
  int image_error = write_tape(reader, image) ? 0 : errno;

  // Close before any report: the image may hold the descriptor of a closed standard error.
  std::fclose(deck);
  if (std::fclose(image) != 0 && image_error == 0) image_error = errno;

  if (!reader.problem().empty()) fail(deck_name, reader.problem(), exit_deck_not_read);
  if (image_error != 0) fail(image_name, std::strerror(image_error), exit_image_not_written);
}
