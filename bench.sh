#!/usr/bin/env bash
# Builds the benchmark and runs it: ./bench.sh [--cards N] [PART...]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages

say "Building the benchmark"
configure build
build build vrk_bench

exec build/vrk_bench "$@"
