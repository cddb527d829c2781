/*
 * Wraps QtKeychain's password jobs so each read, write or delete blocks until the job finishes or
 * the time limit passes; runJob holds the shared waiting and turns the job's outcome into error
 * text, while the three methods only set up the job for the service and key.
 */
#include "platform/credentialstore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>
#include <QTimer>

namespace platform {
namespace {

// Runs a keychain job to completion; returns its error text ("" on success).
QString runJob(QKeychain::Job& job, int timeoutMs, bool missingIsSuccess = false) {
    // The job lives on the caller's stack, so it must not delete itself after finishing.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job that finished inside start() has already fired its quit; entering the loop then would
    // wait out the whole time limit.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        return QStringLiteral("credential store did not answer");
    const bool ok =
        job.error() == QKeychain::NoError || (missingIsSuccess && job.error() == QKeychain::EntryNotFound);
    return ok ? QString() : job.errorString();
}

} // namespace

CredentialStore::CredentialStore(QString service, int timeoutMs)
    : service_(std::move(service)), timeoutMs_(timeoutMs) {}

std::optional<QString> CredentialStore::read(const QString& key) const {
    QKeychain::ReadPasswordJob job(service_);
    job.setInsecureFallback(false);
    job.setKey(key);
    if (!runJob(job, timeoutMs_).isEmpty())
        return std::nullopt;
    return job.textData();
}

QString CredentialStore::write(const QString& key, const QString& secret) const {
    QKeychain::WritePasswordJob job(service_);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job, timeoutMs_);
}

QString CredentialStore::remove(const QString& key) const {
    QKeychain::DeletePasswordJob job(service_);
    job.setInsecureFallback(false);
    job.setKey(key);
    return runJob(job, timeoutMs_, true); // forgetting what is not there succeeds
}

} // namespace platform
