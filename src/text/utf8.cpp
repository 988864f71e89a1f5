#include "text/utf8.h"

// Placeholder until the decoder lands: bytes as Latin-1.
uint32_t nextCodepoint(const char** cursor) {
    unsigned char byte = static_cast<unsigned char>(**cursor);
    if (byte) (*cursor)++;
    return byte;
}
