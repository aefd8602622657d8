#!/bin/sh
# usage: bench.sh BIN
# Times each program in BIN beside a standard tool that does like work, and shows its peak memory.
set -eu
export LC_ALL=C

bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ln -s "$bin" bin

# make_inputs LINES: a deck with its colon line and signals, and a listing.
make_inputs() {
  mawk -v n="$1" 'BEGIN {
    marker[int(n / 4)] = "_____"; marker[int(n / 2)] = ":"; marker[int(3 * n / 4)] = ";;;;;"
    for (i = 0; i < n; i++) {
      printf "%-15s%-57s%08d\n", (i in marker) ? marker[i] : "", "MCW  FIELD,PRINT", i >"deck"
      printf "%06d%-8s%-72s%05d%41d\n", i, i % 100 ? "" : "*",
        "LABEL  MCW  FIELD,PRINT  MOVE THE FIELD", i % 16000, i >"listing"
    }
  }'
}

# compare RUNS COMMAND PEER
compare() {
  hyperfine --shell=none --warmup 2 --runs "$1" --prepare 'rm -f out rest section' --output ./out \
    --export-csv times -n ours -n peer "bin/$2" "$3" >log 2>&1 || { cat log >&2; exit 1; }
  # shellcheck disable=SC2086 # the command's words
  /usr/bin/time -f %M -o memory bin/$2 >out
  peer=${3%% *}
  mawk -F, -v name="${2%% *}" -v peer="${peer##*/}" -v kib="$(cat memory)" '
    { median[$1] = $4 * 1000 }
    END { printf "  %-9s %8.2f ms  %-6s %8.2f ms  ratio %.2f  peak %d KiB\n",
            name, median["ours"], peer, median["peer"], median["ours"] / median["peer"], kib }' times
}

cardmerge='cardmerge /dev/null deck /dev/null'
cardtape='cardtape deck rest'
equlist='equlist listing rest'
phasecut='phasecut deck rest section'

echo 'A million lines, medians:'
make_inputs 1000000
compare 10 "$cardmerge" 'stdbuf -oL cut -c1-80 deck'
compare 30 "$cardtape" 'dd conv=block,ebcdic cbs=80 bs=64k if=deck of=rest'
compare 30 "$equlist" "mawk 'substr(\$0, 7, 1) == \"*\" && substr(\$0, 8, 1) != \"*\"' listing"
compare 10 "$phasecut" 'stdbuf -oL cut -c1-80 deck'

echo 'Ten lines, medians:'
make_inputs 10
cat=$(command -v cat) # By its path, as ours are: the search would count at this size.
compare 1000 "$cardmerge" "$cat deck"
compare 1000 "$cardtape" "$cat deck"
compare 1000 "$equlist" "$cat listing"
compare 1000 "$phasecut" "$cat deck"
