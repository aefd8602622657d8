# shellcheck shell=bash
# Ways for a test's command to put a program in trouble from outside.

set -o pipefail

# unprivileged COMMAND...: file permissions apply, even when the tests run as root.
unprivileged() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}

# inject CALL:FAULT FILE [STRACE-OPTION...] COMMAND...: tampers with a system call on FILE.
inject() {
  strace -o /dev/null -e inject="$1" -P "$PWD/$2" "${@:3}"
}

# long_line SIZE: writes that many letters X and no line feed.
long_line() {
  head -c "$1" /dev/zero | tr '\0' X
}
