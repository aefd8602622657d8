/*
 * Checks the path rules on fixed homes and directories, so the results do not depend on the
 * environment.
 */
#include "common/file_name.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(FullPath, FollowsTheFileNameRules) {
  struct Row {
    std::string name;
    std::string home;
    std::string directory;
    std::string path;
  };
  // Dots and double slashes stay, a tab is not a blank, and "~op" is an ordinary name.
  for (const Row& row : std::initializer_list<Row>{
           {"p1", "/h", "/d", "/d/p1"},
           {"p1", "/h", "/", "/p1"},
           {"/a//b/../p1", "/h", "/d", "/a//b/../p1"},
           {"./p1", "/h", "/d", "/d/./p1"},
           {"  \ta b \0 "s, "/h", "/d", "/d/\ta b"},
           {" ~/p1", "/h", "/d", "/h/p1"},
           {"~/p1", "", "/d", "/p1"},
           {"~/p1", "h", "/d", "/d/h/p1"},
           {"~op/~/p1", "/h", "/d", "/d/~op/~/p1"},
       }) {
    const FullPath path = full_path(row.name, row.home, row.directory);
    EXPECT_EQ(path.status, Status::ok) << row.name;
    EXPECT_EQ(path.text, row.path) << row.name;
  }
}

TEST(FullPath, AllowsUpTo4096Characters) {
  // Behind "/d/" the path has exactly 4096 characters, behind "/dd/" 4097. In the last check the
  // path fits with 4096, but the name itself has 4097.
  const std::string name(4093, 'n');
  EXPECT_EQ(full_path(" " + name + "    ", "", "/d").status, Status::ok);
  EXPECT_EQ(full_path(name, "", "/dd").status, Status::path_too_long);
  EXPECT_EQ(full_path("~/" + name, "/hh", "/").status, Status::path_too_long);
  EXPECT_EQ(full_path("~/nn" + name, "", "/").status, Status::path_too_long);
}

}  // namespace
