#pragma once
#include "settings/inifile.h"

#include <memory>
#include <QRecursiveMutex>
#include <QString>

// An INI file behind a mutex. Single operations lock around one call on the file; a run of
// reads takes the lock once (Lock/Unlock, or a ThreadIni::Locked guard) and works on the file
// directly, which reads the file once for the whole run. The holder may lock again: each Lock needs its own
// Unlock.
//
// With a mutex name, other processes that use the same name are serialised as well (an
// advisory lock on a file in the user's runtime folder, taken by the outermost Lock).
class ThreadIni {
public:
    explicit ThreadIni(const QString& fileName, const QString& mutexName = QString());
    virtual ~ThreadIni();
    ThreadIni(const ThreadIni&) = delete;
    ThreadIni& operator=(const ThreadIni&) = delete;

    virtual void SetFileName(const QString& newName);
    // See IniFile::SetTextLanguage; kept when the file name changes.
    void SetTextLanguage(const QString& code) { Locked(*this).file().SetTextLanguage(code); }
    virtual IniFile* Lock();
    virtual void Unlock();

    virtual QString ReadString(const QString& section, const QString& key, const QString& defaultValue);
    QString ReadString(const QString& section, const QString& key, const char* defaultValue) {
        return ReadString(section, key, QString::fromUtf8(defaultValue));
    }
    virtual bool ReadBool(const QString& section, const QString& key, bool defaultValue);
    virtual int ReadInteger(const QString& section, const QString& key, int defaultValue);
    virtual bool EraseSection(const QString& section);
    virtual bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteString(const QString& section, const QString& key, const char* value) {
        return WriteString(section, key, QString::fromUtf8(value));
    }
    virtual bool WriteBool(const QString& section, const QString& key, bool value);
    virtual bool WriteInteger(const QString& section, const QString& key, int value);

    QString FileName() const;
    const QString& MutexName() const { return mutexName_; }
    bool HasMutexName() const { return !mutexName_.isEmpty(); }

    // Holds the lock for a scope, released on every way out.
    class Locked {
    public:
        explicit Locked(ThreadIni& ini) : ini_(ini), file_(ini.Lock()) {}
        ~Locked() { ini_.Unlock(); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;
        IniFile& file() const { return *file_; }

    private:
        ThreadIni& ini_;
        IniFile* file_;
    };

private:
    template <typename Call> auto locked(Call&& call) {
        Locked guard(*this);
        return call(guard.file());
    }

    QString mutexName_;
    std::unique_ptr<IniFile> file_;
    QRecursiveMutex mutex_;
    int depth_ = 0;          // guarded by mutex_
    int processLockFd_ = -1; // advisory lock for the named form, -1 when none
};
