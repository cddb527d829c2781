#pragma once
#include <QByteArray>

// Bytes written as hex digits ("0102 0a"), as packet dumps show them.
inline QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}
