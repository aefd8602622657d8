/*
 * Runs cardtape on decks given as text and compares the tape byte for byte, together with status
 * and messages. The helpers build the expected tape from codes and record lengths, separately from
 * the program's own writer. The tables cover complete tapes, refusals and bad decks, failing
 * system calls and a memory limit.
 */
#include "testing/command.h"

namespace {

using namespace std::string_literals;

const std::string tape_mark(4, '\0');
// The letter A alone: length 1, code 0x31, one byte of padding that the length leaves out, and the
// length again. The s suffix keeps the zero bytes inside the literal.
const std::string record_a = "\x01\0\0\0\x31\0\x01\0\0\0"s;

std::string record(const std::string& codes) {
  // Only the lowest byte of the length is filled in, so a record here must stay below 256 codes.
  const std::string word = static_cast<char>(codes.size()) + std::string(3, '\0');
  return word + codes + std::string(codes.size() % 2, '\0') + word;
}

std::string repeated(const std::string& text, std::size_t count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

std::string letters(std::size_t count) { return repeated("A", count); }

/// One record of letters A for each count.
std::string records(std::initializer_list<std::size_t> counts) {
  std::string tape;
  for (const std::size_t count : counts) tape += record(std::string(count, '\x31'));
  return tape;
}

// The tape starts with 1000 question marks, so a short image that did not replace the old content
// would leave some behind.
Case writes(const std::string& name, const std::string& deck, const std::string& tape) {
  return {.name = name,
          .given = {{"deck", deck}, {"tape", std::string(1000, '?')}},
          .command = "cardtape deck tape",
          .written = {{"tape", tape + tape_mark}}};
}

/// Starts from the machine's characters in the order of their codes: the code table's inverse.
Case writes_every_character() {
  // The position of a character in this string is its code: the blank stands at 16 and A at 49,
  // which is 0x31.
  std::string deck = R"(`1234567890#@:>{ /STUVWXYZ|,%~\"-JKLMNOPQR!$*];_&ABCDEFGHI?.)[<})";
  std::string codes;
  for (char code = 0; code < 64; ++code) codes += code;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Lower case shares the code of its capital, so "a" also gets 49. The search finds the capital
    // among the first 64 characters, whatever has been added behind them.
    codes += static_cast<char>(deck.find(letter));
    deck += static_cast<char>(letter - 'A' + 'a');
  }
  deck += "='^(+\x7F";
  // These are the codes of the six characters just added, which share a code with another
  // character or have none: "=" goes with "#" at 0x0B, "^" with the blank at 0x10, and 0x7F
  // becomes 0.
  codes += "\x0B\x0C\x10\x1C\x30\0"s;
  for (char control = 1; control < ' '; ++control) {
    // A line feed would end the record. The zero byte is left out as well, since it stops the run.
    // The other 126 characters fit in one record of at most 167.
    if (control == '\n') continue;
    deck += control;
    codes += '\0';
  }
  return writes("EveryCharacter", deck, record(codes));
}

// A line of 200 gives pieces of 167 and 33, but one of exactly 167 gives no empty piece behind it.
// In the refill case 17 bytes, 389 lines of 168 and 167 letters make 65536, so the line feed
// arrives with the next read. Carriage return and control-Z are data with code 0. One device may
// be both deck and image, as nothing written there comes back.
const Cases tapes{
    writes("EmptyDeck", "", ""),
    writes("OddAndEvenLengths", "A\nAB\n", record_a + "\x02\0\0\0\x31\x32\x02\0\0\0"s),
    writes("EmptyLineIsTwoTapeMarks", "\nA", tape_mark + tape_mark + record_a),
    writes("BlanksCarriageReturnAndControlZStay", "A \r\n\x1A\nA\n",
           record("\x31\x10\0"s) + record("\0"s) + record_a),
    writes("LongLinesInPieces", letters(166) + '\n' + letters(200) + '\n' + letters(168),
           records({166, 167, 33, 167, 1})),
    writes("FullPiecesLeaveNoEmptyRecord",
           letters(167) + '\n' + letters(334) + "\n\n" + letters(167),
           records({167, 167, 167, 0, 167})),
    writes_every_character(),
    // The first read of 64 KiB ends just before the line feed of a full piece.
    writes("AcrossRefills", letters(16) + '\n' + repeated(letters(167) + '\n', 1000),
           records({16}) + repeated(records({167}), 1000)),
    {.name = "BetweenPipes",
     .command = "echo A | cardtape /dev/stdin /dev/stdout | cat",
     .out = record_a + tape_mark},
    {.name = "OneDeviceAsBoth", .command = "cardtape /dev/null /dev/null"},
};
RUN_CASES(Cardtape, tapes);

const Files deck_and_tape{{"deck", "A\n"}, {"tape", "OLD"}};
const std::string usage =
    "The number of command-line arguments must be exactly 2.\n"
    "The first is the input file, the second is the output file.\n";

/// No file changes.
Case refuses(const std::string& name, const std::string& command, int status,
             const std::string& err) {
  return {.name = name, .given = deck_and_tape, .command = command, .status = status, .err = err};
}

const Cases failures{
    {.name = "TooFewArguments", .command = "cardtape deck", .status = 1, .out = usage},
    {.name = "TooManyArguments",
     .given = deck_and_tape,
     .command = "cardtape deck tape more",
     .status = 1,
     .out = usage},
    refuses("NameIsTakenAsItStands", "cardtape ' deck' tape", 2,
            " deck: No such file or directory\n"),
    refuses("EmptyName", "cardtape '' tape", 2, "No such file or directory\n"),
    refuses("DirectoryAsDeck", "cardtape . tape", 2, ".: Is a directory\n"),
    refuses("DirectoryAsImage", "cardtape deck .", 3, ".: Is a directory\n"),
    refuses("LinkWithASlashAsImage", "ln -s \"$PWD/tape/\" ../link; cardtape deck ../link", 3,
            "../link: Is a directory\n"),
    refuses("SlashBehindALoopAsImage", "ln -s loop ../loop; cardtape deck ../loop/", 3,
            "../loop/: Is a directory\n"),
    refuses("LinkToTheDeckAsImage", "ln deck ../link; cardtape deck ../link", 3,
            "../link: is the deck file itself\n"),
    refuses("DeckInPlaceOfAClosedOutput", "cardtape deck /dev/stdout >&-", 3,
            "/dev/stdout: is the deck file itself\n"),
    refuses("OnePipeAsBoth", "cardtape /dev/stdin /dev/stdin < <(echo A)", 3,
            "/dev/stdin: is the deck file itself\n"),
    refuses("FullDeviceAtTheClose", "cardtape deck /dev/full", 5,
            "/dev/full: No space left on device\n"),
    refuses("FullDeviceStopsAnEndlessDeck", "cardtape <(yes) /dev/full", 5,
            "/dev/full: No space left on device\n"),
    refuses("FirstFailureIsReported", R"(printf 'A\n\x80' | cardtape /dev/stdin /dev/full)", 4,
            "/dev/stdin: line 2, column 1: byte 0x80 is not 7-bit ASCII text\n"),
    {.name = "HighByteInALaterPiece",
     .given = {{"deck", letters(167) + "\n\n" + letters(170) + "\xC3\xA9\nA\n"}},
     .command = "cardtape deck tape",
     .status = 4,
     .err = "deck: line 3, column 171: byte 0xC3 is not 7-bit ASCII text\n",
     .written = {{"tape", records({167, 0, 167})}}},
    {.name = "ZeroByteAtTheVeryEnd",
     .given = {{"deck", "A\nB\0"s}},
     .command = "cardtape deck tape",
     .status = 4,
     .err = "deck: line 2, column 2: byte 0x00 is not 7-bit ASCII text\n",
     .written = {{"tape", record_a}}},
    {.name = "ReportStaysOutOfTheImage",
     .given = {{"deck", "A\n\xFF"}},
     .command = "cardtape deck tape >&- 2>&-",
     .status = 4,
     .written = {{"tape", record_a}}},
};
RUN_CASES(CardtapeFailure, failures);

// With the look-up refused, the image is not opened, which saves the deck linked to it. After a
// refused read, whole records already in the buffer are still written: 72 bytes and 392 pieces of
// 167 make 65536. An unfinished piece such as "B" is dropped. When write and close both fail, the
// error of the write is the one reported.
const Cases traced{
    {.name = "LookUpOfTheImageRefused",
     .given = {{"deck", "A\n"}},
     .command = "ln deck tape; inject %%stat:error=EIO tape cardtape deck \"$PWD/tape\"",
     .status = 3,
     .err = "DIR/tape: Input/output error\n",
     .written = {{"tape", "A\n"}}},
    {.name = "ReadRefusedInMidLine",
     .given = {{"deck", "A\nB"}},
     .command = "inject read:error=EIO:when=2 deck cardtape deck tape",
     .status = 4,
     .err = "deck: Input/output error\n",
     .written = {{"tape", record_a}}},
    // The first read of 64 KiB ends with a full piece; nothing after the refused one is read.
    {.name = "ReadRefusedInMidDeck",
     .given = {{"deck", letters(71) + '\n' + letters(200'000)}},
     .command = "inject read:error=EIO:when=2 deck cardtape deck tape",
     .status = 4,
     .err = "deck: Input/output error\n",
     .written = {{"tape", records({71}) + repeated(records({167}), 392)}}},
    {.name = "NothingFollowsARefusedWrite",
     .given = {{"deck", letters(200'000)}},
     .command =
         "inject write:error=EIO:when=1 tape -e inject=close:error=EDQUOT cardtape deck tape",
     .status = 5,
     .err = "tape: Input/output error\n",
     .written = {{"tape", ""}}},
    {.name = "CloseRefused",
     .given = deck_and_tape,
     .command = "inject close:error=EDQUOT tape cardtape deck tape",
     .status = 5,
     .err = "tape: Disk quota exceeded\n",
     .written = {{"tape", record_a + tape_mark}}},
};
RUN_CASES(CardtapeTraced, traced);

// The line is five times the allowed address space, so the run succeeds only if the line is
// handled in pieces.
const Cases limited{
    {.name = "MemoryDoesNotGrowWithALine",
     .command = "long_line 100M | prlimit --as=20000000 cardtape /dev/stdin /dev/null"},
};
RUN_CASES(CardtapeLimited, limited);

}  // namespace
