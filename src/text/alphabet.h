// The characters a name can be picked from without a keyboard, in the order of each language.
#pragma once
#include <cstdint>

// How many characters the alphabet of language 1..6 has (any other number: English's).
int32_t alphabetLength(int32_t language);
// Character index (taken round the alphabet, either way) of that alphabet, as UTF-8 into out
// (at least 3 bytes); "_" stands for a blank, as a typed name shows it.
void alphabetLetter(int32_t language, int32_t index, char* out);
