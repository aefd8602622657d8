#!/bin/sh
# usage: need.sh PACKAGE...
# Installs those of the Debian packages that are missing.
set -eu

# Judged by what a package provides, so that a tool installed in another way counts too.
present() {
  case $1 in
    libgtest-dev) [ -e /usr/include/gtest/gtest.h ] || [ -e /usr/local/include/gtest/gtest.h ] ;;
    simh) command -v i1401 >/dev/null && command -v mtdump >/dev/null ;;
    time) [ -x /usr/bin/time ] ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

apt_get() {
  set -- env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@"
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing=
for package; do
  present "$package" || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing missing packages:$missing"
# shellcheck disable=SC2086 # one word for each package
if ! { apt_get update && apt_get install -y --no-install-recommends $missing; }; then
  echo "Cannot install these packages; install them and try again:$missing" >&2
  exit 1
fi
