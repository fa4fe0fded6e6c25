# Steps shared by the scripts in the project's root. Sourced with that root as the current folder.

say() { printf '==> %s\n' "$*" >&2; }

# Installs the packages of packages.txt that this machine lacks.
install_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      say "Missing packages: ${missing[*]}. Run this script as root, or install sudo first."
      exit 1
    }
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER [CMAKE_OPTION...]
configure() {
  local folder=$1
  shift
  [ -f "$folder/build.ninja" ] || [ -f "$folder/Makefile" ] ||
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
}

# build FOLDER [TARGET...]
build() {
  local folder=$1
  shift
  cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"} >&2
}

list_sources() {
  find include src tests sample bench -name '*.h' -o -name '*.c' -o -name '*.cpp'
}
