#pragma once
#include <QPointer>
#include <QWidget>

// The focus mark of a standard control (edit, list, check box, radio button, address field) on a
// skinned window: the style's own is a faint one-pixel line in the highlight colour. Two pixels of
// the shaped buttons' ink around the control, with a white halo outside for dark surroundings.
// Shaped buttons draw their own ring. Shown only while the window is active, as focus marks are.
class TFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit TFocusRing(QWidget* window);
    QWidget* Target() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QPointer<QWidget> target_;
};
