/*
 * Builds an absolute path from a name as text alone, without asking whether the file exists. The
 * shorter overload supplies the surroundings from the process.
 */
#include "common/file_name.h"

#include <unistd.h>

#include <cstdlib>

#include "common/text.h"

FullPath full_path(std::string_view name, std::string_view home, std::string_view directory) {
  constexpr std::size_t longest_path = 4096;

  name = without_leading_blanks(name);
  while (name.ends_with(blank) || name.ends_with('\0')) name.remove_suffix(1);
  // Must precede the joining below, which would turn a blank name into the directory itself.
  if (name.empty()) return {Status::bad_file_name, "\"Unknown\""};

  std::string path(name);
  // Only the tilde is replaced. A relative home then still gets the directory in front.
  if (path.starts_with("~/")) path.replace(0, 1, home);
  if (!path.starts_with('/')) {
    path = std::string(directory) + (directory.ends_with('/') ? "" : "/") + path;
  }
  const bool too_long = name.size() > longest_path || path.size() > longest_path;
  return {too_long ? Status::path_too_long : Status::ok, path};
}

FullPath full_path(std::string_view name) {
  const char* home = std::getenv("HOME");
  // NOLINTNEXTLINE(clang-analyzer-unix.StdCLibraryFunctions): on Linux, getcwd then allocates.
  char* directory = getcwd(nullptr, 0);
  FullPath path =
      full_path(name, home != nullptr ? home : "", directory != nullptr ? directory : ".");
  // The buffer from getcwd belongs to the caller.
  std::free(directory);
  return path;
}
