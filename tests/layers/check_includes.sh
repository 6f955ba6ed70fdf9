#!/usr/bin/env bash
# Holds every `#include "..."` line of the source folders to the layer order and prints the graph
# of the top-level folders. Usage: check_includes.sh SOURCE_DIR KNOWN FOLDER... (lowest first).
# A folder may include itself and the folders before it in the list; an include of a folder after
# it points back up and fails the check. Includes of folders outside the list (third_party/, the
# system's headers) are not the layers' business.
# KNOWN lists the upward includes still to be taken apart ("file includes path", one a line): they
# are shown but pass, and one that has gone must leave the list too, so the list only shrinks.
set -euo pipefail
root="$1"
known="$(realpath "$2")"
shift 2
cd "$root"
order="$*"
for folder in "$@"; do
  find "$folder" \( -name '*.cpp' -o -name '*.h' \) -print | sort
done | xargs grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' | awk -v order="$order" -v known="$known" '
  BEGIN {
    n = split(order, folders, " "); for (i = 1; i <= n; i++) rank[folders[i]] = i
    while ((getline entry < known) > 0) if (entry !~ /^(#|$)/) listed[entry] = 0
  }
  {
    # file:line:#include "path"
    split($0, part, ":"); file = part[1]; line = part[2]
    from = substr(file, 1, index(file, "/") - 1)
    match($0, /"[^"]+"/); path = substr($0, RSTART + 1, RLENGTH - 2)
    to = index(path, "/") ? substr(path, 1, index(path, "/") - 1) : from
    if (!(to in rank) || to == from) next
    edges[from " " to]++
    lines++
    if (rank[to] <= rank[from]) next
    if ((file " includes " path) in listed) { listed[file " includes " path]++; old[++olds] = sprintf("  %s:%s includes %s", file, line, path) }
    else up[++ups] = sprintf("  %s:%s includes %s (%s is above %s)", file, line, path, to, from)
  }
  END {
    print "Include graph of the top-level folders (include lines from each folder into the ones below):"
    for (i = 1; i <= n; i++) {
      row = ""
      for (j = n; j >= 1; j--) if ((folders[i] " " folders[j]) in edges) row = row sprintf(" %s(%d)", folders[j], edges[folders[i] " " folders[j]])
      printf "  %-10s ->%s\n", folders[i], row == "" ? " nothing" : row
    }
    if (!lines) { print "No include line between the folders was found: is the source folder right?"; exit 1 }
    if (olds) {
      printf "%d known include line(s) still point back up, to be taken apart:\n", olds
      for (i = 1; i <= olds; i++) print old[i]
    }
    bad = 0
    for (entry in listed) if (!listed[entry]) { printf "Listed in %s but gone (take it off the list): %s\n", known, entry; bad = 1 }
    if (ups) {
      printf "%d include line(s) point back up the layers (%s):\n", ups, order
      for (i = 1; i <= ups; i++) print up[i]
      bad = 1
    }
    if (!bad) print "No other include points back up the layers."
    exit bad
  }'
