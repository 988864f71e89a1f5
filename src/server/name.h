// Player names and keys as the server takes them.
#pragma once
#include <string>

// A name as typed: 1 to 64 bytes of valid UTF-8 without control characters; otherwise the reason.
bool nameAcceptable(const std::string& name, std::string* reason);
// A player key: 8 to 64 letters, digits, '-' or '_'.
bool playerKeyAcceptable(const std::string& key);
