// equlist: an equate line for each selected line of a listing, under a header line.

#include <string>
#include <string_view>

#include "common/failure.h"
#include "common/program.h"
#include "common/text.h"
#include "common/units.h"
#include "equlist/default_name.h"
#include "equlist/formats.h"

namespace {

constexpr Program equlist{.name = "equlist", .status_label = "Status = ", .message_length = 132};

constexpr FileRole listing{
    .unit = Unit{10}, .leading_text = "Unable to open input file \"", .stop_code = 1};
constexpr FileRole equate_file{
    .unit = Unit{11}, .leading_text = "Unable to open output file \"", .stop_code = 1};
constexpr int stop_no_phase_number = 1;

// Does not return when the name yields no phase number: the run ends with the stop code.
std::string default_name_or_stop(std::string_view arg) {
  std::string out;
  const Status iostat = build_default_name(arg, out);
  if (iostat != Status::ok) {
    // The failure text is built while the listing is still open on its unit, since it names that
    // unit and its file.
    write_failure_message("Unable to read phase number from \"", arg,
                          failure_on(listing.unit, iostat));
    close_file(listing.unit);
    stop_program(stop_no_phase_number);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  start_program(equlist, argc, argv);
  const std::string_view arg = get_argument(1);
  std::string out(get_argument(2));
  open_input_or_stop(listing, arg);

  ListingLine line;
  bool opened = false;
  while (read_line(listing.unit, line)) {
    if (!is_selected(line)) continue;
    // The equate file is opened at the first selected line, so a listing without one leaves an old
    // file as it was and needs no usable name.
    if (!opened) {
      // A missing second argument counts as blank too, and the header then carries the derived
      // name.
      if (without_trailing_blanks(out).empty()) out = default_name_or_stop(arg);
      open_output_or_stop(equate_file, out);
      write_line(equate_file.unit, build_header_line(out));
      opened = true;
    }
    write_line(equate_file.unit, build_equate_line(line));
  }

  // Nothing was opened on this unit if no line was selected.
  if (opened) close_file(equate_file.unit);
  close_file(listing.unit);
}
