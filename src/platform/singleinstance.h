#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

// A named lock that only one process holds at a time. It is an advisory lock on a file in the
// user's runtime folder: the kernel drops it when the holder dies, so a stale lock file left
// by a crashed run never blocks the next start.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    enum class Result { Acquired, HeldElsewhere, Failed };
    Result tryAcquire();
    void release();

    QString lockFilePath() const { return path_; }
    // errno of the last failure (for Failed).
    int lastError() const { return lastError_; }

private:
    QString path_;
    int fd_ = -1;
    int lastError_ = 0;
};

// The lock holder's door for later starts: a local socket beside the lock file, on which a later
// start asks the running program to show itself rather than exiting unseen.
class ShowRequests : public QObject {
    Q_OBJECT
public:
    explicit ShowRequests(const QString& name, QObject* parent = nullptr);
    // Only for the lock's holder: a socket that a crashed holder left behind is replaced.
    bool listen();
    QString socketPath() const { return path_; }

signals:
    void showRequested();

private:
    void readRequest();

    QString path_;
    QLocalServer* server_ = nullptr;
};

// A later start: asks the holder of the lock `name` to show itself. False when nobody answers.
bool askRunningInstanceToShow(const QString& name);

// Folder for per-user runtime files (XDG_RUNTIME_DIR, or a private folder under the temp dir).
QString runtimeFolder();

} // namespace platform
