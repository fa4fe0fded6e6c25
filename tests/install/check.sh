#!/usr/bin/env bash
# check.sh SOURCE BUILD: installs the build, compiles the README's C host against the installed copy
# with pkg-config and with CMake, each as the README tells, and runs it on the sample.
set -euo pipefail
source=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
"$build/make-installation" "$source/sample/acts" root

echo "The library exports the header's functions and nothing else"
diff <(sed -nE 's/^VRK_API [^(]*[ *]([A-Za-z0-9_]+)\(.*/\1/p' prefix/include/vrk_bd.h | sort) \
  <(nm -D --defined-only --format=just-symbols "$(find prefix -name libvrk_bd.so)" | sort)

# The fenced blocks of the README, by their language.
readme_block() { sed -n '/^```'"$1"'$/,/^```$/{/^```/!p}' "$source/README.md"; }
readme_block c >host.c

echo "The host builds with pkg-config"
export PKG_CONFIG_PATH=$(dirname "$(find "$scratch/prefix" -name vrk_bd.pc)")
cc -std=c11 -Wall -Wextra -Wpedantic -Werror host.c $(pkg-config --cflags --libs vrk_bd) -o host

echo "The host builds with CMake"
readme_block cmake >CMakeLists.txt
cmake -S . -B cmake-host -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build cmake-host >/dev/null

# The words are in other forms than the act's, so this takes the installed language libraries too.
for host in ./host cmake-host/host; do
  "$host" root/main.ini | iconv -f CP1251 -t UTF-8 | grep "трудовых книжек"
done
