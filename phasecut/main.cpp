// phasecut: the signalled section of a deck into one file, and the rest into another.

#include <string_view>

#include "common/failure.h"
#include "common/program.h"
#include "common/text.h"
#include "common/units.h"

namespace {

constexpr Program phasecut{.name = "phasecut", .status_label = "Status ", .message_length = 127};

constexpr FileRole deck{
    .unit = Unit{10}, .leading_text = "Unable to open input file \"", .stop_code = 1};
// Both outputs share one message text, so the stop codes 2 and 3 tell which of them failed.
constexpr FileRole remainder_deck{
    .unit = Unit{11}, .leading_text = "Unable to open output file \"", .stop_code = 2};
constexpr FileRole section_file{
    .unit = Unit{12}, .leading_text = "Unable to open output file \"", .stop_code = 3};
constexpr int stop_no_signals = 6;

constexpr std::string_view start_signal = "_____";
constexpr std::string_view end_signal = ";;;;;";

// The state moves forward only, so just the first section is cut out. Later signals are ordinary
// cards of the remainder.
enum class State { before_section, in_section, after_section };

/// Where `line` stands: the start signal is in the section, the end signal after it.
State state_of(const CardLine& line, State previous) {
  // An end signal before the section, or a second start signal inside it, matches neither test and
  // leaves the state as it is.
  if (previous == State::before_section && has_marker(line, start_signal)) return State::in_section;
  if (previous == State::in_section && has_marker(line, end_signal)) return State::after_section;
  return previous;
}

}  // namespace

int main(int argc, char** argv) {
  start_program(phasecut, argc, argv);
  open_input_or_stop(deck, get_argument(1));
  open_output_or_stop(remainder_deck, get_argument(2));
  open_output_or_stop(section_file, get_argument(3));

  CardLine line;
  State state = State::before_section;
  while (read_line(deck.unit, line)) {
    // The state must change before the card is written, since a signal belongs to the state it
    // starts. Cards A, _____, B, ;;;;;, C put _____ and B into the section, and A, ;;;;; and C
    // into the remainder.
    state = state_of(line, state);
    write_card_line(state == State::in_section ? section_file.unit : remainder_deck.unit, line);
  }

  // Reached after the whole deck is copied, so both outputs keep their cards even when a signal
  // was missing.
  if (state != State::after_section) {
    write_line(standard_error, "End of file before finding the signals in phase-59");
    stop_program(stop_no_signals);
  }
  stop_program(0);
}
