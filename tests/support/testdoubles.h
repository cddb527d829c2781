#pragma once
// Small doubles shared by the protocol, dispatcher, simulator and ucp tests.
#include "protocol/ucpdefs.h"
#include "settings/passwordvault.h"

#include <optional>
#include <ostream>
#include <variant>

// One posted outcome of the engine or the dispatcher, typed as it travels.
struct TaskOutcome {
    TaskId task;
    TaskResult result;
    bool operator==(const TaskOutcome&) const = default;
};
struct LinkOutcome {
    int state;
    int signal;
    bool operator==(const LinkOutcome&) const = default;
};
struct WPSEnteredOutcome {
    bool operator==(const WPSEnteredOutcome&) const = default;
};
using Posted = std::variant<TaskOutcome, LinkOutcome, WPSEnteredOutcome>;

inline void PrintTo(const TaskOutcome& p, std::ostream* out) {
    *out << "{task " << int(p.task) << ", result " << int(p.result) << "}";
}
inline void PrintTo(const LinkOutcome& p, std::ostream* out) {
    *out << "{link state " << p.state << ", signal " << p.signal << "}";
}
inline void PrintTo(const WPSEnteredOutcome&, std::ostream* out) {
    *out << "{WPS entered}";
}

// A credential store in memory: nothing remembered until something is written.
class MemoryVault final : public PasswordVault {
public:
    std::optional<QString> Read() override { return stored; }
    QString Write(const QString& password) override {
        stored = password;
        return {};
    }
    QString Forget() override {
        stored.reset();
        return {};
    }
    std::optional<QString> stored;
};
