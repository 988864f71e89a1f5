#include "frontend/controller_db.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/state.h"

bool loadControllerMappings(FILE* mappings) {
    freeControllerMappings();
    char* text = static_cast<char*>(std::malloc(MostMappingBytes + 1));
    size_t size = text ? std::fread(text, 1, MostMappingBytes, mappings) : 0;
    bool read = text && !std::ferror(mappings);
    std::fclose(mappings);
    if (!read) {
        std::fprintf(stderr, "The controller mappings file is not used: it cannot be read.\n");
        std::free(text);
        return false;
    }
    text[size] = '\0';
    a.pads.mappings = text;
    for (int32_t i = 0; i < SDL_NumJoysticks(); i++) addControllerMappings(i);
    return true;
}

// A mapping line begins with the joystick's GUID. Newer SDL versions put a checksum of the name in
// its third and fourth bytes, which files often leave at zero: such a line matches either way.
static bool sameGuid(const char* line, size_t length, const char* guid) {
    size_t guidLength = std::strlen(guid);
    if (length <= guidLength || line[guidLength] != ',') return false;
    for (size_t i = 0; i < guidLength; i++) {
        bool checksum = i >= 4 && i < 8;
        char want = static_cast<char>(std::tolower(static_cast<unsigned char>(guid[i])));
        char got = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
        if (got != want && !(checksum && got == '0')) return false;
    }
    return true;
}

void addControllerMappings(int32_t deviceIndex) {
    if (!a.pads.mappings) return;
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
    for (const char* line = a.pads.mappings; *line;) {
        size_t length = std::strcspn(line, "\r\n");
        if (sameGuid(line, length, guid)) {
            // One line at a time, NUL-terminated; SDL leaves out those of other platforms itself.
            char* mapping = static_cast<char*>(std::malloc(length + 1));
            if (mapping) {
                std::memcpy(mapping, line, length);
                mapping[length] = '\0';
                SDL_GameControllerAddMapping(mapping);
                std::free(mapping);
            }
        }
        line += length;
        line += std::strspn(line, "\r\n");
    }
}

void freeControllerMappings() {
    std::free(a.pads.mappings);
    a.pads.mappings = nullptr;
}
