#include "settings/udebug.h"

#include "settings/terminaltext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<DebugLog*> currentLog{nullptr};
std::mutex observerLock;
DebugLog::LineObserver observer;
std::atomic<bool> hasObserver{false};

constexpr int kNumberedFiles = 100;

} // namespace

std::string FormatLogLine(int hour, int minute, int second, int millisecond, unsigned long threadId,
                          std::string_view text) {
    return fmt::format("({:02d}:{:02d}:{:02d}:{:03d} 0x{:X}) {}\r\n", hour, minute, second, millisecond,
                       threadId, text);
}

namespace {
std::string stampedLine(std::string_view text) {
    const QTime now = QTime::currentTime();
    const auto threadId = static_cast<unsigned long>(::syscall(SYS_gettid));
    return FormatLogLine(now.hour(), now.minute(), now.second(), now.msec(), threadId, text);
}
} // namespace

DebugLog::DebugLog(const QString& executablePath, qint64 sizeBound) : sizeBound_(sizeBound) {
    open(executablePath);
}

DebugLog::~DebugLog() {
    DebugLog* self = this;
    currentLog.compare_exchange_strong(self, nullptr);
    if (handle_ >= 0)
        ::close(handle_);
}

// Opens `path` for writing and takes an exclusive advisory lock on it, so a second running
// program does not write into the same file.
bool DebugLog::takeFile(const QString& path, bool create) {
    const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0644);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    filePath_ = path;
    return true;
}

void DebugLog::open(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    const QString folder = exe.absolutePath() + QLatin1Char('/');
    filePath_ = folder + exe.completeBaseName() + QStringLiteral(".Log");
    if (!QFileInfo::exists(filePath_))
        return;
    if (!takeFile(filePath_, false)) {
        for (int i = 0; i < kNumberedFiles && handle_ < 0; ++i)
            takeFile(folder + QString::asprintf("%s_%03d.Log", qPrintable(exe.completeBaseName()), i), true);
    }
    if (handle_ < 0)
        return;
    size_ = ::lseek(handle_, 0, SEEK_END);
    if (size_ < 0) {
        ::close(handle_);
        handle_ = -1;
        return;
    }
    WriteRaw("\r\n", 2);
    WriteLine("== START LOG ==");
}

void DebugLog::WriteRaw(const char* bytes, size_t length) {
    std::lock_guard lock(writeLock_);
    if (handle_ >= 0 && size_ > 0 && size_ + qint64(length) > sizeBound_)
        startFreshFileLocked();
    if (handle_ < 0)
        return;
    const ssize_t written = ::write(handle_, bytes, length);
    if (written > 0)
        size_ += written; // a failed write is not reported
}

// The full file becomes the previous one; when it cannot be moved or a new file cannot be made,
// logging stops rather than growing without end.
void DebugLog::startFreshFileLocked() {
    const QByteArray path = QFile::encodeName(filePath_);
    const QByteArray previous = path + ".1";
    const int full = handle_;
    handle_ = -1;
    size_ = 0;
    if (::rename(path.constData(), previous.constData()) == 0) {
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0644);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            handle_ = fd;
        else if (fd >= 0)
            ::close(fd);
    }
    ::close(full);
    if (handle_ < 0)
        return;
    const std::string first =
        stampedLine("== LOG CONTINUED, earlier lines in " +
                    QFileInfo(QFile::decodeName(previous)).fileName().toStdString() + " ==");
    if (::write(handle_, first.data(), first.size()) > 0)
        size_ = qint64(first.size());
}

void DebugLog::WriteLine(std::string_view text) {
    const std::string line = stampedLine(text);
    WriteRaw(line.data(), line.size());
}

DebugLog* DebugLog::Instance() {
    return currentLog.load();
}

void DebugLog::SetInstance(DebugLog* log) {
    currentLog.store(log);
}

void DebugLog::SetObserver(LineObserver newObserver) {
    std::lock_guard lock(observerLock);
    observer = std::move(newObserver);
    hasObserver = static_cast<bool>(observer);
}

namespace logdetail {

bool listening() {
    if (hasObserver.load(std::memory_order_relaxed))
        return true;
    const DebugLog* log = currentLog.load();
    return log && log->IsOn();
}

// Lines carry wire text (names anyone on the LAN can choose): no escape sequence, bidi override
// or line break of theirs reaches the file or the terminal that shows it.
void writeLine(std::string_view text) {
    const std::string safe = TerminalSafeBytes(text);
    if (DebugLog* log = currentLog.load())
        log->WriteLine(safe);
    std::lock_guard lock(observerLock);
    if (observer)
        observer(safe);
}

std::string systemErrorText(int code) {
    char buffer[256] = {};
    const char* text = ::strerror_r(code, buffer, sizeof buffer); // GNU form
    return QString::fromLocal8Bit(text).trimmed().toStdString();
}

} // namespace logdetail

void LogError(int code) {
    logdetail::writeLine(fmt::format("Error {}: {}", code, logdetail::systemErrorText(code)));
}
