#pragma once
// Small doubles shared by the protocol, dispatcher, simulator and ucp tests.
#include "settings/passwordvault.h"

#include <optional>
#include <ostream>

// One posted outcome: UM_TASK_DONE / UM_LINK_STATUS / UM_WPS_ENTERED with its two parameters.
struct Posted {
    int message;
    int wParam;
    int lParam;
    bool operator==(const Posted&) const = default;
};
inline void PrintTo(const Posted& p, std::ostream* out) {
    *out << "{0x" << std::hex << p.message << std::dec << ", " << p.wParam << ", " << p.lParam << "}";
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
