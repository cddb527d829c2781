#include "skin/focusring.h"

#include "skin/uframeipedit.h"
#include "skin/utrifacebtn.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {
constexpr int kInk = 2;
constexpr int kHalo = 1;
constexpr int kWidth = kInk + kHalo;

// An address field's four parts are one control to the eye.
QWidget* MarkedControl(QWidget* focused) {
    for (QWidget* widget = focused; widget; widget = widget->parentWidget())
        if (qobject_cast<TFrameIPEdit*>(widget))
            return widget;
    return focused;
}
} // namespace

TFocusRing::TFocusRing(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void TFocusRing::Follow(QWidget* focused) {
    if (target_)
        target_->removeEventFilter(this);
    const bool marks = focused && parentWidget()->isAncestorOf(focused) &&
                       !qobject_cast<TTrifaceBtn*>(focused) && focused->window()->isActiveWindow();
    target_ = marks ? MarkedControl(focused) : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    Place();
}

// Around the control, kept within the window; only the ring itself is part of the widget, so it
// neither covers the control for the mouse nor hides it from a look at what lies on top.
void TFocusRing::Place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const QRect control(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    const QRect ring = control.adjusted(-kWidth, -kWidth, kWidth, kWidth) & parentWidget()->rect();
    setGeometry(ring);
    const QRect inner(control.topLeft() - ring.topLeft(), control.size());
    setMask(QRegion(rect()) - QRegion(inner));
    raise();
    show();
    update();
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::paintEvent(QPaintEvent*) {
    if (!target_)
        return;
    QPainter painter(this);
    const QRect control(target_->mapTo(parentWidget(), QPoint(0, 0)) - pos(), target_->size());
    const QRect ink = control.adjusted(-kInk, -kInk, kInk, kInk);
    painter.fillRect(ink.adjusted(-kHalo, -kHalo, kHalo, kHalo), QColor::fromRgb(kFocusRingHalo));
    painter.fillRect(ink, QColor::fromRgb(kFocusRingInk));
}
