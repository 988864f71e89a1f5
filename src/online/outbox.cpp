/*
 * Saves and restores the online client's three kinds of record, checking what it reads before it
 * reaches the caller. Each kind pairs a writer, passed to fileWriteWholeOwn as a callback, with a
 * reader that expects the same layout, so a format change must touch both. A run's number from
 * writeOutbox is its handle: readOutbox loads by it and removeOutbox ends it. No state is held
 * between calls; the folder's files are the only memory.
 */
#include "online/outbox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "online/answers.h"
#include "platform/file.h"
#include "platform/random.h"
#include "replay/replay_format.h"

static const char OutboxStem[] = "outbox";
static const char OutboxSuffix[] = ".run";
static const char KeyFile[] = "player.key";
static const char RunsFile[] = "online-runs.txt";
// Indexed by OwnState, so the order must follow that enum: writeRuns prints the word and
// loadOwnRuns turns it back into its index.
static const char* const stateWords[] = {"sent", "accepted", "refused"};

static bool writeKey(FILE* file, const void* key) {
    return std::fprintf(file, "%s\n", static_cast<const char*>(key)) > 0;
}

// A key is 8 to 64 letters, digits, '-' or '_', as the server takes it.
static bool keyUsable(const char* key) {
    size_t length = std::strlen(key);
    return length >= 8 && length <= 64 && std::strspn(key, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                            "0123456789-_") == length;
}

static bool keptKey(const char* path, char* key, size_t room) {
    FILE* file = fileOpenRegular(path, "r", 256);
    if (!file) return false;
    char line[256] = "";
    bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // Cuts at the first CR or LF, so a file saved with Windows line ends still gives a usable key.
    // After a failed read the line is still the empty string it began as.
    line[std::strcspn(line, "\r\n")] = 0;
    if (!read || !keyUsable(line) || std::strlen(line) >= room) return false;
    std::memcpy(key, line, std::strlen(line) + 1);
    return true;
}

bool playerKey(const char* folder, char* key, size_t room) {
    char* path = folder ? filePath(folder, KeyFile) : nullptr;
    bool kept = path && keptKey(path, key, room);
    uint8_t random[16];
    // 16 random bytes become 32 hex digits, which pass keyUsable on the next start; with the NUL
    // they need a room of at least 33.
    if (!kept && room > 2 * sizeof random && systemRandom(random, sizeof random)) {
        // Each call writes two digits and a NUL, which the next call overwrites; the last NUL ends
        // the key.
        for (size_t i = 0; i < sizeof random; i++) std::snprintf(key + 2 * i, 3, "%02x", random[i]);
        // Set before the write is tried: a key that cannot be saved still serves for this run of
        // the game.
        kept = true;
        if (path && !fileWriteWholeOwn(folder, "player", path, writeKey, key))
            std::fprintf(stderr, "The player's key for the online hall cannot be kept in %s\n", folder);
    }
    std::free(path);
    return kept;
}

// Five text lines, then the raw replay bytes. readRun takes the fields in exactly this order.
static bool writeRun(FILE* file, const void* data) {
    const Outgoing* run = static_cast<const Outgoing*>(data);
    return std::fprintf(file, "VMOUTBOX 1\nid %s\ntoken %s\nname %s\nreplay %llu\n", run->id, run->token, run->name,
                        static_cast<unsigned long long>(run->size)) > 0 &&
           std::fwrite(run->bytes, 1, run->size, file) == run->size;
}

int32_t writeOutbox(const char* folder, const Outgoing* run) {
    for (int32_t number = 1; folder && number <= OutboxFiles; number++) {
        char* path = fileNumberedPath(folder, OutboxStem, OutboxSuffix, number);
        bool free = path && !filePresent(path);
        bool written = free && fileWriteWholeOwn(folder, OutboxStem, path, writeRun, run);
        std::free(path);
        if (written) return number;
        // A taken number moves the search on, but a failed write to a free one ends it with 0.
        if (free) break;
    }
    return 0;
}

// One "key value" line of at most room - 1 value bytes, the value a plain word or percent-encoded text.
static bool field(FILE* file, const char* key, char* value, size_t room) {
    char line[512];
    if (!std::fgets(line, sizeof line, file)) return false;
    line[std::strcspn(line, "\n")] = 0;
    size_t keyLength = std::strlen(key);
    // The prefix match proves the line has at least keyLength characters, so looking at the one
    // after them stays inside the string.
    if (std::strncmp(line, key, keyLength) != 0 || line[keyLength] != ' ') return false;
    const char* text = line + keyLength + 1;
    size_t length = std::strlen(text);
    bool plain = length > 0 && length < room &&
                 std::strspn(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~+/=%") == length;
    return plain && std::snprintf(value, room, "%s", text) > 0;
}

static bool readRun(FILE* file, Outgoing* run) {
    char header[32], size[24];
    if (!std::fgets(header, sizeof header, file) || std::strcmp(header, "VMOUTBOX 1\n") != 0) return false;
    if (!field(file, "id", run->id, sizeof run->id) || !field(file, "token", run->token, sizeof run->token) ||
        !field(file, "name", run->name, sizeof run->name) || !field(file, "replay", size, sizeof size))
        return false;
    // field lets letters and signs through, so the number is checked here: "12a" leaves end on the
    // 'a', and "-1" wraps to a huge value above the limit.
    char* end = nullptr;
    unsigned long long bytes = std::strtoull(size, &end, 10);
    if (*end || bytes == 0 || bytes > ReplayMostFileBytes) return false;
    run->bytes = static_cast<uint8_t*>(std::malloc(bytes));
    run->size = static_cast<size_t>(bytes);
    // The fourth field's line end was consumed, so the replay starts here. The size must match
    // exactly: a missing byte fails fread, an extra one fails the EOF test.
    if (run->bytes && std::fread(run->bytes, 1, run->size, file) == run->size && std::fgetc(file) == EOF) return true;
    std::free(run->bytes);
    run->bytes = nullptr;
    return false;
}

bool readOutbox(const char* folder, int32_t number, Outgoing* run) {
    *run = {};
    // The folder must not be null here; startOnline sees to it by setting outboxNext past the last
    // file when there is none.
    char* path = fileNumberedPath(folder, OutboxStem, OutboxSuffix, number);
    FILE* file = path && filePresent(path) ? fileOpenRegular(path, "rb", ReplayMostFileBytes + 1024) : nullptr;
    bool read = file && readRun(file, run);
    // Closed before the removal below, since Windows can refuse to delete an open file.
    if (file) std::fclose(file);
    if (file && !read) {
        std::fprintf(stderr, "%s is not a whole run for the online hall: it is deleted\n", path);
        fileRemove(path);
    }
    std::free(path);
    return read;
}

void removeOutbox(const char* folder, int32_t number) {
    char* path = folder ? fileNumberedPath(folder, OutboxStem, OutboxSuffix, number) : nullptr;
    if (path) fileRemove(path);
    std::free(path);
}

void loadOwnRuns(const char* folder, OwnRun* runs) {
    std::memset(runs, 0, sizeof(OwnRun) * OwnRuns);
    char* path = folder ? filePath(folder, RunsFile) : nullptr;
    FILE* file = path ? fileOpenRegular(path, "r", 64 << 10) : nullptr;
    std::free(path);
    if (!file) return;
    char line[512];
    bool ours = std::fgets(line, sizeof line, file) && std::strcmp(line, "VMRUNS 1\n") == 0;
    for (int32_t n = 0; ours && n < OwnRuns && std::fgets(line, sizeof line, file);) {
        OwnRun* run = &runs[n];
        // One byte larger than a valid id needs: an id of 48 characters is read whole and refused
        // by plainWord, where a smaller buffer would cut it to 47 and accept a wrong id.
        char id[RunIdBytes + 1], state[16];
        int reasonAt = 0;
        line[std::strcspn(line, "\n")] = 0;
        // %n is not counted in the result, hence 4. For "r1 refused 900 3 too old" it stores 17,
        // where the reason "too old" starts. A skipped line does not advance n, so the next one
        // reuses its slot.
        if (std::sscanf(line, "%48s %15s %d %d %n", id, state, &run->score, &run->wave, &reasonAt) < 4 ||
            !plainWord(id, RunIdBytes))
            continue;
        // An unknown word leaves the zero from the memset, OwnSent, so askBoard asks the server
        // about that run again.
        for (int32_t s = OwnSent; s <= OwnRefused; s++)
            if (std::strcmp(state, stateWords[s]) == 0) run->state = s;
        std::memcpy(run->id, id, std::strlen(id) + 1); // plainWord measured it
        std::snprintf(run->reason, sizeof run->reason, "%s", reasonAt ? line + reasonAt : "");
        n++;
    }
    std::fclose(file);
}

static bool writeRuns(FILE* file, const void* data) {
    const OwnRun* runs = static_cast<const OwnRun*>(data);
    bool written = std::fprintf(file, "VMRUNS 1\n") > 0;
    // The list ends at the first empty id. The print comes before "&& written", so later lines are
    // still tried while an earlier failure is kept.
    for (int32_t n = 0; n < OwnRuns && runs[n].id[0]; n++)
        written = std::fprintf(file, "%s %s %d %d %s\n", runs[n].id, stateWords[runs[n].state], runs[n].score,
                               runs[n].wave, runs[n].reason) > 0 && written;
    return written;
}

void saveOwnRuns(const char* folder, const OwnRun* runs) {
    char* path = folder ? filePath(folder, RunsFile) : nullptr;
    if (path && !fileWriteWholeOwn(folder, "online-runs", path, writeRuns, runs))
        std::fprintf(stderr, "The online hall's record of your runs cannot be kept in %s\n", folder);
    std::free(path);
}

void removeOnlineLeftovers(const char* folder) {
    if (!folder) return;
    // These must stay the stems given to fileWriteWholeOwn above, or its temporaries would not be
    // found.
    static const char* const stems[] = {OutboxStem, "player", "online-runs"};
    for (const char* stem : stems) fileRemoveLeftovers(folder, stem);
}
