/*
 * Checks the column rules that turn a listing line into an equate line and a file name into a
 * header line. Input lines are built by laying short texts on 132 blanks, so a row names just the
 * columns it is about. Expected strings include trailing blanks, because the padding belongs to
 * the result.
 */
#include "equlist/formats.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Pieces = std::map<Column, std::string>;

/// Blank but for the pieces, each at its column.
ListingLine listing_line(const Pieces& pieces) {
  std::string line(132, ' ');
  for (const auto& [column, text] : pieces) line.replace(column - 1, text.size(), text);
  return ListingLine(line);
}

TEST(Listing, SelectsASingleStarInColumn7) {
  for (const char* line : {"      *", "*******A*"}) {
    EXPECT_TRUE(is_selected(ListingLine(line))) << line;
  }
  // A tab counts as one character, so the star after it stands in column 2.
  for (const char* line : {"", "     *", "      **", "       *", "\t*"}) {
    EXPECT_FALSE(is_selected(ListingLine(line))) << line;
  }
}

TEST(EquateLine, TakesItsFieldsAndNothingBesideThem) {
  const std::string remark(51, 'R');
  // The "@" signs stand in columns 22 and 81, outside the searched columns 30 to 80, so the blanks
  // in 28 and 29 are the pair that starts the remark.
  const ListingLine line = listing_line({{1, "......*.......LABEL6.@....."},
                                         {30, remark},
                                         {81, "@.....VALUE" + std::string(41, '.')}});
  EXPECT_EQ(build_equate_line(line), "     LABEL6    equ  VALUE " + remark);
}

TEST(EquateLine, ValueLosesLeadingBlanksAndZeros) {
  // The value field is five columns wide and the remark starts in column 27, so six characters
  // follow "equ  " even when the remark is empty.
  for (const auto& [field, value] : std::map<std::string, std::string>{
           {"0 120", "120   "}, {"0 0 0", "      "}, {"-0 12", "-0 12 "}, {"AB   ", "AB    "}}) {
    EXPECT_EQ(build_equate_line(listing_line({{87, field}})), "               equ  " + value);
  }
}

TEST(EquateLine, RemarkFollowsTheFirstBlankPairAfterTheLastAtSign) {
  struct Row {
    std::string name;
    Pieces pieces;
    std::string remark;
  };
  // In the literal row the last "@" is in column 35: the pair in 32 and 33 is passed over, the
  // pair in 36 and 37 counts, and the remark starts in 38.
  for (const Row& row : std::initializer_list<Row>{
           {"inner blanks stay", {{30, "X  Y   Z"}}, "X  Y   Z"},
           {"after an operand", {{28, "Q"}, {35, "TEXT HERE"}}, "TEXT HERE"},
           {"pair 27-28 is too early", {{29, "A B  C"}}, "C"},
           {"a tab is no blank", {{28, "\t"}, {30, "A  B"}}, "B"},
           {"pair inside a literal", {{28, "XY@A  B@  PRINT"}}, "PRINT"},
           {"at sign in column 30", {{30, "@  X"}}, "X"},
           {"at sign in a remark cuts it off", {{30, "SEND @ TO PRINT"}}, ""},
           {"last room for a remark", {{30, "A"}, {77, "@  XY"}}, "X"},
           {"at sign in column 80", {{30, "A"}, {80, "@  X"}}, ""},
           {"no pair", {{28, std::string(53, 'X')}, {83, "Y"}}, ""},
       }) {
    EXPECT_EQ(build_equate_line(listing_line(row.pieces)),
              "               equ        " + row.remark)
        << row.name;
  }
}

TEST(HeaderLine, PutsHeadrOverTheName) {
  // "phase05.equ" fills columns 6 to 16, so "headr" overwrites its last letter.
  for (const auto& [name, header] : std::map<std::string, std::string>{
           {"list.equ" + std::string(20, ' '), "     list.equ  headr"},
           {"phase05.equ", "     phase05.eqheadr"},
           {"  defs/phase05.txt", "     defs/phaseheadrt  "},
           {std::string(131, 'n') + "YZ", "     nnnnnnnnnnheadr" + std::string(116, 'n') + "Y"},
           {std::string(132, ' ') + "n", "               headr"},
       }) {
    EXPECT_EQ(build_header_line(name), header);
  }
}

}  // namespace
