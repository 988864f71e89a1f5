/*
 * Makes the random ids and seeds and the tokens that tie the two together. A token is never looked
 * up: tokenGenuine computes it again with runToken and compares, so changing the message or the
 * secret voids the tokens already handed out.
 */
#include "server/token.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>

static std::string hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; i++) {
        // High half first: the byte 0xa7 gives "a7".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

static void randomBytes(unsigned char* out, int count) {
    // Without the system's randomness no id, seed or secret is safe to hand out.
    if (RAND_bytes(out, count) != 1) std::abort();
}

std::string randomHex(int count) {
    // Room for 64 bytes, so count must not exceed that.
    unsigned char bytes[64];
    randomBytes(bytes, count);
    return hex(bytes, static_cast<size_t>(count));
}

uint32_t randomSeed() {
    uint32_t seed = 0;
    while (seed == 0) randomBytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed);
    return seed;
}

std::string runToken(const std::string& secret, const std::string& id, uint32_t seed) {
    // The slash keeps the parts distinct: "a1" with 2 and "a" with 12 would otherwise give one
    // message.
    std::string message = id + "/" + std::to_string(seed);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), mac, &size);
    return hex(mac, size);
}

bool tokenGenuine(const std::string& secret, const std::string& id, uint32_t seed, const std::string& token) {
    std::string expected = runToken(secret, id, seed);
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return token.size() == expected.size() && CRYPTO_memcmp(token.data(), expected.data(), token.size()) == 0;
}

std::string sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    return hex(digest, size);
}
