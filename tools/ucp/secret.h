#pragma once
#include <QString>

#include <ostream>

class QDebug;

// A password or key on its way from a file or the environment to the protocol. It cannot be
// streamed, printed or converted by accident: reveal() is the one way in, and it is only called
// where the value goes into the run-wide state or the profile. The text is overwritten when the
// holder goes away (best effort: copies made after reveal() are the caller's).
class Secret {
public:
    Secret() = default;
    explicit Secret(QString text) : text_(std::move(text)) {}
    Secret(const Secret&) = default;
    Secret& operator=(const Secret&) = default;
    Secret(Secret&&) = default;
    Secret& operator=(Secret&&) = default;
    ~Secret() {
        if (text_.isDetached()) // a shared copy still holds the characters
            text_.fill(QChar(0));
    }

    const QString& reveal() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    qsizetype size() const { return text_.size(); }

    friend std::ostream& operator<<(std::ostream&, const Secret&) = delete;
    friend QDebug operator<<(QDebug, const Secret&) = delete;
    // For test failure messages.
    friend void PrintTo(const Secret&, std::ostream* os) { *os << "<secret>"; }

private:
    QString text_;
};
