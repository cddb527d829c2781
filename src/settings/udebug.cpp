#include "settings/udebug.h"

#include "settings/terminaltext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

namespace {

bool sameFile(const struct stat& a, quint64 device, quint64 inode) {
    return quint64(a.st_dev) == device && quint64(a.st_ino) == inode;
}

// One line, one write: the kernel appends it whole, whoever else writes to the file. A failed
// write is not reported; the log has nowhere to report it.
void writeOnce(int fd, const char* bytes, size_t length) {
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes, length);
}

} // namespace

// Holds `fd` (when it is one) as the log's file, replacing the file held before.
bool DebugLog::adopt(int fd) {
    struct stat opened {};
    if (fd < 0)
        return false;
    if (::fstat(fd, &opened) != 0) {
        ::close(fd);
        return false;
    }
    if (handle_ >= 0)
        ::close(handle_);
    handle_ = fd;
    device_ = quint64(opened.st_dev);
    inode_ = quint64(opened.st_ino);
    return true;
}

void DebugLog::open(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    const QString folder = exe.absolutePath() + QLatin1Char('/');
    filePath_ = folder + exe.completeBaseName() + QStringLiteral(".Log");
    if (!QFileInfo::exists(filePath_))
        return;
    if (!adopt(::open(QFile::encodeName(filePath_).constData(), O_RDWR | O_APPEND | O_CLOEXEC))) {
        for (int i = 0; i < kNumberedFiles && handle_ < 0; ++i) {
            const QString numbered =
                folder + QString::asprintf("%s_%03d.Log", qPrintable(exe.completeBaseName()), i);
            if (adopt(::open(QFile::encodeName(numbered).constData(),
                             O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600)))
                filePath_ = numbered;
        }
    }
    if (handle_ < 0)
        return;
    const std::string start = "\r\n" + stampedLine("== START LOG ==");
    WriteRaw(start.data(), start.size());
}

void DebugLog::WriteRaw(const char* bytes, size_t length) {
    std::lock_guard lock(writeLock_);
    if (handle_ < 0)
        return;
    const std::optional<qint64> size = sizeAtPathLocked();
    if (size && *size > 0 && *size + qint64(length) > sizeBound_)
        startFreshFileLocked();
    if (handle_ >= 0)
        writeOnce(handle_, bytes, length);
}

// The size of the file at the log's path, after going over to it when another program moved the
// held one aside. None when nothing is there (a rotation half done, or the file was removed): the
// line goes to the file held.
std::optional<qint64> DebugLog::sizeAtPathLocked() {
    struct stat atPath {};
    if (::stat(QFile::encodeName(filePath_).constData(), &atPath) != 0)
        return std::nullopt;
    if (sameFile(atPath, device_, inode_))
        return qint64(atPath.st_size);
    if (!followPathLocked() || ::fstat(handle_, &atPath) != 0)
        return std::nullopt;
    return qint64(atPath.st_size);
}

bool DebugLog::followPathLocked() {
    return adopt(::open(QFile::encodeName(filePath_).constData(), O_RDWR | O_APPEND | O_CLOEXEC));
}

// The full file becomes the previous one. Programs that share it take turns through a lock on it:
// the one that gets the lock moves the file only while it is still the one at the path; one that
// does not get it writes on, and follows the fresh file from its next line. A line that reaches the
// moved file meanwhile stays in "<file>.1". When the file cannot be moved or a fresh one made,
// logging stops rather than growing without end.
void DebugLog::startFreshFileLocked() {
    const QByteArray path = QFile::encodeName(filePath_);
    const QByteArray previous = path + ".1";
    if (::flock(handle_, LOCK_EX | LOCK_NB) != 0)
        return;
    struct stat held {};
    struct stat atPath {};
    if (::fstat(handle_, &held) != 0 || ::stat(path.constData(), &atPath) != 0 ||
        !sameFile(atPath, device_, inode_)) {
        ::flock(handle_, LOCK_UN);
        followPathLocked();
        return;
    }
    const int full = handle_;
    handle_ = -1;
    if (::rename(path.constData(), previous.constData()) == 0) {
        const int fresh = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fresh >= 0)
            ::fchmod(fresh, held.st_mode & 07777); // who may read the log is the user's choice
        adopt(fresh);
    }
    ::flock(full, LOCK_UN);
    ::close(full);
    if (handle_ < 0)
        return;
    const std::string first =
        stampedLine("== LOG CONTINUED, earlier lines in " +
                    QFileInfo(QFile::decodeName(previous)).fileName().toStdString() + " ==");
    writeOnce(handle_, first.data(), first.size());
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
