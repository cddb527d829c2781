#pragma once
// How a run's steps ended, as the session reports them: tests read this instead of the log.
#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/sessionsteps.h"

#include <QList>
#include <QObject>

#include <algorithm>

// How often a step's request goes out at most: the first try and the table's retries.
inline int TriesOf(SessionStep step) {
    return RuleFor(step).retries + 1;
}

class StepRecord : public QObject {
public:
    struct Ended {
        SessionStep step;
        TaskResult result;
        bool operator==(const Ended&) const = default;
    };

    explicit StepRecord(TConfigSession& session) {
        connect(&session, &TConfigSession::StepEnded, this, [this](SessionStep step, TaskResult result) {
            ended_.append({step, result});
        });
    }

    const QList<Ended>& All() const { return ended_; }
    qsizetype Count(SessionStep step) const {
        return std::count_if(ended_.begin(), ended_.end(), [step](const Ended& e) { return e.step == step; });
    }
    qsizetype Count(SessionStep step, TaskResult result) const { return ended_.count(Ended{step, result}); }
    void Clear() { ended_.clear(); }

private:
    QList<Ended> ended_;
};

inline void PrintTo(const StepRecord::Ended& e, std::ostream* out) {
    *out << "{step " << int(e.step) << ", result " << int(e.result) << "}";
}
