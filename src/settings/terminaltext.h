#pragma once
// Text that came from the wire, made harmless for a terminal, a log or a window: `ucp` and
// `ucp-sim` print adapter and client texts (SSIDs, names) that anyone on the LAN can choose, the
// debug log holds them for whoever cats or tails it, and the wizard's lists and labels show them.
// Bidi marks, embeddings, overrides and isolates (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069), zero-width and other invisible format characters (U+200B, U+2060..U+2064,
// U+206A..U+206F, U+FEFF) and the line and paragraph separators (U+2028, U+2029) become \uXXXX.
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>

// Well-formed UTF-8 passes; C0 and C1 control characters (escape sequences among them), DEL and
// stray bytes become \xNN, byte by byte; the invisible characters above \uXXXX.
std::string TerminalSafeBytes(std::string_view bytes);
// Text read from the wire: its C0 and C1 control characters and DEL become \xNN with their
// number (for a name read as Latin-1, the byte it came from), the invisible characters above
// \uXXXX; everything else stays. The wizard shows wire names through it too.
QString TerminalSafe(const QString& text);
// A JSON document with DEL, its C1 control and its invisible characters written as \u007f,
// \u0080..\u009f, \u202e ... (the same value; toJson writes them raw, and C0 it escapes already).
QByteArray TerminalSafeJson(const QByteArray& document);
// One line (UTF-8) to `stream`, made safe, with its line break; flushed.
void WriteTerminalLine(std::FILE* stream, std::string_view line);
