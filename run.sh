#!/usr/bin/env bash
# ./run.sh [WORD...]: builds the engine, makes the sample installation and searches it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

root=build/sample-installation

install_packages

say "Building the engine, the builder and the example host"
configure build
build build make-installation example-host

say "Making the sample installation in $root"
build/make-installation sample/acts "$root"

if [ $# -gt 0 ]; then say "Searching for: $*"; else say "Listing every document"; fi
cd "$root" # the engine keeps some working files in the current folder
../example-host main.ini "$@"
