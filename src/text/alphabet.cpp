#include "text/alphabet.h"

#include <cstring>

#include "text/catalog.h"
#include "text/utf8.h"

// Each language's letters in its own order, its accented letters after their base letter, then the
// digits, the hyphen and the blank: only what the font draws and a hall-of-fame name keeps.
static const char* const alphabets[LanguageCount] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_",
    "AÀÂÆBCÇDEÉÈÊËFGHIÎÏJKLMNOÔŒPQRSTUÙÛÜVWXYZ0123456789-_",
    "AÁBCDEÉFGHIÍJKLMNÑOÓPQRSTUÚÜVWXYZ0123456789-_",
    "AÄBCDEFGHIJKLMNOÖPQRSßTUÜVWXYZ0123456789-_",
    "AÁÀÂÃBCÇDEÉÊFGHIÍJKLMNOÓÔÕPQRSTUÚVWXYZ0123456789-_",
    "AÀBCDEÈÉFGHIÌJKLMNOÒPQRSTUÙVWXYZ0123456789-_",
};

static const char* alphabetOf(int32_t language) {
    return alphabets[language >= 1 && language <= LanguageCount ? language - 1 : 0];
}

int32_t alphabetLength(int32_t language) {
    const char* cursor = alphabetOf(language);
    int32_t n = 0;
    while (nextCodepoint(&cursor)) n++;
    return n;
}

void alphabetLetter(int32_t language, int32_t index, char* out) {
    int32_t n = alphabetLength(language);
    index = ((index % n) + n) % n;
    const char* cursor = alphabetOf(language);
    for (int32_t i = 0; i < index; i++) nextCodepoint(&cursor);
    const char* start = cursor;
    nextCodepoint(&cursor);
    size_t bytes = static_cast<size_t>(cursor - start);
    std::memcpy(out, start, bytes);
    out[bytes] = 0;
}
