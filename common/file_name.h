// From a file's name to the full path under which it is opened and shown.
#pragma once

#include <string>
#include <string_view>

#include "common/status.h"

struct FullPath {
  Status status;     ///< Not `ok` for a name that is blank or too long.
  std::string text;  ///< What a status text shows for the file, whatever the status.
};

/// Drops the blanks around `name`, puts `home` for the tilde of a leading "~/" and `directory`
/// before a relative name. Nothing is simplified.
[[nodiscard]] FullPath full_path(std::string_view name, std::string_view home,
                                 std::string_view directory);

/// The same, with HOME and the current directory.
[[nodiscard]] FullPath full_path(std::string_view name);
