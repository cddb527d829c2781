#include "settings/inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

struct ParsedLine {
    enum Kind { Other, Section, Entry } kind = Other;
    QString name;  // section or key
    QString value; // entries only
};

ParsedLine parseLine(const QString& rawLine) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
        return {};
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close > 0)
            return {ParsedLine::Section, line.mid(1, close - 1).trimmed(), {}};
        return {};
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return {};
    return {ParsedLine::Entry, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList readLines(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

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
std::optional<std::pair<qsizetype, qsizetype>> findSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine header = parseLine(lines[i]);
        if (header.kind != ParsedLine::Section || !sameName(header.name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && parseLine(lines[end]).kind != ParsedLine::Section)
            ++end;
        return std::make_pair(i, end);
    }
    return std::nullopt;
}

std::optional<QString> findValue(const QStringList& lines, const QString& section, const QString& key) {
    const auto range = findSection(lines, section);
    if (!range)
        return std::nullopt;
    for (qsizetype i = range->first + 1; i < range->second; ++i) {
        const ParsedLine entry = parseLine(lines[i]);
        if (entry.kind == ParsedLine::Entry && sameName(entry.name, key))
            return entry.value;
    }
    return std::nullopt;
}

QString textLanguage;

} // namespace

void IniFile::SetTextLanguage(const QString& code) {
    textLanguage = code;
}

const QString& IniFile::TextLanguage() {
    return textLanguage;
}

std::optional<int> ParseIniInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = trimmed.mid(2);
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

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const QStringList lines = readLines(fileName_);
    if (!textLanguage.isEmpty()) {
        if (std::optional<QString> value = findValue(lines, section + QLatin1Char('.') + textLanguage, key))
            return *value;
    }
    return findValue(lines, section, key).value_or(defaultValue);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const QString text = ReadString(section, key, QString());
    return ParseIniInteger(text).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const QString& section) const {
    return findSection(readLines(fileName_), section).has_value();
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    QStringList lines = readLines(fileName_);
    const QString newLine = key + QLatin1Char('=') + value;
    const auto range = findSection(lines, section);
    if (!range) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << newLine;
        return writeLines(fileName_, lines);
    }
    qsizetype insertAt = range->first + 1;
    for (qsizetype i = range->first + 1; i < range->second; ++i) {
        const ParsedLine entry = parseLine(lines[i]);
        if (entry.kind == ParsedLine::Entry && sameName(entry.name, key)) {
            lines[i] = newLine;
            return writeLines(fileName_, lines);
        }
        if (entry.kind == ParsedLine::Entry)
            insertAt = i + 1;
    }
    lines.insert(insertAt, newLine);
    return writeLines(fileName_, lines);
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::EraseSection(const QString& section) {
    QStringList lines = readLines(fileName_);
    bool erased = false;
    while (const auto range = findSection(lines, section)) {
        lines.remove(range->first, range->second - range->first);
        erased = true;
    }
    return !erased || writeLines(fileName_, lines);
}
