#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing. On a system without apt it can only name them.
set -euo pipefail
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^\s*$/d' "$(dirname "$0")/../packages.txt")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "This is not Debian, so nothing is installed for you. Dravel needs your system's equivalents of:" >&2
  echo "  ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
asRoot=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "That needs root, and there is no sudo. Please install them as root." >&2; exit 1; }
  asRoot=(sudo)
fi
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
