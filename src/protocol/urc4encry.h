#pragma once
#include <cstddef>
#include <cstdint>
#include <QByteArray>

// RC4 over a buffer in place, with a fresh key schedule on every call (no keystream state
// carries over between packets). Enciphering and deciphering are the same operation.
// An empty key selects `defaultKey`.
void Rc4Transform(const uint8_t* key, size_t keyLength, uint8_t* buffer, size_t length);
void Rc4Transform(const QByteArray& key, const QByteArray& defaultKey, uint8_t* buffer, size_t length);
