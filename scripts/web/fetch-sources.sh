#!/usr/bin/env bash
# Unpacks Debian's own source packages of the libraries the web build compiles, into $1.
# A private apt source list and state folder: the system's sources are never touched.
set -euo pipefail
DEST=$1
shift
APT_DIR=$DEST/apt
mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/archives/partial" "$APT_DIR/etc"
cat >"$APT_DIR/etc/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
APT_OPTS=(
  -o "Dir::Etc::SourceList=$APT_DIR/etc/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache" -o "Dir::State::status=/var/lib/dpkg/status"
  -o "APT::Sandbox::User=root"
)
mkdir -p "$APT_DIR/cache/archives/partial"
apt-get "${APT_OPTS[@]}" -qq update
cd "$DEST"
for pkg in "$@"; do
  name=${pkg%%=*}
  ls -d "$DEST/$name"-*/ >/dev/null 2>&1 && continue
  apt-get "${APT_OPTS[@]}" -qq source "$pkg" >/dev/null
done
