/*
 * Applies RC4 in place: the key schedule shuffles a 256-byte state with the key bytes in turn,
 * then each buffer byte is XORed with the next keystream byte.
 */
#include "protocol/urc4encry.h"

#include <utility>

void Rc4Transform(const uint8_t* key, size_t keyLength, uint8_t* buffer, size_t length) {
    // An empty key leaves the buffer as it was.
    if (keyLength == 0)
        return;
    uint8_t state[256];
    for (int i = 0; i < 256; ++i)
        state[i] = uint8_t(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = uint8_t(j + state[i] + key[i % keyLength]);
        std::swap(state[i], state[j]);
    }
    uint8_t x = 0, y = 0;
    for (size_t n = 0; n < length; ++n) {
        x = uint8_t(x + 1);
        y = uint8_t(y + state[x]);
        std::swap(state[x], state[y]);
        buffer[n] ^= state[uint8_t(state[x] + state[y])];
    }
}

void Rc4Transform(const QByteArray& key, const QByteArray& defaultKey, uint8_t* buffer, size_t length) {
    const QByteArray& used = key.isEmpty() ? defaultKey : key;
    Rc4Transform(reinterpret_cast<const uint8_t*>(used.constData()), size_t(used.size()), buffer, length);
}
