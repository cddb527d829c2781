#pragma once
#include "arguments.h"
#include "client.h"

#include <QByteArray>
#include <QJsonObject>

#include <functional>
#include <string_view>

// Where `ucp` writes: data on stdout (one JSON document with --json, text otherwise),
// everything else on stderr.
class Output {
public:
    using Writer = std::function<void(const QByteArray&)>;
    explicit Output(bool json, Writer out = {}, Writer err = {});

    void Help(const QString& usage);
    // A line of data a person needs while the command still runs (nothing in JSON mode).
    void Announce(const QString& line);
    // Input that cannot be used; returns `exitCode`.
    int UsageError(const QString& text, const QString& messageKey, int exitCode);
    // The command's outcome; returns the exit status.
    int Result(UcpCommand command, const CommandResult& result);

private:
    bool json_;
    Writer out_;
    Writer err_;
};

// The JSON document of a result: "result", then the command's fields, and "error" on failure.
QByteArray ResultDocument(const CommandResult& result);
// What a failed result means, for a person.
QString ProblemText(const CommandResult& result);

// A diagnostic line on stderr, made terminal-safe (WriteTerminalLine).
void WriteDiagnostic(std::string_view line);
