// Inputs and standard streams are shown on cardmerge, output files on phasecut.

#include <csignal>
#include <random>

#include "testing/command.h"

namespace {

using namespace std::string_literals;

/// Serves as any deck of cardmerge.
const Files colon{{"p2", ":\n"}};

// Expects `cards` from `deck` as the first input. The `:` from `p2` must follow, which shows that
// the run went on to the second deck after the first had ended; `/dev/null` adds nothing as the
// third.
Case reads(const std::string& name, const std::string& deck, const std::string& cards) {
  return {.name = name,
          .given = {{"deck", deck}, {"p2", ":\n"}},
          .command = "cardmerge deck p2 /dev/null",
          .out = cards + ":\n"};
}

/// Lines of every length and byte, enough of them to straddle several refills of the buffer.
Case reads_any_bytes() {
  // Seeded by default, so the bytes are the same in every run and a failure can be repeated.
  std::mt19937 random;
  std::string deck;
  std::string cards;
  while (deck.size() < 500'000) {
    std::string line(random() % 300, ' ');
    for (char& byte : line) {
      // A line feed is drawn again, since it would split the line and make the expected cards
      // wrong.
      do byte = static_cast<char>(random());
      while (byte == '\n');
    }
    // The dots keep a random line from ending in a carriage return, which `read_line` would drop,
    // and from being a lone control-Z, which would end the deck early.
    line += "..";
    deck += line + '\n';
    // The cut comes before the blanks go, as in the program: a blank that the cut leaves in column
    // 80 must vanish too.
    line = line.substr(0, 80);
    // For a line of blanks alone `find_last_not_of` gives `npos`, and adding 1 wraps it to 0,
    // which leaves an empty card.
    cards += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
  }
  return reads("AnyBytes", deck, cards);
}

// The expected cards follow from `read_line` and `write_card_line`. Only byte 32 is trimmed, so a
// tab or a zero byte at the end stays. In the control-Z case the first line has a blank behind its
// control-Z and is an ordinary card; the third has a carriage return there, which goes first, and
// so ends the deck before `B`. A last line without a line feed still counts. `ReadOnlyDeck` names
// one file three times, which inputs may do, since `open_input_file` does not look for sharing.
const Cases reading{
    reads("TrailingBlanksGoAndTabsStay", " A  \n   \n\nB \t \n\0\n"s, " A\n\n\nB \t\n\0\n"s),
    reads("CutAtColumn80", std::string(79, 'A') + "BC\nD\n", std::string(79, 'A') + "B\nD\n"),
    reads("EmptyLineStandsAlone", "A\n\n" + std::string(80, 'B') + '\n',
          "A\n\n" + std::string(80, 'B') + '\n'),
    reads("OneCarriageReturnGoes", "A\r\n\r\r\n\r\nB\rC\nD\r", "A\n\r\n\nB\rC\nD\n"),
    reads("LoneControlZEndsTheDeck", "\x1A \nA\x1A\n\x1A\r\nB\n", "\x1A\nA\x1A\n"),
    reads("LastLineFillsTheBuffer", std::string(131072, 'A'), std::string(80, 'A') + "\n"),
    reads_any_bytes(),
    // Searching the line anew after each read would take several times the allowance.
    {.name = "HugeLineThroughAPipe",
     .given = colon,
     .command = "{ long_line 400M; echo; echo NEXT; } | "
                "prlimit --cpu=15 cardmerge /dev/stdin p2 /dev/null",
     .out = std::string(80, 'X') + "\nNEXT\n:\n"},
    {.name = "PipesEnd",
     .command = "mkfifo fifo; echo A >fifo & echo : | cardmerge fifo /dev/stdin <(echo B)",
     .out = "A\nB\n:\n"},
    {.name = "ReadOnlyDeck",
     .given = colon,
     .command = "chmod 444 p2; unprivileged cardmerge p2 p2 p2",
     .out = ":\n:\n:\n"},
    {.name = "TildeIsHome",
     .given = {{"home/p2", ":\n"}},
     .command = "HOME=$PWD/home cardmerge /dev/null '~/p2' /dev/null",
     .out = ":\n"},
};
RUN_CASES(Reading, reading);

/// `prefix`, then cardmerge with `deck` as its Phase 1 deck, which must not open.
Case input_fails(const std::string& name, const std::string& prefix, const std::string& deck,
                 int status, const std::string& text) {
  return {.name = name,
          .given = colon,
          .command = prefix + " cardmerge '" + deck + "'",
          .status = 1,
          .err = "Unable to open Phase 1 \"" + deck + "\"\nStatus " + std::to_string(status) +
                 "\n" + text + "\n1\n"};
}

const Cases failed_inputs{
    input_fails("Unreadable", "chmod 0 p2; unprivileged", "p2", 9,
                "permission to access file denied, unit 10, file DIR/p2"),
    input_fails("Directory", "mkdir d;", "d", 30, "open failure, unit 10, file DIR/d"),
    input_fails("LinkLoop", "ln -s loop loop;", "loop", 30, "open failure, unit 10, file DIR/loop"),
    input_fails("NoTerminal", "setsid -w", "/dev/tty", 42,
                "no such device, unit 10, file /dev/tty"),
    input_fails("ThroughAFile", "", "p2/x", 43,
                "file name specification error, unit 10, file DIR/p2/x"),
    input_fails("TooLongForTheSystem", "", "/" + std::string(4095, 'n'), 43,
                "file name specification error, unit 10, file /" + std::string(34, 'n')),
    input_fails("TooLongForUs", "", "/" + std::string(4096, 'n'), 785,
                "file path is longer than the limit of 4096 characters"),
    input_fails("NoHome", "env -u HOME", "~/gone", 29, "file not found, unit 10, file /gone"),
    input_fails("NoCurrentDirectory", "mkdir d; cd d; rmdir ../d;", "gone", 29,
                "file not found, unit 10, file ./gone"),
};
RUN_CASES(OpenInput, failed_inputs);

// Its 45 bytes outlast the 8 that `phasecut` writes to `rest`, so a cut that did not happen would
// show as a tail of old text.
const std::string old = "OLD CARDS, MORE OF THEM THAN ANY TEST WRITES\n";
// `phasecut` sends `A` and the `;;;;;` line to its second argument, on unit 11, and the `_____`
// line to its third, on unit 12. A case can thus tell from the files how far a run got.
const Files cut{{"deck", "A\n_____\n;;;;;\n"}, {"rest", old}, {"section", old}};

// Where an open fails, the exit status is the position of the refused argument. In
// `ReadOnlyFileFailsAtItsFirstLine`, `rest` already holds `A`, because the read-only `section`
// opens without complaint and fails when `_____` is due. `ReaderGone` ignores the pipe signal in
// the shell, and the program inherits that, so the write returns an error instead of killing it.
// With standard output closed, `/dev/stdout` must be missing: had the deck taken descriptor 1, the
// name would have led to the deck.
const Cases outputs{
    {.name = "NewFileFollowsTheUmask",
     .given = cut,
     .command = "umask 002; phasecut deck new /dev/null && stat -c %a new",
     .out = "664\n",
     .written = {{"new", "A\n;;;;;\n"}}},
    {.name = "DevicesAndPipesMayBeRepeated",
     .given = cut,
     .command = "phasecut deck /dev/null /dev/null && phasecut deck /dev/stdout /dev/stdout | cat",
     .out = "A\n_____\n;;;;;\n"},
    {.name = "PipeThatIsTheInput",
     .given = cut,
     .command = "phasecut /dev/stdin rest /dev/stdin < <(cat deck)",
     .status = 3,
     .err = "Unable to open output file \"/dev/stdin\"\nStatus 50\n"
            "file already in use, unit 12, file /dev/stdin\n3\n"},
    {.name = "TerminalIsReadAndWritten",
     .given = cut,
     .command = "script -qec 'phasecut /dev/tty /dev/tty section' /dev/null <deck >/dev/null",
     .written = {{"section", "_____\n"}}},
    // Beyond a 32-bit build's defaults. Both are undone, since the fixture could not read them.
    {.name = "LateDateAndLargeSize",
     .given = cut,
     .command = "truncate -s 5G rest && touch -d 2040-01-01 deck section && "
                "phasecut deck rest section; echo $?; truncate -s '<1K' rest; touch deck section",
     .out = "0\n",
     .written = {{"rest", "A\n;;;;;\n"}, {"section", "_____\n"}}},
    {.name = "LinkWithASlashBehindAFile",
     .given = cut,
     .command = "ln -s \"$PWD/rest/\" ../link; phasecut deck ../link section",
     .status = 2,
     .err = "Unable to open output file \"../link\"\nStatus 30\n"
            "open failure, unit 11, file DIR/../link\n2\n"},
    {.name = "SlashBehindANameThatCannotBeLookedUp",
     .given = cut,
     .command = "mkdir -m 600 d; ln -s d/f link; unprivileged phasecut deck link/ section",
     .status = 2,
     .err = "Unable to open output file \"link/\"\nStatus 30\n"
            "open failure, unit 11, file DIR/link/\n2\n"},
    {.name = "FileBehindStandardOutput",
     .given = cut,
     .command = "phasecut deck /dev/null /dev/stdout",
     .out = "_____\n"},
    {.name = "NamedPipeWaitsForItsReader",
     .given = cut,
     .command = "mkfifo fifo; phasecut deck /dev/null fifo & sleep 0.2; cat fifo; wait $!",
     .out = "_____\n"},
    {.name = "ReaderGone",
     .command = "trap '' PIPE; yes 2>&- | phasecut /dev/stdin /dev/stdout /dev/null | true",
     .status = 38,
     .err = "phasecut: Broken pipe\n"
            "phasecut: error 38: error during write, unit 11, file /dev/stdout\n"},
    {.name = "ReadOnlyFileFailsAtItsFirstLine",
     .given = cut,
     .command = "chmod 444 section; unprivileged phasecut deck rest section",
     .status = 47,
     .err = "phasecut: error 47: write to READONLY file, unit 12, file DIR/section\n",
     .written = {{"rest", "A\n"}}},
    {.name = "ReadOnlyPipeDoesNotWait",
     .given = cut,
     .command = "mkfifo -m 444 fifo; unprivileged phasecut deck fifo fifo",
     .status = 47,
     .err = "phasecut: error 47: write to READONLY file, unit 11, file DIR/fifo\n"},
    {.name = "ReadOnlyDirectory",
     .given = cut,
     .command = "mkdir -m 555 d; unprivileged phasecut deck d/rest section",
     .status = 2,
     .err = "Unable to open output file \"d/rest\"\nStatus 9\n"
            "permission to access file denied, unit 11, file DIR/d/rest\n2\n"},
    {.name = "RunningProgram",
     .given = cut,
     .command = "cp \"$PROGRAM_DIR/phasecut\" .. && ../phasecut deck ../phasecut section",
     .status = 2,
     .err = "Unable to open output file \"../phasecut\"\nStatus 30\n"
            "open failure, unit 11, file DIR/../phasecut\n2\n"},
    {.name = "NoFileTakesAClosedStandardOutput",
     .given = cut,
     .command = "phasecut /dev/null /dev/stdout section >&-",
     .status = 2,
     .err = "Unable to open output file \"/dev/stdout\"\nStatus 29\n"
            "file not found, unit 11, file /dev/stdout\n2\n"},
    {.name = "NoFileTakesAClosedStandardError",
     .given = cut,
     .command = "phasecut /dev/null rest section 2>&-",
     .status = 38},
    {.name = "AllStandardStreamsClosed",
     .given = cut,
     .command = "phasecut /dev/null rest section <&- >&- 2>&-",
     .status = 38},
};
RUN_CASES(OutputFile, outputs);

// Standard output is reported as unit -1 with a path found from its descriptor. Where standard
// error fails, 38 is the one trace left: reading `/proc/self/mem` fails and would end with 39, but
// the report cannot be written either. `ClosedInputStaysClosed` would open a deck through
// `/dev/stdin` if an earlier file had taken descriptor 0. In the last case the signal keeps its
// default action and kills the program, which the shell shows as 128 plus the signal's number.
const Cases streams{
    {.name = "FullDevice",
     .given = colon,
     .command = "cardmerge p2 p2 p2 >/dev/full",
     .status = 38,
     .err = "cardmerge: No space left on device\n"
            "cardmerge: error 38: error during write, unit -1, file /proc/PID/fd/1\n"},
    {.name = "FailureMessageCannotBeWritten", .command = "cardmerge 2>/dev/full", .status = 38},
    {.name = "ErrorReportCannotBeWritten",
     .command = "cardmerge /proc/self/mem 2>&-",
     .status = 38},
    {.name = "ClosedInputStaysClosed",
     .given = colon,
     .command = "cardmerge /dev/null p2 /dev/stdin <&-",
     .status = 3,
     .err = "Unable to open Program \"/dev/stdin\"\nStatus 29\n"
            "file not found, unit 11, file /dev/stdin\n3\n"},
    {.name = "BrokenPipeSignalIsNotHandled",
     .command = "yes | cardmerge /dev/stdin | true; exit ${PIPESTATUS[1]}",
     .status = 128 + SIGPIPE},
};
RUN_CASES(Streams, streams);

// `when=1` or `when=2` limits a fault to that call; without it, all matching calls fail. This
// separates two cases: `EROFS` on both opens gives status 9, but on the first alone the read-only
// try succeeds and the first line fails with 47. A cut refused with `EIO` ends the run after 2
// bytes, with the old text from byte 2 on still there; `EINVAL` is let pass, and all 8 bytes are
// written over the old text. Three decks of three lines make the 9 writes.
const Cases traced{
    {.name = "ReadRefused",
     .given = colon,
     .command = "inject read:error=EIO:when=2 p2 cardmerge p2",
     .status = 39,
     .out = ":\n",
     .err = "cardmerge: Input/output error\n"
            "cardmerge: error 39: error during read, unit 10, file DIR/p2\n"},
    {.name = "CloseRefused",
     .given = colon,
     .command = "inject close:error=EIO p2 cardmerge /dev/null p2 p2",
     .status = 28,
     .out = ":\n",
     .err = "cardmerge: Input/output error\n"
            "cardmerge: error 28: CLOSE error, unit 11, file DIR/p2\n"},
    {.name = "CloseRefusedAtTheStop",
     .given = cut,
     .command = "inject close:error=EDQUOT section phasecut deck /dev/null section",
     .status = 28,
     .err = "phasecut: Disk quota exceeded\n"
            "phasecut: error 28: CLOSE error, unit 12, file DIR/section\n",
     .written = {{"section", "_____\n"}}},
    {.name = "ReadOnlyFileSystem",
     .given = cut,
     .command = "inject openat:error=EROFS rest phasecut deck rest section",
     .status = 2,
     .err = "Unable to open output file \"rest\"\nStatus 9\n"
            "permission to access file denied, unit 11, file DIR/rest\n2\n"},
    {.name = "ImmutableFileOrFileSystemFailsAtTheFirstLine",
     .given = cut,
     .command = "for error in EPERM EROFS; do "
                "inject openat:error=$error:when=1 rest phasecut deck rest section; done",
     .status = 47,
     .err = "phasecut: error 47: write to READONLY file, unit 11, file DIR/rest\n"
            "phasecut: error 47: write to READONLY file, unit 11, file DIR/rest\n"},
    {.name = "LookUpOfAnOutputRefused",
     .given = cut,
     .command = "ln -f deck rest; inject %%stat:error=EIO rest phasecut deck rest section",
     .status = 2,
     .err = "Unable to open output file \"rest\"\nStatus 30\n"
            "open failure, unit 11, file DIR/rest\n2\n",
     .written = {{"rest", cut.at("deck")}}},
    {.name = "LookUpOfTheInputRefusedAllowsOnlyANewFile",
     .given = cut,
     .command = "inject %%stat:error=EACCES deck phasecut deck new section",
     .status = 3,
     .err = "Unable to open output file \"section\"\nStatus 9\n"
            "permission to access file denied, unit 12, file DIR/section\n3\n",
     .written = {{"new", ""}}},
    {.name = "CutRefused",
     .given = cut,
     .command = "inject /^ftruncate:error=EIO rest phasecut deck rest section",
     .status = 38,
     .err = "phasecut: Input/output error\n"
            "phasecut: error 38: error during write, unit 11, file DIR/rest\n",
     .written = {{"rest", "A\n" + old.substr(2)}}},
    {.name = "FileThatCannotBeCut",
     .given = cut,
     .command = "inject /^ftruncate:error=EINVAL rest phasecut deck rest /dev/null",
     .written = {{"rest", "A\n;;;;;\n" + old.substr(8)}}},
    {.name = "InterruptedReadIsRepeated",
     .given = colon,
     .command = "inject read:error=EINTR:when=1 p2 cardmerge /dev/null p2 /dev/null",
     .out = ":\n"},
    {.name = "InterruptedWriteIsRepeated",
     .given = colon,
     .command = "inject write:error=EINTR:when=1 result cardmerge p2 p2 p2 >result",
     .written = {{"result", ":\n:\n:\n"}}},
    // The injected call writes nothing, so the two bytes it claims are missing.
    {.name = "PartialWriteIsContinued",
     .given = colon,
     .command =
         "echo ABCD | inject write:retval=2:when=1 result cardmerge /dev/stdin p2 p2 >result",
     .written = {{"result", "CD\n:\n:\n"}}},
    {.name = "OneWriteForEachLine",
     .given = {{"p2", "A\n:\nB\n"}},
     .command = "strace -e trace=write cardmerge p2 p2 p2 2>&1 >/dev/null | grep -c ^write",
     .out = "9\n"},
    {.name = "TerminalIsNamedByItsDevice",
     .given = colon,
     .command = "script -qec 'tty >../tty; strace -o /dev/null -e inject=write:error=EIO:when=1 "
                "cardmerge p2 2>../report' /dev/null; sed \"s|$(<../tty)|TTY|\" ../report",
     .out = "cardmerge: Input/output error\n"
            "cardmerge: error 38: error during write, unit -1, file TTY\n"},
};
RUN_CASES(UnitsTraced, traced);

// `/dev/zero` never yields a line feed, so its line grows until the buffer meets the limit; the
// `:` of the first deck is out by then. In contrast, 50M in lines of 1000 must fit into 20 MB,
// since the buffer is reused. The search for the unit's limit goes down in steps of 32 KiB:
// coarser ones could jump from a run that works to one that cannot even start. With three
// descriptors allowed and input closed, only number 0 is free, and a file must not take it.
const Cases limited{
    {.name = "LineOutgrowsMemory",
     .given = colon,
     .command = "prlimit --as=50000000 cardmerge p2 /dev/zero",
     .status = 98,
     .out = ":\n",
     .err = "cardmerge: Cannot allocate memory\ncardmerge: error 98: cannot allocate memory for "
            "the file buffer - out of memory, unit 10, file /dev/zero\n"},
    {.name = "MemoryDoesNotGrowWithTheDeck",
     .given = colon,
     .command = "long_line 50M | fold -w 1000 | "
                "prlimit --as=20000000 cardmerge /dev/stdin p2 /dev/null >/dev/null"},
    // Lowers the limit until the run no longer gets as far as the missing Phase 2 deck.
    {.name = "NoMemoryForAUnit",
     .given = colon,
     .command = "kib=12000; while prlimit --as=$((kib * 1024)) cardmerge p2 &>../report; "
                "[ $? = 2 ]; do ((kib -= 32)); done; cat ../report",
     .out = "Unable to open Phase 1 \"p2\"\nStatus 41\ninsufficient virtual memory\n1\n"},
    input_fails("NoDescriptorAbove2", "<&- prlimit --nofile=3", "p2", 603, "too many open files"),
};
RUN_CASES(UnitsLimited, limited);

}  // namespace
