// The browser's copy of the remastered pack (src/assets/transport.h), made from cartoon.dat.gz.
#pragma once
#include <string>

// Reads the pack and writes its transport form, not yet deflated; false, with a line on stderr,
// when the pack cannot be read or the form cannot be written.
bool writeTransport(const std::string& packPath, const std::string& outPath);
