// Run tokens: an HMAC-SHA256 of the run's id and seed under the server's secret, so that only the
// server that opened a run (or one sharing its database) can have made one.
#pragma once
#include <cstdint>
#include <string>

// count random bytes from the system's generator, as hex digits.
std::string randomHex(int count);
// A random seed, never 0 (the game counts 0 as 1).
uint32_t randomSeed();
// The token of a run.
std::string runToken(const std::string& secret, const std::string& id, uint32_t seed);
// Whether token is the run's, compared in constant time.
bool tokenGenuine(const std::string& secret, const std::string& id, uint32_t seed, const std::string& token);
// SHA-256 of bytes as hex digits.
std::string sha256Hex(const std::string& bytes);
