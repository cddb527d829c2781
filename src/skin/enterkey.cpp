/*
 * Filters key presses across the whole application. Return or Enter on a check box or radio button
 * inside `window_` is re-sent to the window and swallowed, so the box never toggles itself; every
 * other event passes on untouched.
 */
#include "skin/enterkey.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

TEnterGoesOn::TEnterGoesOn(QWidget* window) : QObject(window), window_(window) {
    // On the application: the window's boxes come and go with its pages.
    qApp->installEventFilter(this);
}

bool TEnterGoesOn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box || (!qobject_cast<QCheckBox*>(box) && !qobject_cast<QRadioButton*>(box)) ||
        box->window() != window_)
        return false;
    // A new event aimed at the window; returning true keeps the original from reaching the box.
    QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(window_, &forwarded);
    return true;
}
