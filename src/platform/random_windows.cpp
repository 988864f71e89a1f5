// The system's preferred random number generator, through CNG.
#include "platform/random.h"

#include <windows.h>
#include <bcrypt.h>

bool systemRandom(void* out, size_t size) {
    return BCryptGenRandom(nullptr, static_cast<PUCHAR>(out), static_cast<ULONG>(size),
                           BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}
