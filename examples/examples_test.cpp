/*
 * Runs the example decks and listing through the programs from end to end. The tape rows merge
 * three decks, write them to a tape, and then either boot it in the simulator or dump its records.
 * The other two rows read their input straight from the source folder and write into the scratch
 * folder.
 */
#include "testing/command.h"

namespace {

/// Works on a copy outside the folder whose files are checked.
const std::string in_examples = "cp -r \"$SOURCE_DIR/examples\" .. && cd ../examples && ";
// The steps are joined by "&&", so a failing program ends the chain and the row's output is
// missing.
const std::string make_tape = in_examples +
                              "cardmerge phase-1.deck phase-2.deck program.deck >demo.deck && "
                              "cardtape demo.deck demo.tap && ";

// The record lengths 24, 1, 55 and 22 match the four printed lines, the empty one being a record
// of length 1. The equate row names no output file, so "sym05" comes from "phase-05.lst" and lands
// in the working folder, not beside the listing.
const Cases examples{
    {.name = "TapeBootsAndPrintsTheProgramDeck",
     .needs = "i1401",
     .command = make_tape + "i1401 boot.sim | grep -o 'HALT instruction' && cat demo.lpt",
     .out = "HALT instruction\n"
            "HELLO FROM THE IBM 1401.\n"
            "\n"
            "THESE CARDS WERE MERGED INTO A DECK, WRITTEN TO A TAPE,\n"
            "READ BACK AND PRINTED.\n"},
    {.name = "TapeHoldsARecordForEachCardAndOneTapeMark",
     .needs = "mtdump",
     .command = make_tape + "mtdump demo.tap | grep -Eio 'length = [0-9]+|end of .*'",
     .out = "length = 16\nlength = 45\nlength = 24\nlength = 1\nlength = 55\nlength = 22\n"
            "length = 28\nlength = 40\nend of tape file 1\nEnd of physical tape\n"},
    {.name = "EquatesOfTheListing",
     .command = "equlist \"$SOURCE_DIR/examples/phase-05.lst\"",
     .written = {{"sym05",
                  "     sym05     headr\n"
                  "     NEXT      equ  401   CLEAR THE PRINT AREA\n"
                  "     TITLE     equ  425   HEADING OF THE FIRST PAGE\n"
                  "     LINES     equ  427   LINES PRINTED\n"}}},
    {.name = "SectionOfThePhase59Deck",
     .command = "phasecut \"$SOURCE_DIR/examples/phase-59.deck\" rest section",
     .written =
         {{"rest",
           "FIRST CARD OF THE PHASE\n;;;;; THE OVERLAY HAS ENDED\nLAST CARD OF THE PHASE\n"},
          {"section",
           "_____ THE OVERLAY BEGINS\nFIRST CARD OF THE OVERLAY\nLAST CARD OF THE OVERLAY\n"}}},
};
RUN_CASES(Examples, examples);

}  // namespace
