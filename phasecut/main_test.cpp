/*
 * Runs phasecut on short decks and compares both output files, the messages and the exit status.
 * One group follows cards through the cut, including decks that lack a signal. The other makes
 * each of the three opens fail in turn, which shows by the stop code where the run ended and what
 * it had done to the files by then.
 */
#include "testing/command.h"

namespace {

const std::string deck = "A\n_____\nB\n;;;;;\nC\n";
// Its length makes a tail left over from the old contents show up in the comparison.
const std::string old = "OLD CARDS, MORE OF THEM THAN ANY TEST WRITES\n";
// The closing "6" is the stop code, which is also the exit status.
const std::string no_signals = "End of file before finding the signals in phase-59\n6\n";
const std::string long_name(200, 'n');

// In the first row a signal counts only from column 1 and with all five characters, but text may
// follow it, as in ";;;;;END". An old section file keeps its contents when no card is written to
// it. In the last row the line holding \x1A ends the deck, so the end signal behind it is not
// seen.
const Cases cuts{
    {.name = "CutsTheFirstSectionOnly",
     .given = {{"deck",
                ";;;;;\n____\n _____\n_____ START  \r\n_____\n;;;;\n;;;;;END\n_____\n;;;;;\n"}},
     .command = "phasecut deck rest section ignored",
     .written = {{"rest", ";;;;;\n____\n _____\n;;;;;END\n_____\n;;;;;\n"},
                 {"section", "_____ START\n_____\n;;;;\n"}}},
    {.name = "SignalsAloneReplaceOldFiles",
     .given = {{"deck", "_____\n;;;;;"}, {"rest", old}, {"section", old}},
     .command = "phasecut deck rest section",
     .written = {{"rest", ";;;;;\n"}, {"section", "_____\n"}}},
    {.name = "LongNamesAreOpenedWhole",
     .given = {{long_name, deck}},
     .command = "n=" + long_name + "; phasecut $n ${n}1 ${n}2",
     .written = {{long_name + "1", "A\n;;;;;\nC\n"}, {long_name + "2", "_____\nB\n"}}},
    {.name = "NoStartSignalKeepsAnOldSection",
     .given = {{"deck", "A\n;;;;;\n"}, {"section", old}},
     .command = "phasecut deck rest section",
     .status = 6,
     .err = no_signals,
     .written = {{"rest", "A\n;;;;;\n"}}},
    {.name = "NoEndSignal",
     .given = {{"deck", "_____\nB\n\x1A\n;;;;;\n"}},
     .command = "phasecut deck rest section",
     .status = 6,
     .err = no_signals,
     .written = {{"rest", ""}, {"section", "_____\nB\n"}}},
};
RUN_CASES(Phasecut, cuts);

// The status text is cut at 127 characters: 31 up to the slash, then 96 of the name. Opening
// creates a missing file, hence the empty "rest", but leaves the contents of an old one alone
// until a card is written. The link rows show that a file in use is recognised under another name
// too.
const Cases failed_opens{
    {.name = "Deck",
     .command = "phasecut /" + long_name + " rest section",
     .status = 1,
     .err = "Unable to open input file \"/" + long_name +
            "\"\nStatus 29\nfile not found, unit 10, file /" + std::string(96, 'n') + "\n1\n"},
    {.name = "SectionFileNotNamed",
     .given = {{"deck", deck}},
     .command = "phasecut deck rest",
     .status = 3,
     .err = "Unable to open output file \"\"\nStatus 43\n"
            "file name specification error, unit 12, file \"Unknown\"\n3\n",
     .written = {{"rest", ""}}},
    {.name = "HardLinkToTheDeckAsRemainder",
     .given = {{"deck", deck}},
     .command = "ln deck link; phasecut deck link section",
     .status = 2,
     .err = "Unable to open output file \"link\"\nStatus 50\n"
            "file already in use, unit 11, file DIR/link\n2\n",
     .written = {{"link", deck}}},
    {.name = "SymbolicLinkToTheDeckAsSection",
     .given = {{"deck", deck}, {"rest", old}},
     .command = "ln -s deck link; phasecut deck rest link",
     .status = 3,
     .err = "Unable to open output file \"link\"\nStatus 50\n"
            "file already in use, unit 12, file DIR/link\n3\n"},
    {.name = "RemainderAsSection",
     .given = {{"deck", deck}, {"rest", old}},
     .command = "phasecut deck rest rest",
     .status = 3,
     .err = "Unable to open output file \"rest\"\nStatus 50\n"
            "file already in use, unit 12, file DIR/rest\n3\n"},
};
RUN_CASES(PhasecutOpen, failed_opens);

}  // namespace
