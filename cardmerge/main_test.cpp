/*
 * Runs cardmerge on small decks and states the expected output, messages, stop status and files
 * for each command. The tables move from successful merges through failed opens to an output that
 * is also a deck, and end with system calls made to fail. Decks shared by many cases are declared
 * first.
 */
#include "testing/command.h"

namespace {

const Files decks{{"p1", "ONE\n"}, {"p2", "HEAD\n:\nTAIL\n"}, {"prog", "PROG\n"}};
const std::string assembled = "ONE\nHEAD\nPROG\n:\nTAIL\n";
// With 200 characters the name is longer than the 80 to which status texts are cut, so a deck file
// named by its first 80 characters shows whether the open uses the whole name.
const std::string long_name(200, 'n');

// A colon line needs the colon in column 1 and four blanks behind it, and a line that ends early
// counts as blank there: a lone ":" matches, while " :", ":   X" and ":" with a tab do not. Only
// the first match in Phase 2 splits the deck; colon lines in Phase 1 and the program deck are
// plain cards. Without a match the run stops with 5 before the third deck is opened, so its
// missing file goes unreported.
const Cases assembly{
    {.name = "InsertsBeforeTheFirstColonLineOfPhase2Only",
     .given = {{"p1", ":    IN PHASE 1\n"},
               {"p2", " :\n:   X\n:\t\n:    FIRST  \n:    SECOND\nTAIL\n"},
               {"prog", "A\n:\nB\n"}},
     .command = "cardmerge p1 p2 prog ignored",
     .out = ":    IN PHASE 1\n :\n:   X\n:\t\nA\n:\nB\n:    FIRST\n:    SECOND\nTAIL\n"},
    {.name = "EmptyDecksAroundALoneColon",
     .given = {{"empty", ""}, {"p2", ":"}},
     .command = "cardmerge empty p2 empty",
     .out = ":\n"},
    {.name = "OneFileAsAllThreeDecks",
     .given = decks,
     .command = "cardmerge p2 p2 p2",
     .out = "HEAD\n:\nTAIL\nHEAD\nHEAD\n:\nTAIL\n:\nTAIL\n"},
    {.name = "LongNameIsOpenedWhole",
     .given = {{long_name, ":\n"}, {long_name.substr(0, 80), "WRONG\n"}},
     .command = "n=" + long_name + "; cardmerge $n $n $n",
     .out = ":\n:\n:\n"},
    {.name = "NoColonLineStopsBeforeTheProgramDeck",
     .given = decks,
     .command = "cardmerge p1 prog missing >result 2>&1",
     .status = 5,
     .written = {{"result",
                  "ONE\nPROG\nPhase 1-2 ended before the colon after the source deck\n5\n"}}},
};
RUN_CASES(Cardmerge, assembly);

// Cards copied before the failing open stay in the output. The first message line keeps leading
// blanks of the name, the path does not. In the last case "file not found, unit 11, file /" takes
// 31 characters and the letters 48, so the cut at 80 falls just behind a blank, which is then
// trimmed.
const Cases failed_opens{
    {.name = "NoArguments",
     .command = "cardmerge",
     .status = 1,
     .err = "Unable to open Phase 1 \"\"\nStatus 43\n"
            "file name specification error, unit 10, file \"Unknown\"\n1\n"},
    {.name = "Phase2WithBlanksAroundItsName",
     .given = decks,
     .command = "cardmerge p1 '  gone ' prog",
     .status = 2,
     .out = "ONE\n",
     .err = "Unable to open Phase 2 \"  gone\"\nStatus 29\n"
            "file not found, unit 10, file DIR/gone\n2\n"},
    {.name = "ProgramWithAStatusTextCutAtABlank",
     .given = decks,
     .command = "cardmerge p1 p2 '/" + std::string(48, 'n') + " " + long_name + "'",
     .status = 3,
     .out = "ONE\nHEAD\n",
     .err = "Unable to open Program \"/" + std::string(48, 'n') + " " + long_name +
            "\"\nStatus 29\nfile not found, unit 11, file /" + std::string(48, 'n') + "\n3\n"},
};
RUN_CASES(CardmergeOpen, failed_opens);

// All three decks are compared with the output before the first open, so the program deck is
// refused although Phase 1 is missing. The file size limit ends a run that would copy its own
// output.
const Cases outputs{
    {.name = "IsTheProgramDeck",
     .given = decks,
     .command = "ulimit -f 10; cardmerge missing p2 prog >>prog",
     .status = 3,
     .err = "Unable to open Program \"prog\"\nStatus 50\n"
            "file already in use, unit 11, file DIR/prog\n3\n"},
    {.name = "IsLinkedToTwoDecks",
     .given = decks,
     .command = "ulimit -f 10; ln -s p2 link; cardmerge p1 link p2 >>p2",
     .status = 2,
     .err = "Unable to open Phase 2 \"link\"\nStatus 50\n"
            "file already in use, unit 10, file DIR/link\n2\n"},
    {.name = "IsThePhase1Deck",
     .given = decks,
     .command = "ulimit -f 10; cardmerge p1 p2 prog 1<>p1",
     .status = 1,
     .err = "Unable to open Phase 1 \"p1\"\nStatus 50\n"
            "file already in use, unit 10, file DIR/p1\n1\n"},
    {.name = "IsADeviceThatIsAlsoRead",
     .given = decks,
     .command = "cardmerge /dev/null p2 /dev/null >/dev/null"},
    {.name = "IsNeverCutBack",
     .given = decks,
     .command = "echo OLD >result; cardmerge p1 p2 prog >>result",
     .written = {{"result", "OLD\n" + assembled}}},
    {.name = "IsClosed",
     .given = decks,
     .command = "cardmerge p1 p2 prog >&-",
     .status = 38,
     .err = "cardmerge: Bad file descriptor\n"
            "cardmerge: error 38: error during write, unit -1, file /proc/PID/fd/1\n"},
};
RUN_CASES(CardmergeOutput, outputs);

// A refused look-up proves no sharing, so the merge goes on. A refused close changes the status
// even though all cards are already in the file.
const Cases traced{
    {.name = "RefusedLookUpOfADeckHasNoEffect",
     .given = decks,
     .command = "inject %%stat:error=EIO prog cardmerge p1 p2 prog",
     .out = assembled},
    {.name = "CloseOfTheOutputRefused",
     .given = decks,
     .command = "inject close:error=EDQUOT result cardmerge p1 p2 prog >result",
     .status = 28,
     .err = "cardmerge: Disk quota exceeded\n"
            "cardmerge: error 28: CLOSE error, unit -1, file /proc/PID/fd/1\n",
     .written = {{"result", assembled}}},
};
RUN_CASES(CardmergeTraced, traced);

}  // namespace
