/*
 * Runs equlist on small listings and checks the equate file, the messages and the exit status. The
 * rows cover explicit names, names derived from the listing's own name, and a close that fails.
 * Most share a listing with one selected line, so the expected file is a header and one equate
 * line.
 */
#include "testing/command.h"

namespace {

const std::string listing = "NOT SELECTED\n      *       START\n";
// The label moves from column 15 to column 6. Value and remark are blank, so the line ends at
// column 26, just before the remark column.
const std::string equate = "     START     equ        \n";
const std::string long_name(200, 'n');

// In the first row the line holding \x1A ends the input, so the listing text after it adds no
// third equate line. In the second row the last command could derive no name from "list", yet
// succeeds because no line is selected. The status text is cut at 132 characters: 31 up to the
// slash, then 101 of the name.
const Cases runs{
    {.name = "ReplacesAnOldEquateFile",
     .given = {{"phase-05.lst", listing + "      **\r\n      *       START\r\n\x1A\n" + listing},
               {"phase-07", std::string(500, '?')}},
     .command = "equlist phase-05.lst ' phase-07' ignored",
     .written = {{"phase-07", "     phase-07  headr\n" + equate + equate}}},
    {.name = "NoSelectedLineTouchesNothing",
     .given = {{"list", "NOT SELECTED\n"}, {"old", "OLD\n"}},
     .command = "equlist list old && equlist list new && equlist list no/such && equlist list"},
    {.name = "LongNamesAreOpenedWhole",
     .given = {{long_name + "1", listing}},
     .command = "equlist " + long_name + "1 " + long_name + "2",
     .written = {{long_name + "2",
                  "     nnnnnnnnnnheadr" + std::string(117, 'n') + "\n" + equate}}},
    {.name = "ListingNotOpened",
     .command = "equlist /" + long_name + " out",
     .status = 1,
     .err = "Unable to open input file \"/" + long_name +
            "\"\nStatus = 29\nfile not found, unit 10, file /" + std::string(101, 'n') + "\n1\n"},
    {.name = "ListingAsEquateFile",
     .given = {{"list", listing}},
     .command = "equlist list ./list",
     .status = 1,
     .err = "Unable to open output file \"./list\"\nStatus = 50\n"
            "file already in use, unit 11, file DIR/./list\n1\n"},
};
RUN_CASES(Equlist, runs);

// The blank second argument asks for the derived name. Blanks before the listing's name must not
// shift its column 7. The header pads or cuts the name to the ten columns before "headr".
Case gives(const std::string& name, const std::string& file, const std::string& sym) {
  return {.name = name,
          .given = {{file, listing}},
          .command = "equlist '  " + file + "' ' '",
          .written = {{sym, "     " + (sym + "     ").substr(0, 10) + "headr\n" + equate}}};
}

// No equate file is expected, because the name is derived before anything is opened for output.
// The last "1" in the error text is the stop code.
Case fails(const std::string& name, const std::string& file, const std::string& status_and_text) {
  return {.name = name,
          .given = {{file, listing}},
          .command = "equlist " + file,
          .status = 1,
          .err = "Unable to read phase number from \"" + file + "\"\nStatus = " + status_and_text +
                 ", unit 10, file DIR/" + file + "\n1\n"};
}

const std::string no_number = "-1\nend-of-file during read";

// Folder names do not count towards column 7, so the 12 in "build/12/a" is no help. In
// "phase15.lst" the number begins in column 6, so the 5 in column 7 does not begin one. 2147483648
// is one more than a signed 32-bit integer holds.
const Cases default_names{
    gives("OneDigit", "phase-5.lst", "sym05"),
    gives("TwoDigitsToTheEnd", "phase-10", "sym10"),
    gives("InADirectory", "build/12/phase-009.lst", "sym09"),
    gives("ThreeDigits", "phase-100.lst", "sym100"),
    fails("ShortName", "build/12/a", no_number),
    fails("SignInColumn7", "phase--5.lst", no_number),
    fails("DigitInColumn6", "phase15.lst", no_number),
    fails("TooLarge", "phase-2147483648.lst", "63\noutput conversion error"),
};
RUN_CASES(EqulistDefaultName, default_names);

// The data has reached the file before the close fails, so the contents are complete although the
// run ends with status 28.
const Cases traced{
    {.name = "CloseRefused",
     .given = {{"list", listing}},
     .command = "inject close:error=EDQUOT out equlist list out",
     .status = 28,
     .err = "equlist: Disk quota exceeded\nequlist: error 28: CLOSE error, unit 11, file DIR/out\n",
     .written = {{"out", "     out       headr\n" + equate}}},
};
RUN_CASES(EqulistTraced, traced);

}  // namespace
