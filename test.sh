#!/usr/bin/env bash
# Checks the formatting, then builds and runs every test: optimised, and under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --timeout 600 --output-on-failure --no-tests=error
}

install_packages

say "Checking the formatting"
list_sources | xargs clang-format --dry-run --Werror

say "Building and testing, optimised"
configure build
build build
run_tests build

say "Building and testing under ASan and UBSan"
configure build/sanitized -DVRK_SANITIZE=address,undefined
build build/sanitized
run_tests build/sanitized

say "All tests passed"
