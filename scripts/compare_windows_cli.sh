#!/usr/bin/env bash
# Runs cs40518-cli (Linux) and cs40518-cli.exe (under Wine) over the same generated configurations and
# compares: the banks of compile byte for byte and its output on every configuration; the output and exit
# code of texts, and of validate, dump and update --dry-run with its update script on every fourth, with
# the paths aside (each side's folder named ROOT, "\" read as "/"). Some project folders have names in
# letters beyond ASCII: cmd reads a batch file in the console's code page, so the batch file takes every
# project folder's name from an environment variable (CS_P<n>), which reaches Windows as UTF-16.
#   scripts/compare_windows_cli.sh LINUX_CLI WINDOWS_CLI_EXE WORK_DIR [COUNT]
set -euo pipefail
linux_cli=$(realpath "$1")
windows_cli=$(realpath "$2")
work=$3
count=${4:-100}
repo=$(cd "$(dirname "$0")/.." && pwd)
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
export WINEDEBUG=-all

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
python3 "$repo/scripts/make_test_projects.py" "$count" "$work/linux/PROJECTS"
cp -r "$work/linux" "$work/windows"
mkdir -p "$work/linux/out" "$work/windows/out"
for side in linux windows; do cp -r "$repo/data/LANGUAGE" "$work/$side/LANGUAGE"; done
mapfile -t projects < <(cd "$work/linux/PROJECTS" && LC_ALL=C ls)
for i in "${!projects[@]}"; do export "CS_P$((i + 1))=${projects[$i]}"; done

# Linux: one run per command.
run_linux() {  # NAME ARGS...
  local name=$1
  shift
  local code=0
  LC_ALL=C.UTF-8 "$linux_cli" --prog-dir "$work/linux" "$@" >"$work/linux/out/$name.txt" 2>&1 || code=$?
  echo "exit $code" >>"$work/linux/out/$name.txt"
}
run_linux texts texts
run_linux texts-italian texts --language "$work/linux/LANGUAGE/Italiano.lng"
# compile runs on every configuration, the other commands on every fourth (each start under Wine costs).
n=0
for p in "${projects[@]}"; do
  dir=$work/linux/PROJECTS/$p
  n=$((n + 1))
  run_linux "compile-$p" compile "$dir"
  [ $((n % 4)) -eq 1 ] || continue
  run_linux "validate-$p" validate "$dir"
  [ -f "$dir/bin/bank1.bin" ] && run_linux "dump1-$p" dump "$dir/bin/bank1.bin"
  [ -f "$dir/bin/bank2.bin" ] && run_linux "dump2-$p" dump "$dir/bin/bank2.bin"
  run_linux "update-$p" update "$dir" --ip 192.168.2.205 --dry-run
  [ -f "$work/linux/Ethernet_Update.xml" ] && mv "$work/linux/Ethernet_Update.xml" "$work/linux/out/script-$p.xml"
done

# Windows: every command in one batch file, so Wine starts once.
win_root=$("$wine" winepath -w "$work/windows" 2>/dev/null | tr -d '\r')
win_cli=$("$wine" winepath -w "$windows_cli" 2>/dev/null | tr -d '\r')
batch=$work/windows/run.bat
{
  echo "@echo off"
  line() {  # [if exist FILE] NAME ARGS... (paths already in Windows form)
    local condition=""
    if [ "$1" = "if" ]; then
      condition="if exist \"$3\" "
      shift 3
    fi
    local name=$1
    shift
    echo "$condition\"$win_cli\" --prog-dir \"$win_root\" $* > \"$win_root\\out\\$name.txt\" 2>&1"
    echo "${condition}echo exit %ERRORLEVEL% >> \"$win_root\\out\\$name.txt\""
  }
  line texts texts
  line texts-italian texts --language "\"$win_root\\LANGUAGE\\Italiano.lng\""
  n=0
  for p in "${projects[@]}"; do
    n=$((n + 1))
    p="%CS_P$n%"
    dir="$win_root\\PROJECTS\\$p"
    line "compile-$p" compile "\"$dir\""
    [ $((n % 4)) -eq 1 ] || continue
    line "validate-$p" validate "\"$dir\""
    line if exist "$dir\\bin\\bank1.bin" "dump1-$p" dump "\"$dir\\bin\\bank1.bin\""
    line if exist "$dir\\bin\\bank2.bin" "dump2-$p" dump "\"$dir\\bin\\bank2.bin\""
    line "update-$p" update "\"$dir\"" --ip 192.168.2.205 --dry-run
    echo "if exist \"$win_root\\Ethernet_Update.xml\" move /y \"$win_root\\Ethernet_Update.xml\" \"$win_root\\out\\script-$p.xml\" > nul"
  done
} | sed 's/$/\r/' >"$batch"
started=$(date +%s)
LANG=C.UTF-8 "$wine" cmd /c "$("$wine" winepath -w "$batch" 2>/dev/null | tr -d '\r')" >/dev/null 2>&1 || true
echo "Windows CLI over $count configurations under Wine: $(($(date +%s) - started)) s"

python3 - "$work" "$win_root" "${projects[@]}" <<'PY'
import re, sys
from pathlib import Path
work, win_root, projects = Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
linux_root = str(work / "linux")

def normal(text, root, windows):
    # A project's folder stands as one word while "\" is read as "/": its name may hold blanks.
    separator = "\\" if windows else "/"
    for i, p in enumerate(projects):
        text = text.replace(f"{root}{separator}PROJECTS{separator}{p}", f"ROOT/PROJECTS/\x01{i}\x01")
    text = text.replace(root, "ROOT")
    if windows:
        text = text.replace("\r\n", "\n").replace(" \nexit", "\nexit")
        text = re.sub(r"(exit \d+) \n", r"\1\n", text)
        text = re.sub(r"ROOT[^\s\"'<>:]*", lambda m: m.group(0).replace("\\", "/"), text)
    return re.sub("\x01(\\d+)\x01", lambda m: projects[int(m.group(1))], text)

faults = []
banks = 0
for out in sorted((work / "linux" / "out").iterdir()):
    other = work / "windows" / "out" / out.name
    if not other.exists():
        faults.append(f"{out.name}: no Windows output")
        continue
    a = normal(out.read_bytes().decode("utf-8", "replace"), linux_root, False)
    b = normal(other.read_bytes().decode("utf-8", "replace"), win_root, True)
    if a != b:
        faults.append(f"{out.name} differs:\n--- Linux\n{a[:600]}\n--- Windows\n{b[:600]}")
for p in projects:
    for bank in ("bank1.bin", "bank2.bin"):
        a, b = work / "linux/PROJECTS" / p / "bin" / bank, work / "windows/PROJECTS" / p / "bin" / bank
        if a.exists() != b.exists() or (a.exists() and a.read_bytes() != b.read_bytes()):
            faults.append(f"{p}/{bank}: the banks differ")
        elif a.exists():
            banks += 1
compiled = sum(1 for p in projects if (work / "linux/PROJECTS" / p / "bin/bank2.bin").exists())
beyond_ascii = sum(1 for p in projects if not p.isascii())
print(f"{len(projects)} configurations ({beyond_ascii} in folders named beyond ASCII), {compiled} compiled; "
      f"{banks} banks byte-identical; {len(list((work / 'linux' / 'out').iterdir()))} outputs compared")
for fault in faults[:20]:
    print(fault)
sys.exit(1 if faults or compiled == 0 else 0)
PY
