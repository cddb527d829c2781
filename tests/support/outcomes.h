#pragma once
// The engine's outcomes as the tests compare them.
#include "protocol/uucp.h"
#include "testdoubles.h"

#include <functional>

// Hands every outcome `engine` posts to `sink`, in the order they arrive.
inline void RecordOutcomes(TUCP& engine, std::function<void(const Posted&)> sink) {
    QObject::connect(&engine, &TUCP::taskDone, &engine, [sink](TaskId task, TaskResult result) {
        sink(TaskOutcome{task, result});
    });
    QObject::connect(&engine, &TUCP::linkStatusAnswered, &engine, [sink](const LinkStatusRecord& status) {
        sink(LinkOutcome{status.State, status.Signal});
    });
}
