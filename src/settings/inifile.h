#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

// An INI file in the platform's format, read from disk on every call so that a read never
// returns a value older than the file; inside a read run (BeginReadRun/EndReadRun, which the
// store's lock brackets) the file is read once and its lines reused. Section and key names compare
// case-insensitively; values are taken verbatim apart from the blanks around them (no unquoting, no inline
// comments, a comma is an ordinary character).
class IniFile {
public:
    explicit IniFile(QString fileName) : fileName_(std::move(fileName)) {}

    const QString& fileName() const { return fileName_; }

    // The language whose sections override reads: with "de", a key of [String.de] is read before
    // the same key of [String]. Empty (the default) reads the plain sections only.
    void SetTextLanguage(const QString& code) { textLanguage_ = code; }
    const QString& TextLanguage() const { return textLanguage_; }

    // Told of every name a read looks up, found or not: the names a user's file can override.
    using LookupObserver = std::function<void(const QString& section, const QString& key)>;
    void SetLookupObserver(LookupObserver observer) { lookupObserver_ = std::move(observer); }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    bool SectionExists(const QString& section) const;

    // Writes keep every other line of the file as it was. They return false when the file
    // could not be written.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);
    bool EraseSection(const QString& section);

    // The lines read first serve the whole run; a write made in it goes to the file and is read
    // back from there. The store's outermost lock brackets a run, so runs do not nest.
    void BeginReadRun() { inReadRun_ = true; }
    void EndReadRun() {
        inReadRun_ = false;
        runLines_.reset();
    }

    struct Lines; // the file's lines, each parsed

private:
    std::shared_ptr<const Lines> lines() const;
    bool store(const QStringList& text);

    QString fileName_;
    QString textLanguage_;
    LookupObserver lookupObserver_;
    bool inReadRun_ = false;
    mutable std::shared_ptr<const Lines> runLines_;
};

// "0x" hexadecimal or decimal with an optional sign, fitting 32 bits; otherwise nothing.
std::optional<int> ParseIniInteger(const QString& text);
