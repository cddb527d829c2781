#include "benchprocess.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

double nowMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// From the launcher's exec when it passes SETUP_BENCH_T0 (seconds since the epoch), else from the
// kernel's start time of this process, which is only as fine as a clock tick.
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
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    return nowMs(CLOCK_BOOTTIME) - startTicks * 1e3 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

bool BenchFlag(const char* name) {
    return qEnvironmentVariableIntValue(name) == 1;
}

long PeakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void ReportFirstFrame() {
    std::fprintf(stderr, "first-frame %.2f peak-rss-kb %ld cpu-ms %.2f\n", msSinceProcessStart(), PeakRssKb(),
                 nowMs(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stderr);
}
