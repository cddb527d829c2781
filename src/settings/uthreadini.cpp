/*
 * Implements ThreadIni. Every access goes through Lock/Unlock, which pair a recursive in-process
 * mutex with an optional flock on a per-name lock file and bracket the outermost hold with the
 * file's read run. The Read and Write wrappers hold the lock for one call each. SetFileName swaps
 * the underlying file while keeping that bracket balanced.
 */
#include "settings/uthreadini.h"

#include "platform/singleinstance.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ThreadIni::ThreadIni(const QString& fileName, const QString& mutexName)
    : mutexName_(mutexName), file_(std::make_unique<IniFile>(fileName)) {
    if (mutexName_.isEmpty())
        return;
    // '/' becomes '_' so the name makes a single file in the runtime folder: "A/B" locks
    // "<runtime>/A_B.ini.lock".
    QString safeName = mutexName_;
    safeName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path =
        platform::runtimeFolder() + QLatin1Char('/') + safeName + QStringLiteral(".ini.lock");
    // Without the lock file the store still serialises this process's threads.
    processLockFd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

ThreadIni::~ThreadIni() {
    if (processLockFd_ >= 0)
        ::close(processLockFd_);
}

void ThreadIni::SetFileName(const QString& newName) {
    Locked guard(*this);
    if (newName == file_->fileName())
        return;
    // The text language carries over to the new file.
    const QString language = file_->TextLanguage();
    file_ = std::make_unique<IniFile>(newName);
    file_->SetTextLanguage(language);
    // The guard's Lock began a run on the old file, which is now destroyed; starting one on the
    // new file keeps the EndReadRun in the guard's Unlock paired.
    file_->BeginReadRun(); // the guard's Unlock ends it
}

QString ThreadIni::FileName() const {
    return file_->fileName();
}

IniFile* ThreadIni::Lock() {
    mutex_.lock();
    // Only the outermost hold takes the cross-process lock and starts a read run; nested holds
    // only count depth.
    if (depth_++ == 0) {
        if (processLockFd_ >= 0)
            ::flock(processLockFd_, LOCK_EX);
        file_->BeginReadRun();
    }
    return file_.get();
}

void ThreadIni::Unlock() {
    // The run ends before the file lock is released, and the mutex is released last so depth_
    // changes only under it.
    if (--depth_ == 0) {
        file_->EndReadRun();
        if (processLockFd_ >= 0)
            ::flock(processLockFd_, LOCK_UN);
    }
    mutex_.unlock();
}

QString ThreadIni::ReadString(const QString& section, const QString& key, const QString& defaultValue) {
    return locked([&](IniFile& f) { return f.ReadString(section, key, defaultValue); });
}

bool ThreadIni::ReadBool(const QString& section, const QString& key, bool defaultValue) {
    return locked([&](IniFile& f) { return f.ReadBool(section, key, defaultValue); });
}

int ThreadIni::ReadInteger(const QString& section, const QString& key, int defaultValue) {
    return locked([&](IniFile& f) { return f.ReadInteger(section, key, defaultValue); });
}

bool ThreadIni::EraseSection(const QString& section) {
    return locked([&](IniFile& f) { return f.EraseSection(section); });
}

bool ThreadIni::WriteString(const QString& section, const QString& key, const QString& value) {
    return locked([&](IniFile& f) { return f.WriteString(section, key, value); });
}

bool ThreadIni::WriteBool(const QString& section, const QString& key, bool value) {
    return locked([&](IniFile& f) { return f.WriteBool(section, key, value); });
}

bool ThreadIni::WriteInteger(const QString& section, const QString& key, int value) {
    return locked([&](IniFile& f) { return f.WriteInteger(section, key, value); });
}
