// cardmerge: the Phase 1 deck, then the Phase 2 deck with the program deck before its colon line.

#include <string_view>

#include "common/failure.h"
#include "common/program.h"
#include "common/text.h"
#include "common/units.h"

namespace {

constexpr Program cardmerge{.name = "cardmerge", .status_label = "Status ", .message_length = 80};

constexpr FileRole phase_1_deck{
    .unit = Unit{10}, .leading_text = "Unable to open Phase 1 \"", .stop_code = 1};
constexpr FileRole phase_2_deck{
    .unit = Unit{10}, .leading_text = "Unable to open Phase 2 \"", .stop_code = 2};
constexpr FileRole program_deck{
    .unit = Unit{11}, .leading_text = "Unable to open Program \"", .stop_code = 3};
constexpr int stop_no_colon_line = 5;

constexpr std::string_view colon_marker = ":    ";

/// A deck that is also the output would be written into, and then copied without end.
void refuse_if_output(const FileRole& deck, std::string_view name) {
  stop_if_failed(deck, name, check_not_standard_output(deck.unit, name));
}

/// Copies cards up to the colon line, which stays in `line`, unwritten.
/// False when the deck ends without one.
bool copy_to_colon_line(Unit deck, CardLine& line) {
  while (read_line(deck, line)) {
    if (has_marker(line, colon_marker)) return true;
    write_card_line(standard_output, line);
  }
  return false;
}

void copy_rest_and_close(Unit deck, CardLine& line) {
  while (read_line(deck, line)) write_card_line(standard_output, line);
  close_file(deck);
}

}  // namespace

int main(int argc, char** argv) {
  start_program(cardmerge, argc, argv);
  refuse_if_output(phase_1_deck, get_argument(1));
  refuse_if_output(phase_2_deck, get_argument(2));
  refuse_if_output(program_deck, get_argument(3));

  CardLine line;
  open_input_or_stop(phase_1_deck, get_argument(1));
  copy_rest_and_close(phase_1_deck.unit, line);

  open_input_or_stop(phase_2_deck, get_argument(2));
  if (!copy_to_colon_line(phase_2_deck.unit, line)) {
    write_line(standard_error, "Phase 1-2 ended before the colon after the source deck");
    stop_program(stop_no_colon_line);
  }

  CardLine prog;
  open_input_or_stop(program_deck, get_argument(3));
  copy_rest_and_close(program_deck.unit, prog);

  write_card_line(standard_output, line);
  copy_rest_and_close(phase_2_deck.unit, line);

  // Under a quota or on a network file system, a failed write may show only now.
  close_file(standard_output);
  stop_program(0);
}
