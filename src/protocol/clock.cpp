/*
 * Implements the production clock on Qt. Wall time comes from QDateTime, timers are a
 * ProtocolTimer wrapping a stopped, repeating QTimer, and one-shot actions go through
 * QTimer::singleShot.
 */
#include "protocol/clock.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace {

class QtProtocolTimer final : public ProtocolTimer {
public:
    // The inner QTimer is a member parented to this object and forwards its timeout as the
    // interface's signal, so users connect only to ProtocolTimer::timeout.
    explicit QtProtocolTimer(QObject* parent) : ProtocolTimer(parent), timer_(this) {
        connect(&timer_, &QTimer::timeout, this, &ProtocolTimer::timeout);
    }
    void setInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    int interval() const override { return timer_.interval(); }
    void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

qint64 QtClock::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

ProtocolTimer* QtClock::createTimer(QObject* parent) {
    return new QtProtocolTimer(parent);
}

void QtClock::singleShot(int milliseconds, QObject* context, std::function<void()> action) {
    if (context) {
        // This context-bound overload drops the action if context is destroyed before it fires.
        QTimer::singleShot(milliseconds, context, std::move(action));
        return;
    }
    // Without a context the action runs in the calling thread's event loop.
    QTimer::singleShot(milliseconds, std::move(action));
}
