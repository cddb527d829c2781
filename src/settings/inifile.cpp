/*
 * Reads and edits an INI file line by line. readLines splits the file into raw text and a matching
 * list of parsed lines; every lookup walks the parsed list, and every edit changes the text list
 * and writes it back whole through store. Reads go through lines(), which reads the file afresh
 * each time except inside a read run, where the first read is kept in runLines_ until EndReadRun
 * or a write. Writes always start from a fresh read of the file and never from the run's copy.
 * Only the first section of a name is read or written, while EraseSection removes every one.
 */
#include "settings/inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

// Holds text and parsed index for index: parsed[i] is line i of text, so a section range found in
// parsed can be used to edit text.
struct IniFile::Lines {
    struct Line {
        enum Kind { Other, Section, Entry } kind = Other;
        QString name;  // section or key
        QString value; // entries only
    };
    QStringList text;
    QList<Line> parsed;
};

namespace {

using Line = IniFile::Lines::Line;

// Classifies one trimmed line. Blank lines, ';' lines and a '[' without ']' are Other. A section
// name is what lies between '[' and the first ']', trimmed. An entry splits at the first '=', so "
// a = b=c " gives key "a" and value "b=c". A line that starts with '=' has no key and is Other.
Line parseLine(const QString& rawLine) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
        return {};
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close > 0)
            return {Line::Section, line.mid(1, close - 1).trimmed(), {}};
        return {};
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return {};
    return {Line::Entry, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// An unreadable or missing file gives empty lists, so reads fall back to their defaults and a
// write creates the file with just its new section.
IniFile::Lines readLines(const QString& fileName) {
    IniFile::Lines lines;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // Both LF and CRLF endings are accepted. The empty piece that a trailing newline leaves is
    // dropped, so that each rewrite does not add a blank line.
    lines.text = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines.text)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.text.isEmpty() && lines.text.last().isEmpty())
        lines.text.removeLast();
    lines.parsed.reserve(lines.text.size());
    for (const QString& line : lines.text)
        lines.parsed << parseLine(line);
    return lines;
}

// Lines are written with CRLF endings. QSaveFile replaces the file only when commit succeeds, so a
// failed write leaves the old file in place.
bool writeLines(const QString& fileName, const QStringList& lines) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines) {
        file.write(line.toUtf8());
        file.write("\r\n");
    }
    return file.commit();
}

// Index range [begin, end) of the first section with this name, header line included.
std::optional<std::pair<qsizetype, qsizetype>> findSection(const QList<Line>& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !sameName(lines[i].name, section))
            continue;
        // The section runs up to the next header of any name or the end of the file, so blank and
        // comment lines before the next header belong to it.
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section)
            ++end;
        return std::make_pair(i, end);
    }
    return std::nullopt;
}

std::optional<QString> findValue(const QList<Line>& lines, const QString& section, const QString& key) {
    const auto range = findSection(lines, section);
    if (!range)
        return std::nullopt;
    for (qsizetype i = range->first + 1; i < range->second; ++i) {
        if (lines[i].kind == Line::Entry && sameName(lines[i].name, key))
            return lines[i].value;
    }
    return std::nullopt;
}

} // namespace

// Decimal text must fit in an int32. "0x" hexadecimal may use all 32 bits and is read as their
// pattern, so 0x80000000 gives INT32_MIN. Empty or other text gives nothing.
std::optional<int> ParseIniInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = trimmed.mid(2);
        // A sign after the prefix is refused here, because toLongLong would otherwise accept
        // "0x-1".
        if (digits.isEmpty() || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
            return std::nullopt;
        value = digits.toLongLong(&ok, 16);
        // Hexadecimal covers the full 32-bit pattern, as 0xFFFFFFFF reads as -1.
        if (!ok || value > 0xFFFFFFFFLL)
            return std::nullopt;
        return int(uint32_t(value));
    }
    value = trimmed.toLongLong(&ok, 10);
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return int(value);
}

// The shared pointer lets a caller keep using the lines it got after the run ends or a write
// resets runLines_.
std::shared_ptr<const IniFile::Lines> IniFile::lines() const {
    if (runLines_)
        return runLines_;
    auto fresh = std::make_shared<const Lines>(readLines(fileName_));
    // Outside a run the read is not kept, so every read there opens the file again.
    if (inReadRun_)
        runLines_ = fresh;
    return fresh;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    // The observer hears the plain section name before any lookup, whether or not the key turns
    // out to exist.
    if (lookupObserver_)
        lookupObserver_(section, key);
    const std::shared_ptr<const Lines> file = lines();
    // With language "de", the key is looked for in [section.de] first and then in [section]. A
    // language section that lacks the key falls through to the plain one.
    if (!textLanguage_.isEmpty()) {
        if (std::optional<QString> value =
                findValue(file->parsed, section + QLatin1Char('.') + textLanguage_, key))
            return *value;
    }
    return findValue(file->parsed, section, key).value_or(defaultValue);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    // The empty default makes a missing key fail to parse and yield defaultValue. A present but
    // non-numeric value such as "yes" does the same.
    const QString text = ReadString(section, key, QString());
    return ParseIniInteger(text).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    // Any non-zero integer reads as true. "true" or other words are not integers and give the
    // default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const QString& section) const {
    return findSection(lines()->parsed, section).has_value();
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // The edit starts from the file on disk rather than from a read run's lines, so it builds on
    // the file as it is now.
    Lines file = readLines(fileName_);
    const QString newLine = key + QLatin1Char('=') + value;
    const auto range = findSection(file.parsed, section);
    if (!range) {
        // A missing section is appended at the end of the file, holding just this one entry.
        file.text << QLatin1Char('[') + section + QLatin1Char(']') << newLine;
        return store(file.text);
    }
    // New keys go after the section's last entry, ahead of any trailing blank or comment lines.
    // For example, with "[A]", "x=1", "", "[B]", a new y lands at index 2, between x=1 and the
    // blank line. In a section with no entries, it goes right after the header.
    qsizetype insertAt = range->first + 1;
    for (qsizetype i = range->first + 1; i < range->second; ++i) {
        if (file.parsed[i].kind != Line::Entry)
            continue;
        if (sameName(file.parsed[i].name, key)) {
            // An existing key is rewritten in place, with the key spelled as passed this time.
            file.text[i] = newLine;
            return store(file.text);
        }
        insertAt = i + 1;
    }
    file.text.insert(insertAt, newLine);
    return store(file.text);
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::EraseSection(const QString& section) {
    Lines file = readLines(fileName_);
    bool erased = false;
    // text and parsed are cut together so the indices of the next search stay valid. The loop ends
    // once no section of that name is left.
    while (const auto range = findSection(file.parsed, section)) {
        file.text.remove(range->first, range->second - range->first);
        file.parsed.remove(range->first, range->second - range->first);
        erased = true;
    }
    // Nothing erased means nothing to write, and that counts as success.
    return !erased || store(file.text);
}

bool IniFile::store(const QStringList& text) {
    runLines_.reset(); // a read after a write goes to the file again
    return writeLines(fileName_, text);
}
