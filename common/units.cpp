/*
 * Ties unit numbers to descriptors through one table of five entries, which the functions here
 * search by unit. An open builds its entry aside and moves it into the table once the system has
 * agreed; reads and writes then work on that entry, and `close_file` resets it. Units 10 to 12
 * therefore need a successful open before a line is read or written, while the two standard
 * streams are in place from the start.
 */
#include "common/units.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "common/descriptor.h"
#include "common/file_name.h"
#include "common/line_reader.h"
#include "common/program.h"

namespace {

struct Entry {
  Unit unit;
  int descriptor = no_descriptor;
  std::string path{};  // NOLINT(readability-redundant-member-init): g++ warns without the braces.
  bool is_input = false;
  bool read_only = false;
  bool cut_pending = false;
  LineReader reader{};
};

std::array units{Entry{standard_output, STDOUT_FILENO}, Entry{standard_error, STDERR_FILENO},
                 Entry{Unit{10}}, Entry{Unit{11}}, Entry{Unit{12}}};

// `unit` must be -1, 0, 10, 11 or 12, since the result of the search is dereferenced as it is.
Entry& entry_of(Unit unit) { return *std::ranges::find(units, unit, &Entry::unit); }

bool is_open_file(const Entry& entry) {
  // Leaves out the standard streams, whose numbers -1 and 0 lie below the file units. So they are
  // neither closed at the stop nor compared with a new output.
  return entry.unit > standard_error && entry.descriptor != no_descriptor;
}

std::string path_of(const Entry& entry) {
  return is_open_file(entry) ? entry.path : stream_name(entry.descriptor);
}

Outcome failure(Status status, Unit unit, std::string_view path) {
  return {status, status_text(status, static_cast<int>(unit), path)};
}

constexpr int no_system_error = 0;

/// Goes past `write_line` and `close_file`, which would come back here. The exit closes the files,
/// and no line is lost by that since none is held back.
[[noreturn]] void report_io_error(Status error, Unit unit, std::string_view path,
                                  int system_error) {
  const auto report = [](const std::string& text) {
    if (!write_all(STDERR_FILENO, std::string(this_program().name) + ": " + text + '\n')) {
      // A report that cannot be written makes 38 the exit status, whatever `error` was.
      std::exit(static_cast<int>(Status::write_error));
    }
  };
  const int number = static_cast<int>(error);
  if (system_error != no_system_error) report(std::strerror(system_error));
  report("error " + std::to_string(number) + ": " + failure(error, unit, path).iomsg);
  std::exit(number);
}

/// For a call on `entry` that has just failed and set `errno`.
[[noreturn]] void report_refusal(Status error, const Entry& entry) {
  // Saved first, because finding the path may make calls that change `errno`.
  const int system_error = errno;
  report_io_error(error, entry.unit, path_of(entry), system_error);
}

}  // namespace

Outcome open_input_file(Unit unit, std::string_view name) {
  const auto [status, path] = full_path(name);
  if (status != Status::ok) return failure(status, unit, path);
  // The system would open a directory, and refuse only to read it.
  if (is_directory(path)) return failure(Status::open_failure, unit, path);

  Entry entry{.unit = unit, .path = path, .is_input = true, .read_only = true};
  // The buffer comes before the descriptor, so a lack of memory leaves nothing open that would
  // have to be closed.
  if (!entry.reader.grow()) return failure(Status::no_memory_for_unit, unit, path);
  entry.descriptor = open_descriptor(path, O_RDONLY);
  if (entry.descriptor == no_descriptor) return failure(status_of_failed_open(errno), unit, path);
  // A failed open returns before this and leaves the table as it was. The unit must be closed by
  // now, as the move does not close an old descriptor.
  entry_of(unit) = std::move(entry);
  return {};
}

Outcome open_output_file(Unit unit, std::string_view name) {
  const auto [status, path] = full_path(name);
  if (status != Status::ok) return failure(status, unit, path);
  for (const Entry& other : units) {
    if (!is_open_file(other)) continue;
    const Shared shared = shared_with(path, other.descriptor);
    if (shared == Shared::unknown) return failure(status_of_failed_open(errno), unit, path);
    // A pipe never ends for a reader that also holds it open for writing.
    if (shared == Shared::regular_file || (shared == Shared::pipe && other.is_input)) {
      return failure(Status::already_in_use, unit, path);
    }
  }

  Entry entry{.unit = unit, .path = path, .cut_pending = true};
  entry.descriptor = open_descriptor(path, O_WRONLY | O_CREAT);
  // A file that refuses writing may still be readable, so it gets a second try. `O_CREAT` stays in
  // that try: a missing file in a write-protected directory then gives `EACCES` and status 9, not
  // `ENOENT` and 29.
  if (entry.descriptor == no_descriptor && (errno == EPERM || errno == EACCES || errno == EROFS)) {
    // Without O_NONBLOCK, a named pipe would wait here for a writer.
    entry.descriptor = open_descriptor(path, O_RDONLY | O_CREAT | O_NONBLOCK);
    entry.read_only = true;
  }
  if (entry.descriptor == no_descriptor) return failure(status_of_failed_open(errno), unit, path);
  entry_of(unit) = std::move(entry);
  return {};
}

Outcome check_not_standard_output(Unit unit, std::string_view name) {
  const auto [status, path] = full_path(name);
  // A name that `full_path` refuses passes here, because `open_output_file` makes the same call
  // and reports it.
  if (status == Status::ok && shared_with(path, STDOUT_FILENO) == Shared::regular_file) {
    return failure(Status::already_in_use, unit, path);
  }
  return {};
}

Outcome failure_on(Unit unit, Status status) { return failure(status, unit, entry_of(unit).path); }

bool read_line(Unit unit, std::span<char> text) {
  constexpr std::string_view control_z = "\x1A";

  Entry& entry = entry_of(unit);
  std::string_view line;
  const Status status = entry.reader.next_line(entry.descriptor, line);
  if (status == Status::end_of_file) return false;
  if (status != Status::ok) report_refusal(status, entry);

  // Goes before the control-Z test, so that a control-Z with a carriage return behind it also ends
  // the input. Of two carriage returns, one stays.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line == control_z) return false;
  store(text, line);
  return true;
}

void write_line(Unit destination, std::string_view text) {
  Entry& entry = entry_of(destination);
  if (entry.read_only) {
    report_io_error(Status::write_to_read_only, destination, entry.path, no_system_error);
  }

  static std::string line;  // Kept, so that a line costs no allocation.
  line.assign(text).push_back('\n');
  if (!write_all(entry.descriptor, line)) report_refusal(Status::write_error, entry);
  // The first line overwrites the start of the old contents, then the file is cut to that line's
  // length: `A` and its line feed leave 2 bytes. `exchange` clears the flag, so later lines are
  // not cut.
  if (std::exchange(entry.cut_pending, false) && !cut_back(entry.descriptor, line.size())) {
    report_refusal(Status::write_error, entry);
  }
}

void write_card_line(Unit destination, const CardLine& line) {
  write_line(destination, without_trailing_blanks(line));
}

void close_file(Unit unit) {
  Entry& entry = entry_of(unit);
  // Even a refused close takes the descriptor away, and a terminal's name with it.
  const std::string path = path_of(entry);
  if (close(entry.descriptor) != 0) report_io_error(Status::close_error, unit, path, errno);
  // Marks the unit as closed. Otherwise `stop_program` would close the descriptor again, and
  // `open_output_file` would compare new files with it.
  entry = Entry{unit};
}

void stop_program(int stop_code) {
  if (stop_code != 0) write_line(standard_error, std::to_string(stop_code));
  // Closing here, ahead of the exit, lets a refused close end the run with status 28 in place of
  // `stop_code`.
  for (const Entry& entry : units) {
    if (is_open_file(entry)) close_file(entry.unit);
  }
  std::exit(stop_code);
}
