#pragma once
#include <QObject>

#include <functional>

// Time as the protocol sees it. Production runs on QTimer; tests use ManualClock, which fires
// due timers in order as virtual time advances, so no test waits for a real time-out.
class ProtocolTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual void start() = 0; // (re)starts with the current interval
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

class ProtocolClock {
public:
    virtual ~ProtocolClock() = default;
    // Milliseconds on this clock's time line.
    virtual qint64 nowMs() const = 0;
    // A stopped, repeating timer owned by `parent`.
    virtual ProtocolTimer* createTimer(QObject* parent) = 0;
    // Calls `action` once after `milliseconds`, unless `context` is gone by then.
    virtual void singleShot(int milliseconds, QObject* context, std::function<void()> action) = 0;
};

// The real clock.
class QtClock final : public ProtocolClock {
public:
    qint64 nowMs() const override;
    ProtocolTimer* createTimer(QObject* parent) override;
    void singleShot(int milliseconds, QObject* context, std::function<void()> action) override;
};
