#!/bin/sh
# usage: need.sh [--optional] PACKAGE...
# Installs those of the Debian packages that are missing. An optional one is not asked for when the
# package lists lack it, and it is no failure when it cannot be had.
set -eu

optional=false
if [ "$1" = --optional ]; then
  optional=true
  shift
fi

# Judged by what a package provides, so that a tool installed in another way counts too.
present() {
  case $1 in
    libgtest-dev) [ -e /usr/include/gtest/gtest.h ] || [ -e /usr/local/include/gtest/gtest.h ] ;;
    simh) command -v i1401 >/dev/null && command -v mtdump >/dev/null ;;
    time) [ -x /usr/bin/time ] ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

# Lists that lack even make have not been fetched yet, and may still offer anything.
may_be_offered() {
  command -v apt-cache >/dev/null &&
    { [ -n "$(apt-cache madison "$1")" ] || [ -z "$(apt-cache madison make)" ]; }
}

apt_get() {
  set -- env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@"
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing=
for package; do
  if present "$package"; then continue; fi
  if ! $optional || may_be_offered "$package"; then missing="$missing $package"; fi
done
[ -n "$missing" ] || exit 0

echo "Installing missing packages:$missing"
# shellcheck disable=SC2086 # one word for each package
if ! { apt_get update && apt_get install -y --no-install-recommends $missing; }; then
  if $optional; then
    echo "Going on without these packages:$missing" >&2
    exit 0
  fi
  echo "Cannot install these packages; install them and try again:$missing" >&2
  exit 1
fi
