/*
 * Presses a key sequence taken from the environment on a window once it is on screen. A 100 ms
 * timer polls until the window's native handle is exposed, then stops and deletes itself and posts
 * a press and a release for every key.
 */
#include "checkhooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kExposurePollMs = 100;

// As a keyboard would: to the focused widget, from which an unhandled key goes up to the window.
void PressKeys(QWidget& window, const QKeySequence& keys) {
    // Keys are posted, not sent, so the focus is read before any of them is handled: a Tab in
    // "Tab, Return" does not move Return's target.
    for (int i = 0; i < keys.count(); ++i) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        const QKeyCombination key = keys[i];
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, key.key(), key.keyboardModifiers()));
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyRelease, key.key(), key.keyboardModifiers()));
    }
}

} // namespace

void InstallCheckHooks(QWidget& window) {
    const QKeySequence keys = QKeySequence::fromString(qEnvironmentVariable("SETUP_CHECK_KEYS"));
    if (keys.isEmpty())
        return;
    auto* poll = new QTimer(&window);
    poll->setInterval(kExposurePollMs);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, keys] {
        // The handle is null until the native window exists, so polling continues until it exists
        // and is exposed.
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        poll->stop();
        poll->deleteLater();
        PressKeys(window, keys);
    });
    poll->start();
}
