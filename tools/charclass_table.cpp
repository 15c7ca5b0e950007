// Writes the tables of the character data the number readers go by
// (src/common/charclass.cpp) anew from the character data of the Qt it is
// built with, by the rules of charclass_qt.h, with the Unicode version of
// that data beside them: the character classes, and the compatibility form
// of every character that has one.
//
//     cmake -S . -B build-dev -G Ninja -DCMAKE_BUILD_TYPE=Debug
//     cmake --build build-dev --target charclass_table
//     build-dev/charclass_table src/common/charclass.cpp
//
// It replaces the lines from the "// Made by tools/charclass_table" line to
// the "};" that ends the last table, kCompatibility, and leaves the rest of
// the file as it is. It prints nothing where all is well: `git diff` shows
// what it changed. Run it after a change of the rules, or when the Qt of CI
// moves to a newer Unicode; tst_charclass then agrees with the tables
// again, and tst_charclass_table finds the file as it writes it.
#include <QChar>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

// The class table's lines: every character that is not Other, as ranges of
// one class, five to a line.
QStringList classLines() {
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

// A character of a form as a C++ literal writes it: printable ASCII as it
// is, anything else as a universal character name.
QString literalChar(char32_t c) {
    if (c == U'"' || c == U'\\') return QStringLiteral("\\") + QChar(char16_t(c));
    if (c >= 0x20 && c < 0x7F) return QChar(char16_t(c));
    if (c <= 0xFFFF) return QStringLiteral("\\u") + hex(c);
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0')).toUpper();
}

// The compatibility table's lines: every character that is not its own
// form, in ascending order. Consecutive characters whose forms are one
// character each, as consecutive, make one range (the full-width letters
// and digits); the form given is that of the first.
QStringList compatibilityLines() {
    struct Entry {
        char32_t first;
        char32_t last;
        std::u32string form;
    };
    std::vector<Entry> entries;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const std::u32string form = charclassqt::qtCompatibilityForm(c);
        if (form == std::u32string(1, c)) continue;
        if (!entries.empty()) {
            Entry& e = entries.back();
            if (e.last + 1 == c && e.form.size() == 1 && form.size() == 1 && form[0] == e.form[0] + (c - e.first)) {
                e.last = c;
                continue;
            }
        }
        entries.push_back({c, c, form});
    }

    QStringList lines{QStringLiteral("constexpr Compat kCompatibility[] = {")};
    QString line;
    for (const Entry& e : entries) {
        QString form;
        for (char32_t c : e.form) form += literalChar(c);
        const QString item = QStringLiteral("{0x%1, 0x%2, U\"%3\"},").arg(hex(e.first), hex(e.last), form);
        if (!line.isEmpty() && line.size() + 1 + item.size() > 116) {
            lines << QStringLiteral("    ") + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + item;
    }
    if (!line.isEmpty()) lines << QStringLiteral("    ") + line;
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

    qsizetype begin = 0;
    while (begin < lines.size() && !lines[begin].startsWith(QLatin1String("// Made by tools/charclass_table"))) ++begin;
    const qsizetype last = lines.indexOf(QStringLiteral("constexpr Compat kCompatibility[] = {"), begin);
    const qsizetype end = last < 0 ? -1 : lines.indexOf(QStringLiteral("};"), last);
    if (begin == lines.size() || end < 0) {
        std::fprintf(stderr,
                     "%s: no tables from \"// Made by tools/charclass_table\" to \"constexpr Compat "
                     "kCompatibility[] = {\" ... \"};\" in %s\n",
                     argv[0], argv[1]);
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
    // Before the tables, the lines that name the character data they were
    // made from: a comment, and the version charClassUnicodeVersion()
    // returns.
    const QString version = QStringLiteral("%1.%2").arg(unicode->major).arg(unicode->minor);
    QStringList tables{
        QStringLiteral("// Made by tools/charclass_table from the character data of Unicode %1.").arg(version),
        QStringLiteral("constexpr UnicodeVersion kUnicodeVersion{%1, %2};").arg(unicode->major).arg(unicode->minor)};
    tables << classLines() << compatibilityLines();
    lines.remove(begin, end + 1 - begin);
    for (qsizetype i = 0; i < tables.size(); ++i) lines.insert(begin + i, tables[i]);

    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    return 0;
}
