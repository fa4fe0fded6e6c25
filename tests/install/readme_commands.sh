#!/usr/bin/env bash
# readme_commands.sh SOURCE BUILD: runs the README's shell examples on the sample installation and
# checks that they do what the README shows: the search prints every line shown, a moved copy
# answers once the installation it came from is gone, and the server's command names every index
# that it should.
set -euo pipefail
source=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$build/make-installation" "$source/sample/acts" sample >/dev/null

# The lines of the fenced block that starts with the line "$1".
readme_example() {
  awk -v first="$1" '
    /^```/ { if (inside) exit; next }
    $0 == first { inside = 1; next }
    inside { print }' "$source/README.md"
}
# The fenced block of language $1 that follows the line that starts with $2.
readme_block_after() {
  awk -v language="$1" -v marker="$2" '
    index($0, marker) == 1 { armed = 1; next }
    armed && $0 == "```" language { inside = 1; next }
    inside && /^```$/ { exit }
    inside { print }' "$source/README.md"
}
# Fails unless every line of file $1 but "…" and "==> " stands in file $2, in order; lines that
# follow each other in $1 follow each other in $2 unless "…" stands between them.
shown_in() {
  awk -v shown="$1" '
    { printed[++count] = $0 }
    END {
      at = 1; gap = 1
      while ((getline line < shown) > 0) {
        if (line == "…") { gap = 1; continue }
        if (line ~ /^==> /) continue
        if (gap) { while (at <= count && printed[at] != line) ++at }
        if (at > count || printed[at] != line) { print "not printed: " line; failed = 1; exit 1 }
        ++at; gap = 0
      }
    }' "$2"
}
# The sample host as run.sh runs it, from inside the installation, with both its streams as a
# terminal shows them.
search() { (cd "$1" && stdbuf -oL "$build/example-host" main.ini "${@:2}" 2>&1); }

echo "The search shown in the README prints what the README shows"
command=$(grep -m1 '^\$ \./run\.sh ' "$source/README.md")
read -ra words <<<"${command#'$ ./run.sh '}"
readme_example "$command" >shown.txt
[ -s shown.txt ]
search sample "${words[@]}" >printed.txt
shown_in shown.txt printed.txt

echo "The server's command names the text, number and dictionary index of every database"
mkdir fake-bin
printf '#!/bin/sh\nfor argument; do echo "$argument"; done\n' >fake-bin/xapian-tcpsrv
chmod +x fake-bin/xapian-tcpsrv
readme_block_after sh '## A full-text server' | sed 's|build/sample-installation|sample|' >server.sh
PATH="$scratch/fake-bin:$PATH" dash server.sh | grep '\.ti0$' >served.txt
databases=$(find sample/database -mindepth 1 -maxdepth 1 -name 'b*' | wc -l)
[ "$(wc -l <served.txt)" -eq $((3 * databases)) ]
while read -r index; do [ -f "$index" ]; done <served.txt

echo "A copy moved as the README says answers once the installation it came from is gone"
for place in "$scratch/moved" "$scratch/перенесённая база"; do
  readme_block_after bash 'An index belongs to its database' |
    sed "s|build/sample-installation|sample|; s|/srv/laws|$place|" >move.sh
  bash move.sh
  mv sample original
  search "$place" "${words[@]}" >moved.txt
  mv original sample
  cmp printed.txt moved.txt
  rm -rf "$place"
done
