// Feeds arbitrary bytes to the options reader as the text of "options.txt": every value it gives is
// in its range, a file it takes whole reads back the same once written, and what it writes is taken
// whole.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/harness.h"
#include "persist/options.h"
#include "persist/settings_types.h"

static void check(const PlayOptions& o) {
    // A bool's byte other than 0 or 1 is undefined; look at the bytes themselves.
    const bool* flags[] = {&o.fullscreen, &o.rumble, &o.online, &o.autoFire, &o.fewerFlashes};
    for (const bool* flag : flags) {
        uint8_t byte;
        std::memcpy(&byte, flag, 1);
        expect(byte <= 1, "a flag that is neither false nor true");
    }
    expect(o.musicVolume >= 0 && o.musicVolume <= VolumeSteps, "music volume");
    expect(o.effectsVolume >= 0 && o.effectsVolume <= VolumeSteps, "effects volume");
    expect(o.scaling == ScalingSharp || o.scaling == ScalingFill || o.scaling == ScalingByArt, "scaling");
    expect(o.reachedWave >= 1 && o.reachedWave <= 14, "furthest wave");
    expect(o.touch == TouchFollow || o.touch == TouchButtons, "touch control");
    expect(std::memchr(o.server, 0, sizeof o.server) != nullptr, "a server address without its end");
    for (const char* c = o.server; *c; c++) expect(*c > ' ' && *c <= '~', "a server address with a blank or control character");
    for (const auto& keys : o.keys)
        for (int32_t key : keys) expect(key >= 0 && key < ScancodeEnd, "a key past the scancodes");
    for (int32_t input : o.padInputs) expect(input >= 0 && input < PadInputs, "a pad input past the triggers");
    expect(o.slowSteps >= 0 && o.slowSteps <= MostSlowSteps, "game speed");
}

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0; // fmemopen refuses an empty buffer; the empty file is a unit test
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!file) return 0;
    PlayOptions read;
    int32_t badLine;
    readOptions(file, &read, &badLine);
    std::fclose(file);
    check(read);

    char* text = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    expect(out != nullptr && writeOptions(out, &read), "writing failed");
    std::fclose(out);
    FILE* in = fmemopen(text, length, "r");
    expect(in != nullptr, "no memory stream");
    PlayOptions again;
    expect(readOptions(in, &again, &badLine), "a written file is not taken whole");
    std::fclose(in);
    std::free(text);
    bool same = read.musicVolume == again.musicVolume && read.effectsVolume == again.effectsVolume &&
                read.fullscreen == again.fullscreen && read.scaling == again.scaling && read.rumble == again.rumble &&
               read.reachedWave == again.reachedWave && read.touch == again.touch && read.slowSteps == again.slowSteps &&
               read.autoFire == again.autoFire && read.fewerFlashes == again.fewerFlashes &&
               read.online == again.online && std::strcmp(read.server, again.server) == 0 &&
               std::memcmp(read.keys, again.keys, sizeof read.keys) == 0 &&
               std::memcmp(read.padInputs, again.padInputs, sizeof read.padInputs) == 0;
    expect(same, "writing and reading again changes the options");
    return 0;
}
