#pragma once
#include <QObject>

class QWidget;

// Enter on a check box or radio button of `window` goes to the window itself, which presses its
// forward or default button. Desktops differ here: GNOME's platform theme lets Enter toggle the
// focused box (so Enter on the licence's accept box would untick it), the others pass it on.
class TEnterGoesOn : public QObject {
    Q_OBJECT
public:
    explicit TEnterGoesOn(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
