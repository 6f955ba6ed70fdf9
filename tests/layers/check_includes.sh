#!/usr/bin/env bash
# Holds every `#include "..."` line of the source folders to the layer order and prints the graph
# of the top-level folders. Usage: check_includes.sh SOURCE_DIR FOLDER... (lowest layer first).
# A folder may include itself and the folders before it in the list; an include of a folder after
# it points back up and fails the check. Includes of folders outside the list (third_party/, the
# system's headers) are not the layers' business.
set -euo pipefail
root="$1"
shift
cd "$root"
order="$*"
for folder in "$@"; do
  find "$folder" \( -name '*.cpp' -o -name '*.h' \) -print | sort
done | xargs grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' | awk -v order="$order" '
  BEGIN { n = split(order, folders, " "); for (i = 1; i <= n; i++) rank[folders[i]] = i }
  {
    # file:line:#include "path"
    split($0, part, ":"); file = part[1]; line = part[2]
    from = substr(file, 1, index(file, "/") - 1)
    match($0, /"[^"]+"/); path = substr($0, RSTART + 1, RLENGTH - 2)
    to = index(path, "/") ? substr(path, 1, index(path, "/") - 1) : from
    if (!(to in rank) || to == from) next
    edges[from " " to]++
    lines++
    if (rank[to] > rank[from]) up[++ups] = sprintf("  %s:%s includes %s (%s is above %s)", file, line, path, to, from)
  }
  END {
    print "Include graph of the top-level folders (include lines from each folder into the ones below):"
    for (i = 1; i <= n; i++) {
      row = ""
      for (j = n; j >= 1; j--) if ((folders[i] " " folders[j]) in edges) row = row sprintf(" %s(%d)", folders[j], edges[folders[i] " " folders[j]])
      printf "  %-10s ->%s\n", folders[i], row == "" ? " nothing" : row
    }
    if (!lines) { print "No include line between the folders was found: is the source folder right?"; exit 1 }
    if (ups) {
      printf "%d include line(s) point back up the layers (%s):\n", ups, order
      for (i = 1; i <= ups; i++) print up[i]
      exit 1
    }
    print "No include points back up the layers."
  }'
