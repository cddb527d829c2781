#include "settings/udebug.h"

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

DebugLog::DebugLog(const QString& executablePath) {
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
    if (::lseek(handle_, 0, SEEK_END) < 0) {
        ::close(handle_);
        handle_ = -1;
        return;
    }
    WriteRaw("\r\n", 2);
    WriteLine("== START LOG ==");
}

void DebugLog::WriteRaw(const char* bytes, size_t length) {
    if (handle_ < 0)
        return;
    std::lock_guard lock(writeLock_);
    if (::write(handle_, bytes, length) < 0)
        return; // a failed write is not reported
}

void DebugLog::WriteLine(std::string_view text) {
    const QTime now = QTime::currentTime();
    const auto threadId = static_cast<unsigned long>(::syscall(SYS_gettid));
    const std::string line =
        FormatLogLine(now.hour(), now.minute(), now.second(), now.msec(), threadId, text);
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

void writeLine(std::string_view text) {
    if (DebugLog* log = currentLog.load())
        log->WriteLine(text);
    std::lock_guard lock(observerLock);
    if (observer)
        observer(text);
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
