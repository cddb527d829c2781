#pragma once
#include <QByteArray>
#include <QString>

#include <fmt/printf.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The process-wide diagnostic log. It is on only when a file named like the executable with
// ".Log" exists beside it at start. Every running program of that name appends to that one file,
// each line in one write, so the lines of two programs never mix within a line. A file that would
// grow past its bound is moved aside to "<file>.1" (replacing the one before) and a fresh file with
// the same mode goes on, so the log keeps the newest lines and takes about twice the bound at
// most; a program that finds the file moved by another goes on in the fresh one. Only when the
// file cannot be opened for writing does a program take a numbered file of its own (Setup_000.Log,
// ...), readable by its owner alone: a log holds network names and addresses.
class DebugLog {
public:
    static constexpr qint64 kDefaultSizeBound = 4 * 1024 * 1024;

    // Opens the log for the executable at `executablePath`.
    explicit DebugLog(const QString& executablePath, qint64 sizeBound = kDefaultSizeBound);
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    bool IsOn() const { return handle_ >= 0; }
    const QString& FilePath() const { return filePath_; }

    void WriteRaw(const char* bytes, size_t length);
    // Writes "(hh:mm:ss:zzz 0xTID) text\r\n".
    void WriteLine(std::string_view text);

    // The instance LogPrint and LogError write to; null before start-up opens one.
    static DebugLog* Instance();
    static void SetInstance(DebugLog* log);

    // Every line is also handed to this observer (the protocol console, `ucp -v`), log on or off.
    using LineObserver = std::function<void(std::string_view)>;
    static void SetObserver(LineObserver observer);

private:
    void open(const QString& executablePath);
    bool adopt(int fd);
    std::optional<qint64> sizeAtPathLocked();
    bool followPathLocked();
    void startFreshFileLocked();

    QString filePath_;
    int handle_ = -1;
    // The file held, to tell whether the one at filePath_ is still it.
    quint64 device_ = 0;
    quint64 inode_ = 0;
    qint64 sizeBound_;
    std::mutex writeLock_;
};

// Formats one line of the log for a given time and thread (exposed for tests).
std::string FormatLogLine(int hour, int minute, int second, int millisecond, unsigned long threadId,
                          std::string_view text);

namespace logdetail {
// True when a line would reach a log file or an observer; formatting is skipped otherwise.
bool listening();
void writeLine(std::string_view text);
std::string systemErrorText(int code);

// Qt strings become UTF-8 so printf-style %s works on them.
template <typename T> decltype(auto) arg(const T& value) {
    if constexpr (std::is_same_v<T, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<T, QByteArray>)
        return value.toStdString();
    else
        return (value);
}

template <typename... Args> std::string format(const char* format, const Args&... args) {
    try {
        return fmt::sprintf(format, arg(args)...);
    } catch (const std::exception&) {
        return {}; // a bad format writes an empty line rather than failing the caller
    }
}
} // namespace logdetail

// printf-style, type-safe: a mismatched argument never reads past what was passed.
template <typename... Args> void LogPrint(const char* format, const Args&... args) {
    if (logdetail::listening())
        logdetail::writeLine(logdetail::format(format, args...));
}

// A line with the system's text for `code`: "Error %d: %s", or the formatted text followed by
// " (Error %d: %s)".
void LogError(int code);
template <typename... Args> void LogError(int code, const char* format, const Args&... args) {
    if (!logdetail::listening())
        return;
    logdetail::writeLine(logdetail::format(format, args...) +
                         fmt::format(" (Error {}: {})", code, logdetail::systemErrorText(code)));
}
