// getentropy: the kernel's source on Linux, the browser's crypto.getRandomValues in a page.
#include "platform/random.h"

#include <unistd.h>

#include <cstdint>

bool systemRandom(void* out, size_t size) {
    uint8_t* bytes = static_cast<uint8_t*>(out);
    // getentropy gives at most 256 bytes a call.
    for (size_t done = 0; done < size; done += 256) {
        size_t part = size - done < 256 ? size - done : 256;
        if (getentropy(bytes + done, part) != 0) return false;
    }
    return true;
}
