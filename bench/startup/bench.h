// Measurement hooks for bench/startup/run.sh, off unless their environment variable is 1.
#pragma once
#include "benchprocess.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TFormMain;

// A 10 ms timer that notes how late it fires: its longest gap is the longest the event loop
// (any loop, nested modal ones included) did not get round to timers.
class StallMeter : public QObject {
public:
    explicit StallMeter(QObject* parent);
    void Start();
    void Stop() { tick_.stop(); }
    double ElapsedMs() const { return double(clock_.nsecsElapsed()) / 1e6; }
    double LongestGapMs() const { return double(longestGapNs_) / 1e6; }
    double LongestGapEndMs() const { return double(longestGapEndNs_) / 1e6; }

private:
    void NoteTick();

    QTimer tick_;
    QElapsedTimer clock_;
    qint64 lastTickNs_ = 0;
    qint64 longestGapNs_ = 0;
    qint64 longestGapEndNs_ = 0;
};

// SETUP_BENCH_FIRST_FRAME, SETUP_BENCH_LOGIN, SETUP_BENCH_PATH2 and SETUP_BENCH_QUIT.
void InstallBenchHooks(TFormMain& window);
