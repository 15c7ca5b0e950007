// Writes the range table of the character classes (src/common/charclass.cpp)
// anew from the character data of the Qt it is built with, by the rules of
// charclass_qt.h, with the Unicode version of that data beside it:
//
//     cmake -S . -B build-dev -G Ninja -DCMAKE_BUILD_TYPE=Debug
//     cmake --build build-dev --target charclass_table
//     build-dev/charclass_table src/common/charclass.cpp
//
// It replaces the lines from the "// Made by tools/charclass_table" line
// before "constexpr Range kRanges[] = {" to the "};" that ends the table,
// and leaves the rest of the file as it is. Run it after a change of the
// rules or with a Qt of a newer Unicode; tst_charclass then agrees with the
// table again, and tst_charclass_table finds the file as it writes it.
#include <QChar>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

#include "charclass_qt.h"

using namespace quorvil;

namespace {

const char* letterOf(CharClass k) {
    switch (k) {
    case CharClass::Blank: return "B";
    case CharClass::Letter: return "L";
    case CharClass::Number: return "N";
    case CharClass::Fraction: return "F";
    case CharClass::Superscript: return "S";
    case CharClass::Invisible: return "I";
    case CharClass::Other: break;
    }
    return nullptr;
}

QString hex(char32_t c) { return QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// The table's lines: every character that is not Other, as ranges of one
// class, five to a line.
QStringList tableLines() {
    QStringList ranges;
    char32_t first = 0;
    CharClass kind = CharClass::Other;
    const auto close = [&](char32_t last) {
        if (kind != CharClass::Other)
            ranges << QStringLiteral("{0x%1, 0x%2, %3}").arg(hex(first), hex(last), QLatin1String(letterOf(kind)));
    };
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const CharClass k = charclassqt::qtCharClass(c);
        if (k == kind) continue;
        if (c > 0) close(c - 1);
        first = c;
        kind = k;
    }
    close(0x10FFFF);

    QStringList lines{QStringLiteral("constexpr Range kRanges[] = {")};
    for (qsizetype i = 0; i < ranges.size(); i += 5) {
        QStringList row;
        for (qsizetype j = i; j < std::min(i + 5, ranges.size()); ++j)
            row << (ranges[j] + QLatin1Char(',')).leftJustified(j + 1 < i + 5 ? 22 : 0);
        lines << QStringLiteral("    ") + row.join(QLatin1Char(' ')).trimmed();
    }
    lines << QStringLiteral("};");
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s src/common/charclass.cpp\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();

    const qsizetype begin = lines.indexOf(QStringLiteral("constexpr Range kRanges[] = {"));
    const qsizetype end = begin < 0 ? -1 : lines.indexOf(QStringLiteral("};"), begin);
    if (end < 0) {
        std::fprintf(stderr, "%s: no table \"constexpr Range kRanges[] = {\" ... \"};\" in %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::optional<UnicodeVersion> unicode = charclassqt::unicodeVersion(QChar::currentUnicodeVersion());
    if (!unicode) {
        std::fprintf(stderr,
                     "%s: Qt %s has a Unicode version that unicodeVersion() in tools/charclass_qt.h does not "
                     "name; add it there\n",
                     argv[0], qVersion());
        return 1;
    }
    // Before the table, the lines that name the character data it was made
    // from: a comment, and the version charClassUnicodeVersion() returns.
    const QString version = QStringLiteral("%1.%2").arg(unicode->major).arg(unicode->minor);
    QStringList table{
        QStringLiteral("// Made by tools/charclass_table from the character data of Unicode %1.").arg(version),
        QStringLiteral("constexpr UnicodeVersion kUnicodeVersion{%1, %2};").arg(unicode->major).arg(unicode->minor)};
    table << tableLines();
    qsizetype tableAt = begin;
    while (tableAt > 0 && (lines[tableAt - 1].startsWith(QLatin1String("// Made by tools/charclass_table")) ||
                           lines[tableAt - 1].startsWith(QLatin1String("constexpr UnicodeVersion kUnicodeVersion"))))
        --tableAt;
    lines.remove(tableAt, end + 1 - tableAt);
    for (qsizetype i = 0; i < table.size(); ++i) lines.insert(tableAt + i, table[i]);

    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    return 0;
}
