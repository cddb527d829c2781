#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Names on the wire (SSIDs, device names) are bytes of no stated character set. Nearly every
// router today sends UTF-8; older ones send a single-byte code page, which Latin-1 reads without
// loss. What the user types goes out as UTF-8.

// The SSID and device-name fields of the records and of the configuration, in bytes.
inline constexpr int kMaxNameBytes = 32;

// The bytes as UTF-8 when they are well-formed UTF-8, else as Latin-1 (one character per byte).
QString NameFromBytes(QByteArrayView bytes);
// UTF-8.
QByteArray NameToBytes(const QString& name);
// The longest start of `name` whose UTF-8 takes at most `maxBytes`; no character is split.
QString NameCutToBytes(const QString& name, int maxBytes);
