/*
 * Moves recordings to and from disk: a load reads the whole file into fileBytes for decodeReplay,
 * and a save has encodeReplay fill the same buffer before writing it out. That buffer has no lock,
 * so a load and a save must not overlap. Hall replays need no index, because their file name is
 * computed from the entry itself; dropFallenReplays computes it again to delete the file of an
 * entry that left the table.
 */
#include "replay/replay_store.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file.h"
#include "replay/replay_file.h"

const char LastRunFile[] = "last-run.vmr";

// One file at a time is read or written, so one buffer of the largest file serves both.
static uint8_t fileBytes[ReplayMostFileBytes];

// A file that could not be opened, as the player is told: one too large is no replay this game wrote.
static ReplayFault openFault(FileFailure failure) {
    switch (failure) {
    case FileOpened: return ReplayOk;
    case FileMissing: return ReplayMissing;
    case FileUnreadable:
    case FileNotRegular:
    case FileBadName: return ReplayUnreadable;
    case FileTooLarge: return ReplayDamaged;
    }
    return ReplayUnreadable;
}

static bool refuse(ReplayFault kind, ReplayFault* fault) {
    if (fault) *fault = kind;
    return false;
}

bool loadReplay(const char* path, Recording* recording, char* version, size_t room, char* why, size_t whyRoom,
                ReplayFault* fault) {
    FileFailure failure = FileOpened;
    FILE* file = fileOpenRegular(path, "rb", ReplayMostFileBytes, &failure);
    if (!file) {
        std::snprintf(why, whyRoom, "%s", fileFailureText(failure));
        return refuse(openFault(failure), fault);
    }
    size_t size = std::fread(fileBytes, 1, sizeof fileBytes, file);
    bool readError = std::ferror(file) != 0;
    std::fclose(file);
    // Tested before decoding, since the part of a file that did arrive would otherwise be reported
    // as a damaged replay instead of an unreadable file.
    if (readError) {
        std::snprintf(why, whyRoom, "%s", fileFailureText(FileUnreadable));
        return refuse(ReplayUnreadable, fault);
    }
    ReadFailure reason = {};
    if (decodeReplay(fileBytes, size, recording, version, room, &reason)) {
        if (fault) *fault = ReplayOk;
        return true;
    }
    describeReadFailure(reason, why, whyRoom);
    return refuse(size == 0 ? ReplayEmpty : ReplayDamaged, fault);
}

// Only the size comes through the pointer; the bytes come from fileBytes, so nothing may refill it
// between encodeReplay and this call.
static bool writeEncoded(FILE* file, const void* size) {
    size_t bytes = *static_cast<const size_t*>(size);
    return std::fwrite(fileBytes, 1, bytes, file) == bytes;
}

bool saveReplay(const char* folder, const char* name, const Recording* recording, const char* version) {
    size_t size = encodeReplay(recording, version, fileBytes, sizeof fileBytes);
    if (!folder || size == 0) return false;
    char* path = filePath(folder, name);
    // Written outside the lock, so two copies ending runs at once each need a temporary of their own.
    bool saved = path && fileWriteWholeOwn(folder, "replay", path, writeEncoded, &size);
    std::free(path);
    return saved;
}

void removeReplayLeftovers(const char* folder) {
    if (folder) fileRemoveLeftovers(folder, "replay");
}

// A 64-bit FNV-1a hash over score, wave and name. Changing their order, a field's width or the
// name pattern gives existing entries new file names, so their saved replays would no longer be
// found. The result is 25 characters and a NUL, so room must be at least 26.
void hallReplayName(const HighScore* entry, char* name, size_t room) {
    uint64_t hash = 0xcbf29ce484222325u;
    auto mix = [&hash](const void* bytes, size_t count) {
        for (size_t i = 0; i < count; i++) {
            hash ^= static_cast<const uint8_t*>(bytes)[i];
            hash *= 0x100000001b3u;
        }
    };
    mix(&entry->score, sizeof entry->score);
    mix(&entry->wave, sizeof entry->wave);
    mix(entry->name, std::strlen(entry->name));
    std::snprintf(name, room, "hall-%016" PRIx64 ".vmr", hash);
}

// Compares the same three fields that hallReplayName hashes; the two must change together.
static bool sameEntry(const HighScore* x, const HighScore* y) {
    return x->score == y->score && x->wave == y->wave && std::strcmp(x->name, y->name) == 0;
}

void dropFallenReplays(const char* folder, const HighScore* before, const HighScore* after) {
    if (!folder) return;
    for (int32_t i = 0; i < HallEntries; i++) {
        if (before[i].score == 0) continue;
        bool kept = false;
        // Position is ignored, so an entry pushed from second to third place keeps its replay. Of
        // two identical entries, which share one file, one remaining is enough to keep it.
        for (int32_t j = 0; j < HallEntries && !kept; j++) kept = sameEntry(&before[i], &after[j]);
        if (kept) continue;
        char name[40];
        hallReplayName(&before[i], name, sizeof name);
        char* path = filePath(folder, name);
        if (path) fileRemove(path);
        std::free(path);
    }
}
