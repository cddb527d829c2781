// The floor for Setup's start-up: a frameless 750 x 564 window that paints one picture, with the
// same first-frame report as Setup's (SETUP_BENCH_FIRST_FRAME, SETUP_BENCH_QUIT, SETUP_BENCH_T0).
#include "benchprocess.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

// At the screen's scale, as a window that draws its pictures sharp there must hold them.
QImage makePicture(QSize size) {
    const qreal scale = qApp->devicePixelRatio();
    QImage picture((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(18, 40, 78));
    gradient.setColorAt(1, QColor(120, 170, 220));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return picture;
}

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(makePicture({750, 564})) {
        setWindowTitle(QStringLiteral("barewindow"));
        resize(picture_.deviceIndependentSize().toSize());
    }

protected:
    // The same mark as Setup's: after the first paint, once the frame has been flushed.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        if (reported_ || !BenchFlag("SETUP_BENCH_FIRST_FRAME"))
            return;
        reported_ = true;
        QTimer::singleShot(0, this, [] {
            ReportFirstFrame();
            if (BenchFlag("SETUP_BENCH_QUIT"))
                QCoreApplication::quit();
        });
    }

private:
    QImage picture_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return app.exec();
}
