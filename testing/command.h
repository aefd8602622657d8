// Runs the real programs in a scratch folder. A test is one row: the files before, a command, and
// everything that the command must leave behind.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

/// Contents by name.
using Files = std::map<std::string, std::string>;

// NOLINTBEGIN(readability-redundant-member-init): the braces let a row omit a member unwarned.
struct Case {
  std::string name;
  const char* needs = nullptr;  ///< A tool of the simulator, without which the row is skipped.
  Files given{};
  std::string command;  ///< For bash, with the programs on PATH and the functions of faults.sh.
  int status = 0;
  std::string out{};
  std::string err{};  ///< With DIR for the scratch folder and PID for the process id.
  Files written{};    ///< Every other file must be as it was given, and no further one may appear.
};
// NOLINTEND(readability-redundant-member-init)

using Cases = std::vector<Case>;

inline std::ostream& operator<<(std::ostream& stream, const Case& row) {
  return stream << row.command;
}

class Command : public testing::TestWithParam<Case> {};

/// Makes a test of each row. The sanitizer run leaves out groups named ...Traced and ...Limited.
#define RUN_CASES(group, cases)                                      \
  INSTANTIATE_TEST_SUITE_P(group, Command, testing::ValuesIn(cases), \
                           [](const auto& row) { return row.param.name; })
