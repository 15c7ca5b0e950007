#!/usr/bin/env bash
# installed.sh waits for the PDF of its own print: a file from an earlier
# run counts only when the print wrote it again.
set -euo pipefail
source "$(dirname "$0")/newpdfs.sh"

dir=$(mktemp -d /tmp/quorvil-newpdfs.XXXXXX)
trap 'rm -rf "$dir"' EXIT
failed=0
expect() {  # expect WHAT NAMES...: new_pdfs gives exactly NAMES
    local what=$1 got want
    shift
    got=$(new_pdfs "$dir/out" "$dir/before" | tr '\n' ' ')
    want=$(printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' ')
    [[ $# -gt 0 ]] || want=
    if [[ "$got" == "$want" ]]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: new_pdfs gave '$got', expected '$want'"
        failed=1
    fi
}

mkdir "$dir/out"
echo earlier > "$dir/out/Form2.pdf"
echo earlier > "$dir/out/other.pdf"
echo not a pdf > "$dir/out/notes.txt"
touch -d '2001-01-01 12:00' "$dir/out/Form2.pdf" "$dir/out/other.pdf"
pdfs_in "$dir/out" > "$dir/before"

expect "nothing printed yet: the earlier files are not new"
# The print writes the earlier run's file again, under the same name.
echo printed > "$dir/out/Form2.pdf"
expect "a file of the same name written again is new" Form2.pdf
echo printed > "$dir/out/Form22 printed.pdf"
expect "a file of a new name is new" Form2.pdf "Form22 printed.pdf"
exit $failed
