#!/usr/bin/env bash
# The installed program starts and prints from its installed place: installs
# the build into a prefix of its own, starts the program there with
# printprobe.cpp preloaded, which presses a print button, and checks that the
# print module came from the prefix. With the test command's own print
# system (CUPS_SERVER and QUORVIL_PDF_OUT, see scripts/test) the button must
# name the printer that took the page, and it waits for the one-page PDF;
# without it, the print dialog must have asked.
# First, with the installed module taken away, the print button must say
# that it cannot print: the program does not fall back on the build tree.
# Usage: installed.sh CMAKE BUILD_DIR PROBE_LIBRARY
set -euo pipefail
cmake=$1 build=$2 probe=$3
source "$(dirname "$0")/newpdfs.sh"

prefix=$(mktemp -d /tmp/quorvil-installed.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "installed program: $*" >&2
    [[ -f "$prefix/run.log" ]] && { echo "---- what the program said" >&2; cat "$prefix/run.log" >&2; }
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" > "$prefix/install.log" || fail "cmake --install failed: $(cat "$prefix/install.log")"
program=$prefix/bin/quorvil
[[ -x "$program" ]] || fail "no program at $program"

pdf_out=
if [[ -n "${CUPS_SERVER:-}" && -n "${QUORVIL_PDF_OUT:-}" ]]; then
    pdf_out=$QUORVIL_PDF_OUT
    mkdir -p "$pdf_out"
else
    # No print system of the test's own: never reach the machine's printer.
    export CUPS_SERVER=/nonexistent/quorvil-no-cups.sock
fi

# In the sanitizer build the preloaded probe comes before the sanitizer's
# runtime, and LeakSanitizer's check at exit dies without a word in such a
# process; leaks are the other tests' business, this one is about the
# installed program's place.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"
# Starts the installed program with the probe; it presses a print button.
run() {
    local status=0
    (cd "$prefix" && QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" timeout 120 "$program") > "$prefix/run.log" 2>&1 || status=$?
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
    grep -q "^printprobe: main window shown$" "$prefix/run.log" || fail "the main window was not shown"
    grep -q "^printprobe: pressing print in " "$prefix/run.log" || fail "no print button was pressed"
}

# Without its module the installed program cannot print, and says so at
# the button, although the build tree still holds a module.
installed_module=$(find "$prefix" -name libquorvil_print.so -print -quit)
[[ -n "$installed_module" ]] || fail "cmake --install put no print module under $prefix"
mv "$installed_module" "$prefix/module-aside"
run
module=$(sed -n 's/^printprobe: print module //p' "$prefix/run.log")
[[ -z "$module" ]] || fail "without its installed module the program loaded $module"
grep -qxF "printprobe: note 无法打印：找不到打印模块" "$prefix/run.log" || fail "without its module, the print button said no note"
mv "$prefix/module-aside" "$installed_module"
echo "without its module the installed program said it cannot print"

# The PDF files before the print, with their times: the print may write a
# file of an earlier run again.
[[ -z "$pdf_out" ]] || pdfs_in "$pdf_out" > "$prefix/pdfs-before"
run
module=$(sed -n 's/^printprobe: print module //p' "$prefix/run.log")
[[ -n "$module" ]] || fail "the print module was not loaded"
[[ "$(realpath "$module")" == "$(realpath "$prefix")"/* ]] || fail "the print module came from $module, not from $prefix"
if grep -q "^printing: \|^printprobe: note 无法打印" "$prefix/run.log"; then fail "printing complained"; fi

if [[ -z "$pdf_out" ]]; then
    grep -q "^printprobe: print dialog QPrintDialog$" "$prefix/run.log" || fail "no printer, and the print dialog did not ask"
    echo "the installed program started and loaded $module; no print system, so the print dialog asked"
    exit 0
fi
if grep -q "^printprobe: print dialog" "$prefix/run.log"; then fail "the print dialog asked although there is a default printer"; fi
grep -q "^printprobe: note 已发送至打印机：." "$prefix/run.log" || fail "the print button did not say which printer took the page"
for _ in $(seq 360); do
    while IFS= read -r name; do
        f=$pdf_out/$name
        if info=$(pdfinfo "$f" 2>/dev/null); then
            grep -Eq "^Pages: +1$" <<< "$info" || fail "the PDF $f has not one page: $info"
            rm -f "$f"
            echo "the installed program started, loaded $module and printed one page"
            exit 0
        fi
    done < <(new_pdfs "$pdf_out" "$prefix/pdfs-before")
    sleep 0.25
done
fail "no PDF arrived from the print system"
