#pragma once
// Shared by the fuzz targets: one application object for the whole run, a reader that cuts an
// input into the pieces a target feeds on, and a check that stops the run with a message.
#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Made once from LLVMFuzzerInitialize; offscreen, so that no target needs a display. Never
// destroyed: libFuzzer ends the process from inside its own exit handlers, after Qt's globals.
template <typename Application> void MakeApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int keptArgc = *argc;
    if (!QCoreApplication::instance())
        static Application* const app [[maybe_unused]] = new Application(keptArgc, *argv);
}

// Objects handed to deleteLater() go now: a fuzz run never returns to an event loop.
inline void DeleteLaterNow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A broken invariant is a finding: say which one and end the run so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}
inline void Require(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

// Reads an input front to back; past the end every read gives zeros or empty pieces.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return position_ >= size_; }
    uint8_t byte() { return atEnd() ? 0 : data_[position_++]; }
    uint16_t word() {
        const uint16_t high = byte();
        return uint16_t(high << 8 | byte());
    }
    // A piece with a two-byte big-endian length in front, cut short at the end of the input.
    QByteArray piece() {
        const size_t wanted = word();
        return take(wanted);
    }
    QByteArray rest() { return take(size_ - position_); }

private:
    QByteArray take(size_t wanted) {
        const size_t count = std::min(wanted, size_ - std::min(position_, size_));
        QByteArray out(reinterpret_cast<const char*>(data_ + position_), qsizetype(count));
        position_ += count;
        return out;
    }

    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

// A datagram given as [sequence:2] [command] [payload], for a target to frame itself.
struct RequestFields {
    uint16_t sequence = 0;
    uint8_t command = 0;
    QByteArray payload;
};
inline RequestFields ReadRequestFields(const QByteArray& bytes) {
    const auto at = [&](qsizetype i) { return i < bytes.size() ? uint8_t(bytes[i]) : uint8_t(0); };
    return {uint16_t(at(0) << 8 | at(1)), at(2), bytes.mid(3)};
}

} // namespace fuzz
