/*
 * Writes `ucp`'s output: data through out_ (stdout by default) and messages through err_ (stderr
 * by default), each write flushed. In JSON mode each document is one compact line passed through
 * TerminalSafeJson; in text mode texts go out as UTF-8. UsageError and Result both return the exit
 * status they report.
 */
#include "output.h"

#include "protocol/ucpdefs.h"
#include "settings/terminaltext.h"

#include <QJsonDocument>

#include <cstdio>
#include <string>

namespace {

void writeTo(FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushing every write keeps stdout and stderr in order and shows an announced PIN while the
    // command still waits.
    std::fflush(stream);
}

// One line; adapter texts inside keep their value but no C1 control reaches a terminal raw.
QByteArray compactJson(const QJsonObject& document) {
    return TerminalSafeJson(QJsonDocument(document).toJson(QJsonDocument::Compact)) + '\n';
}

} // namespace

// Empty writers fall back to stdout and stderr; tests pass their own.
Output::Output(bool json, Writer out, Writer err)
    : json_(json), out_(out ? std::move(out) : [](const QByteArray& b) { writeTo(stdout, b); }),
      err_(err ? std::move(err) : [](const QByteArray& b) { writeTo(stderr, b); }) {}

void Output::Help(const QString& usage) {
    if (json_)
        out_(compactJson(QJsonObject{{"result", 0}, {"usage", usage}}));
    else
        out_(usage.toUtf8());
}

void Output::Announce(const QString& line) {
    if (!json_)
        out_(line.toUtf8() + '\n');
}

int Output::UsageError(const QString& text, const QString& messageKey, int exitCode) {
    // The message goes to stderr in both modes; JSON mode adds a document on stdout.
    err_("ucp: " + text.toUtf8() + '\n');
    if (json_) {
        QJsonObject document{{"result", exitCode}, {"error", text}};
        if (!messageKey.isEmpty())
            document.insert(QStringLiteral("message_key"), messageKey);
        out_(compactJson(document));
    }
    return exitCode;
}

int Output::Result(UcpCommand, const CommandResult& result) {
    if (json_) {
        out_(ResultDocument(result));
    } else {
        out_(result.text.toUtf8());
    }
    // A failure also gets a stderr line in JSON mode, where the document already holds "error".
    if (result.result != TASK_RESULT_SUCCESS)
        err_("ucp: " + ProblemText(result).toUtf8() + '\n');
    return result.result;
}

QString ProblemText(const CommandResult& result) {
    // A stated problem wins over the text that the result code alone would give.
    if (!result.problem.isEmpty())
        return result.problem;
    switch (result.result) {
    case TASK_RESULT_SUCCESS:
        return {};
    case TASK_RESULT_FAILED:
        return QStringLiteral("the adapter reported a failure");
    case TASK_RESULT_NO_ANSWER:
        return QStringLiteral("no answer from the adapter (a wrong password looks the same)");
    case TASK_RESULT_REFUSED:
        return QStringLiteral("the adapter refused the login");
    default:
        return QStringLiteral("result %1").arg(result.result);
    }
}

QByteArray ResultDocument(const CommandResult& result) {
    QJsonObject document = result.json;
    // Inserted after copying the command's fields, so "result" overrides any field of that name.
    document.insert(QStringLiteral("result"), result.result);
    if (result.result != TASK_RESULT_SUCCESS)
        document.insert(QStringLiteral("error"), ProblemText(result));
    return compactJson(document);
}

void WriteDiagnostic(std::string_view line) {
    WriteTerminalLine(stderr, line);
}
