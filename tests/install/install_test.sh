#!/usr/bin/env bash
# An installed program folder is complete, can move, and a second installation keeps the user's work.
set -euo pipefail
cmake_command=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
install_into() { "$cmake_command" --install "$build_dir" --prefix "$1" >"$work/install.log" || fail "install into $1"; }
hash_of() { sha256sum "$1" | cut -d' ' -f1; }

# The fresh tree.
install_into "$work/first"
for program in cs40518 cs40518-cli cs40518-cli-report; do
  [ -x "$work/first/$program" ] || fail "$program not installed as a program"
done
for file in LANGUAGE/English.lng LANGUAGE/Italiano.lng LANGUAGE/English.bmp LANGUAGE/Italiano.bmp \
            LANGUAGE/DefaultFlag.bmp MASTER/README.txt; do
  cmp -s "$work/first/$file" "$(dirname "$0")/../../data/$file" || fail "$file not installed as shipped"
done
[ ! -e "$work/first/PROJECTS" ] && [ ! -e "$work/first/Montavor.xml" ] || fail "installation made user files"

# The folder can live anywhere: moved, the program finds its folders beside itself and saves its settings there.
mv "$work/first" "$work/moved"
prog="$work/moved"
"$prog/cs40518" & pid=$!
for _ in $(seq 100); do [ -d "$prog/PROJECTS" ] && break; sleep 0.1; done
sleep 0.5
kill -TERM "$pid"
wait "$pid" || fail "the installed program did not end cleanly"
[ -d "$prog/PROJECTS" ] && [ -f "$prog/Montavor.xml" ] || fail "the moved program did not use its own folder"

# The user's work, then a second installation over it.
mkdir -p "$prog/PROJECTS/Plant North"
printf '<Par_Gen><Ethernet_Host_Name>north</Ethernet_Host_Name></Par_Gen>' >"$prog/PROJECTS/Plant North/ParGen.xml"
printf 'firmware' >"$prog/MASTER/Img40518.sim"
printf '0 = "Anfang"\n' >"$prog/LANGUAGE/Deutsch.lng"
printf '1 = "Passo uno"\n' >>"$prog/LANGUAGE/Italiano.lng"
rm "$prog/LANGUAGE/English.bmp"
# A shipped file still as an earlier installation left it: the new installation may replace it.
printf 'older English\n' >"$prog/LANGUAGE/English.lng"
sed -i "s|^[0-9a-f]* LANGUAGE/English.lng\$|$(hash_of "$prog/LANGUAGE/English.lng") LANGUAGE/English.lng|" \
    "$prog/.shipped-files"
kept=("PROJECTS/Plant North/ParGen.xml" Montavor.xml MASTER/Img40518.sim LANGUAGE/Deutsch.lng LANGUAGE/Italiano.lng)
declare -A before
for file in "${kept[@]}"; do before[$file]=$(hash_of "$prog/$file"); done

install_into "$prog"
for file in "${kept[@]}"; do
  [ "$(hash_of "$prog/$file")" = "${before[$file]}" ] || fail "$file changed by the second installation"
done
grep -q "Kept (changed by the user): .*Italiano.lng" "$work/install.log" || fail "the kept language file was not named"
cmp -s "$prog/LANGUAGE/English.bmp" "$(dirname "$0")/../../data/LANGUAGE/English.bmp" || fail "a removed shipped file was not restored"
cmp -s "$prog/LANGUAGE/English.lng" "$(dirname "$0")/../../data/LANGUAGE/English.lng" || fail "an unchanged shipped file was not updated"

# A third installation finds nothing of the user's to overwrite and keeps the changed file again.
install_into "$prog"
[ "$(hash_of "$prog/LANGUAGE/Italiano.lng")" = "${before[LANGUAGE/Italiano.lng]}" ] || fail "changed file lost on the third installation"
echo "install: program folder complete, movable, user files kept"
