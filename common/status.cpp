/*
 * Turns a system error number into a status, and a status into the message text shown for it.
 */
#include "common/status.h"

#include <cerrno>

Status status_of_failed_open(int system_error) {
  switch (system_error) {
    // System errors without a case of their own, such as `ELOOP` from a link that leads to itself,
    // become `open_failure`, number 30.
    case ENOENT:
      return Status::not_found;
    case EACCES:
    case EROFS:
      return Status::permission_denied;
    case ENOTDIR:
    case ENAMETOOLONG:
      return Status::bad_file_name;
    case ENXIO:
      return Status::no_such_device;
    case EMFILE:
      return Status::too_many_open_files;
    default:
      return Status::open_failure;
  }
}

std::string status_text(Status status, int unit_number, std::string_view path) {
  // For unit 10 and path `/tmp/a` this gives `, unit 10, file /tmp/a`. Three texts leave it out,
  // those for too little unit memory, too many open files and an overlong path.
  const std::string where = ", unit " + std::to_string(unit_number) + ", file " + std::string(path);
  // Without a `default`, a compiler that checks switches over enums can point out a status that
  // has no text yet.
  switch (status) {
    case Status::ok:
      break;
    case Status::end_of_file:
      return "end-of-file during read" + where;
    case Status::permission_denied:
      return "permission to access file denied" + where;
    case Status::not_found:
      return "file not found" + where;
    case Status::open_failure:
      return "open failure" + where;
    case Status::no_memory_for_unit:
      return "insufficient virtual memory";
    case Status::no_such_device:
      return "no such device" + where;
    case Status::bad_file_name:
      return "file name specification error" + where;
    case Status::already_in_use:
      return "file already in use" + where;
    case Status::conversion_error:
      return "output conversion error" + where;
    case Status::too_many_open_files:
      return "too many open files";
    case Status::path_too_long:
      return "file path is longer than the limit of 4096 characters";
    case Status::close_error:
      return "CLOSE error" + where;
    case Status::write_error:
      return "error during write" + where;
    case Status::read_error:
      return "error during read" + where;
    case Status::write_to_read_only:
      return "write to READONLY file" + where;
    case Status::no_memory_for_line:
      return "cannot allocate memory for the file buffer - out of memory" + where;
  }
  // Reached for `ok`, which has no text.
  return "";
}
