/*
 * Keeps one running copy per name: SingleInstanceLock takes an flock on a file in the runtime
 * folder, its holder listens on a socket of the same name through ShowRequests, and
 * askRunningInstanceToShow lets a later start send that socket one "show" line.
 */
#include "platform/singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

namespace {

constexpr int kShowWaitMs = 2000;
const char kShowRequest[] = "show\n";

QString runtimePathOf(const QString& name, const char* suffix) {
    QString safeName = name;
    // Slashes become underscores so the name stays one file directly in the runtime folder.
    safeName.replace(QLatin1Char('/'), QLatin1Char('_'));
    return runtimeFolder() + QLatin1Char('/') + safeName + QLatin1String(suffix);
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& name) : path_(runtimePathOf(name, ".lock")) {}

SingleInstanceLock::~SingleInstanceLock() {
    release();
}

SingleInstanceLock::Result SingleInstanceLock::tryAcquire() {
    if (fd_ >= 0)
        return Result::Acquired;
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        lastError_ = errno;
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        lastError_ = errno;
        ::close(fd);
        // EWOULDBLOCK means another process holds the lock; any other error is a plain failure.
        return lastError_ == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    fd_ = fd;
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // A failed pid write is recorded in lastError_, but the lock still counts as held.
    if (::ftruncate(fd_, 0) == 0 && ::write(fd_, pid.constData(), pid.size()) < 0)
        lastError_ = errno; // the pid is informative only
    return Result::Acquired;
}

void SingleInstanceLock::release() {
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    // Resetting to -1 makes a second release, such as the destructor's, do nothing; the lock file
    // itself stays.
    fd_ = -1;
}

ShowRequests::ShowRequests(const QString& name, QObject* parent)
    : QObject(parent), path_(runtimePathOf(name, ".sock")) {}

bool ShowRequests::listen() {
    if (server_)
        return server_->isListening();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Removes a socket file left by a crashed holder, which would otherwise make listen fail.
    QLocalServer::removeServer(path_);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, &ShowRequests::readRequest);
        }
    });
    return server_->listen(path_);
}

void ShowRequests::readRequest() {
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    // A partial line returns here; the next readyRead tries again.
    if (!socket || !socket->canReadLine())
        return;
    const QByteArray line = socket->readLine();
    // One request per connection: the client is dropped after its first line, and only an exact
    // "show\n" is acted on.
    socket->disconnectFromServer();
    if (line == kShowRequest)
        emit showRequested();
}

bool askRunningInstanceToShow(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(runtimePathOf(name, ".sock"));
    if (!socket.waitForConnected(kShowWaitMs))
        return false;
    socket.write(kShowRequest);
    const bool sent = socket.waitForBytesWritten(kShowWaitMs);
    socket.disconnectFromServer();
    // True means the request was written, not that the holder showed itself.
    return sent;
}

} // namespace platform
