// The floor for Setup's start-up: a frameless 750 x 564 window that paints one picture, with the
// same first-frame report as Setup's (SETUP_BENCH_FIRST_FRAME, SETUP_BENCH_QUIT, SETUP_BENCH_T0).
#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

bool benchFlag(const char* name) {
    return qEnvironmentVariableIntValue(name) == 1;
}

double nowMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double msSinceProcessStart() {
    bool given = false;
    const double t0 = qEnvironmentVariable("SETUP_BENCH_T0").toDouble(&given);
    if (given)
        return nowMs(CLOCK_REALTIME) - t0 * 1e3;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return nowMs(CLOCK_BOOTTIME) - fields.value(19).toDouble() * 1e3 / double(sysconf(_SC_CLK_TCK));
}

long peakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QImage makePicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(18, 40, 78));
    gradient.setColorAt(1, QColor(120, 170, 220));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(makePicture({750, 564})) {
        setWindowTitle(QStringLiteral("barewindow"));
        resize(picture_.size());
    }

protected:
    // The same mark as Setup's: after the first paint, once the frame has been flushed.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        if (reported_ || !benchFlag("SETUP_BENCH_FIRST_FRAME"))
            return;
        reported_ = true;
        QTimer::singleShot(0, this, [] {
            std::fprintf(stderr, "first-frame %.2f peak-rss-kb %ld cpu-ms %.2f\n", msSinceProcessStart(),
                         peakRssKb(), nowMs(CLOCK_PROCESS_CPUTIME_ID));
            std::fflush(stderr);
            if (benchFlag("SETUP_BENCH_QUIT"))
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
