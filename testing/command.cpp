/*
 * Turns each row into a real run: a scratch folder is filled with the given files, a shell runs
 * the command there, and then status, output, errors and the remaining files are compared with the
 * row. Paths and process ids are replaced by fixed words first, as they differ from run to run.
 * The folder is removed at the end.
 */
#include "testing/command.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ostringstream contents;
  // A missing or empty file inserts nothing, so both give an empty string.
  contents << std::ifstream(path).rdbuf();
  return contents.str();
}

void write_files(const fs::path& folder, const Files& files) {
  fs::create_directory(folder);
  for (const auto& [name, contents] : files) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << contents;
  }
}

Files regular_files(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The status of the entry itself is asked for, so a symbolic link made by a command is left
    // out, while a hard link is listed as a file.
    if (fs::is_regular_file(entry.symlink_status())) {
      files[entry.path().lexically_relative(folder)] = read_file(entry.path());
    }
  }
  return files;
}

bool is_on_path(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null").c_str()) == 0;
}

/// Runs `command` in `scratch`/w, with its output in `scratch`/out and `scratch`/err.
int run(const fs::path& scratch, const std::string& command) {
  // Passing the command through the environment spares it a further round of quoting inside the
  // script.
  setenv("SCRATCH", scratch.c_str(), 1);
  setenv("COMMAND", command.c_str(), 1);
  setenv("PROGRAM_DIR", PROGRAM_DIR, 1);
  setenv("SOURCE_DIR", SOURCE_DIR, 1);
  // A failed preparation exits with 125, and a run past 60 seconds gives 124 from timeout. The
  // command's status is saved before chmod, which makes the files readable and removable again
  // whatever the command did to them.
  const int result = std::system(R"(
      cd "$SCRATCH/w" && chmod a+x .. && chmod -R a+rwX . && umask 022 || exit 125
      env --default-signal LC_ALL=C PATH="$PROGRAM_DIR:$PATH" timeout 60 \
        bash -c '. "$SOURCE_DIR/testing/faults.sh"; eval "$COMMAND"' </dev/null >../out 2>../err
      status=$?
      chmod -R u+rwX "$SCRATCH"
      exit $status)");
  // A shell that was ended by a signal, or never started, gives -1, which is no exit status.
  return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

}  // namespace

TEST_P(Command, Runs) {
  const Case& row = GetParam();
  if (row.needs != nullptr && !is_on_path(row.needs)) GTEST_SKIP() << row.needs << " is missing";

  // Not under TMPDIR: the path must fit into a status text, and be open to every user.
  std::string scratch = "/tmp/cards-XXXXXX";
  ASSERT_NE(mkdtemp(scratch.data()), nullptr);
  // Resolves links in the path, so that it matches the path in the programs' messages when "DIR"
  // replaces it.
  const fs::path folder = fs::canonical(scratch) / "w";
  write_files(folder, row.given);

  EXPECT_EQ(run(scratch, row.command), row.status);

  EXPECT_EQ(read_file(scratch + "/out"), row.out);
  std::string err = read_file(scratch + "/err");
  err = std::regex_replace(err, std::regex(folder.string()), "DIR");
  err = std::regex_replace(err, std::regex("/proc/[0-9]+/"), "/proc/PID/");
  EXPECT_EQ(err, row.err);
  Files expected = row.written;
  // Names already present are not overwritten by insert, so a file in both lists is expected with
  // its written contents.
  expected.insert(row.given.begin(), row.given.end());
  EXPECT_EQ(regular_files(folder), expected);

  fs::remove_all(scratch);
}
