#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>

class IniFile;
class QComboBox;
class QWidget;

// ---- MD5 (RFC 1321) -------------------------------------------------------------------------

struct MD5Context {
    uint32_t State[4];
    uint64_t BitCount;
    uint8_t Buffer[64];
};

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, const uint8_t* data, size_t length);
// Writes the digest and zeroes the context.
void MD5Final(uint8_t digest[16], MD5Context& context);
std::array<uint8_t, 16> MD5Digest(const uint8_t* data, size_t length);

// ---- Text and address helpers ---------------------------------------------------------------

// True when every character is a hexadecimal digit (true for the empty text).
bool IsHexString(const QString& text);
// An odd-length text gets a leading "0"; each digit pair becomes a byte.
QByteArray HexToBytes(const QString& text);
// "%02X" per byte.
QString BytesToHex(const uint8_t* bytes, size_t count);
// Dotted IPv4 into four bytes in text order: four octets of one to three digits, 0 to 255, blanks
// around an octet allowed, nothing else. Blanks only give 0.0.0.0; `out` is untouched on false.
bool ParseIPv4(const QString& text, uint8_t out[4]);
// The adapter list shows a MAC last byte first; packet headers and the simulator in wire order.
enum class MacOrder { Reversed, Wire };
// Six bytes as "%02X:%02X:%02X:%02X:%02X:%02X" in `order`.
QString FormatMAC(const uint8_t bytes[6], MacOrder order = MacOrder::Reversed);
// Comma/blank separated integers (double quotes group); stores the first `max` valid ones and
// returns how many valid integers there were.
int ParseIntList(const QString& text, int* out, int max);
// A WPS PIN has eight digits: "%08u", or nothing when the adapter sent a number above 99999999.
std::optional<QString> FormatWPSPin(quint32 pin);

// ---- Widget helpers (settings_ui library) ---------------------------------------------------

// Selects the first item whose data equals `value`; false (selection unchanged) when none does.
bool SelectComboByData(QComboBox* combo, int value);
// Focuses the control when its window is showing and it can take focus.
void FocusIfPossible(QWidget* control);

// Marks a widget as owning the components inside it: LocalizeForm of an outer container skips
// them, and ApplyLayout gives them a nested section ("<outer>_<name>").
void SetOwnsComponents(QWidget* widget, bool owns = true);

// Captions from `section` (key = component name; list-view columns by "%s_Col%d").
void LocalizeForm(QWidget* container, const QString& section, const IniFile& ini);
// Positions ("<base>_CtrlPos": left,top,width,height) and visibility ("<base>_Visible").
void ApplyLayout(QWidget* container, const QString& sectionBase, const IniFile& ini);
