#pragma once
// Text that came from the wire, made harmless for a terminal: `ucp` and `ucp-sim` print adapter
// and client texts (SSIDs, names) that anyone on the LAN can choose, and the debug log holds them
// for whoever cats or tails it. Bidi embeddings, overrides and isolates (U+202A..U+202E,
// U+2066..U+2069) and the line and paragraph separators (U+2028, U+2029) become \uXXXX.
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>

// Well-formed UTF-8 passes; C0 and C1 control characters (escape sequences among them), DEL and
// stray bytes become \xNN, byte by byte; the layout characters above \uXXXX.
std::string TerminalSafeBytes(std::string_view bytes);
// Text read from the wire: its C0 and C1 control characters and DEL become \xNN with their
// number (for a name read as Latin-1, the byte it came from); everything else stays.
QString TerminalSafe(const QString& text);
// A JSON document with its C1 control and layout characters written as \u0080..\u009F,
// \u202a.. (the same value; toJson writes them raw, and C0 it escapes already).
QByteArray TerminalSafeJson(const QByteArray& document);
// One line (UTF-8) to `stream`, made safe, with its line break; flushed.
void WriteTerminalLine(std::FILE* stream, std::string_view line);
