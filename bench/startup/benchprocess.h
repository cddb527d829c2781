// What the start-up benchmark reads of this process; Setup and the bare window it is measured
// against report alike.
#pragma once

bool BenchFlag(const char* name);
// VmHWM of this process, in KiB; -1 when it cannot be read.
long PeakRssKb();
// "first-frame <ms since exec> peak-rss-kb <KiB> cpu-ms <ms>" on stderr.
void ReportFirstFrame();
