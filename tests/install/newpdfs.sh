# Sourced by installed.sh: which PDF files a print left in a folder.
# cups-pdf names a file after the job's title, so a later print of the same
# window writes the file of an earlier one again. A file counts as new when
# its name is not in the listing taken before the print, or when it has
# been written since: name and time of last writing are compared together.

# pdfs_in DIR: one line a PDF file of DIR, its name, a tab and the time it
# was last written (to the nanosecond), sorted.
pdfs_in() {
    find "$1" -maxdepth 1 -type f -name '*.pdf' -printf '%f\t%T@\n' | LC_ALL=C sort
}

# new_pdfs DIR BEFORE: the names of the PDF files of DIR that are not in the
# listing BEFORE (a file pdfs_in wrote) with the same time of writing.
new_pdfs() {
    LC_ALL=C comm -13 "$2" <(pdfs_in "$1") | cut -f1
}
