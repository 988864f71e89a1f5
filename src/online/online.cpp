#include "online/online.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "core/version.h"
#include "frontend/title_screen.h"
#include "online/answers.h"
#include "online/outbox.h"
#include "platform/net.h"
#include "replay/replay_file.h"

// What an answer is for: the kind in the tag's low bits, a number (a seed's ask, a send's slot, an
// own run's row) above them.
enum AnswerKind : int32_t { AnswerSeed, AnswerSent, AnswerBoard, AnswerState, AnswerKinds };
enum { KindBits = 4 };

// How long each exchange may take: a seed must come at once, a run is played again on the server.
enum { SeedSeconds = 2, SendSeconds = 60, ReadSeconds = 10 };

static int32_t tagOf(int32_t kind, int32_t number) {
    return kind | number << KindBits;
}

bool onlineOn() {
    return a.options.online && a.options.server[0];
}

static bool request(int32_t kind, int32_t number, int32_t method, const char* path, int32_t seconds,
                    const char* token = "", const uint8_t* body = nullptr, size_t size = 0) {
    NetRequest r = {};
    r.method = method;
    if (!serverUrl(a.options.server, path, r.url, sizeof r.url)) return false;
    std::snprintf(r.token, sizeof r.token, "%s", token);
    r.body = body;
    r.size = size;
    r.seconds = seconds;
    return netAsk(tagOf(kind, number), &r);
}

void startOnline() {
    Online* o = &a.online;
    if (!onlineOn() || o->started) return;
    o->started = true;
    if (!playerKey(a.prefPath, o->player, sizeof o->player)) std::fprintf(stderr, "No key could be made for the online hall\n");
    removeOnlineLeftovers(a.prefPath);
    loadOwnRuns(a.prefPath, o->own);
    o->outboxNext = a.prefPath ? 1 : OutboxFiles + 1;
}

// The game begins with the seed the server gave, or with a local one when none came.
static void beginWithSeed(bool server, uint32_t seed) {
    a.online.seedWait = 0;
    if (!server) {
        a.online.runId[0] = 0;
        seed = static_cast<uint32_t>(SDL_GetPerformanceCounter());
    }
    beginGame(a.online.runSkip, seed, 1);
}

bool askSeed(bool skipHyperspace, int32_t wave) {
    Online* o = &a.online;
    if (!onlineOn() || wave > 1 || !o->player[0]) return false;
    o->runId[0] = 0;
    o->runSkip = skipHyperspace;
    o->seedAsk++;
    char body[128];
    if (!openRunBody(o->player, body, sizeof body) ||
        !request(AnswerSeed, o->seedAsk & 0xFFFF, NetPost, "/api/runs", SeedSeconds, "",
                 reinterpret_cast<const uint8_t*>(body), std::strlen(body)))
        return false;
    o->seedWait = 1;
    return true;
}

bool seedAwaited() {
    return a.online.seedWait > 0;
}

void dropSeed() {
    a.online.seedWait = 0;
}

void onlineTick() {
    if (a.online.seedWait == 0) return;
    if (++a.online.seedWait > SeedWaitTicks) beginWithSeed(false, 0);
}

static void seedCame(const NetAnswer* answer, int32_t number) {
    Online* o = &a.online;
    if (o->seedWait == 0 || number != (o->seedAsk & 0xFFFF)) return; // too late: the game began without it
    OpenedRun run;
    bool opened = answer->status == 201 && readOpenedRun(answer->body, &run);
    if (opened) {
        std::snprintf(o->runId, sizeof o->runId, "%s", run.id);
        std::snprintf(o->runToken, sizeof o->runToken, "%s", run.token);
    }
    beginWithSeed(opened, opened ? run.seed : 0);
}

// The newest first: a run handed over goes to the top, the oldest falls off.
static void rememberRun(const char* id, int32_t score, int32_t wave) {
    OwnRun* own = a.online.own;
    std::memmove(&own[1], &own[0], sizeof(OwnRun) * (OwnRuns - 1));
    own[0] = {};
    std::snprintf(own[0].id, sizeof own[0].id, "%s", id);
    own[0].state = OwnSent;
    own[0].score = score;
    own[0].wave = wave;
    saveOwnRuns(a.prefPath, own);
}

static void noteVerdict(const char* id, int32_t state, const char* reason) {
    for (OwnRun& run : a.online.own) {
        if (std::strcmp(run.id, id) != 0 || (run.state == state && std::strcmp(run.reason, reason) == 0)) continue;
        run.state = state;
        std::snprintf(run.reason, sizeof run.reason, "%s", reason);
        saveOwnRuns(a.prefPath, a.online.own);
    }
}

// Sends a run, from the outbox's file number when it has one; false when no send slot is free.
static bool submit(const Outgoing* run, int32_t file) {
    for (int32_t i = 0; i < Sends; i++) {
        Send* send = &a.online.sends[i];
        if (send->busy) continue;
        char path[NetUrlBytes];
        std::snprintf(path, sizeof path, "/api/runs/%s?name=%s", run->id, run->name);
        if (!request(AnswerSent, i, NetPut, path, SendSeconds, run->token, run->bytes, run->size)) return false;
        send->busy = true;
        send->file = file;
        std::snprintf(send->id, sizeof send->id, "%s", run->id);
        return true;
    }
    return false;
}

void sendRun(const char* name) {
    Online* o = &a.online;
    const Recording* recording = &a.replays.recording;
    if (!o->runId[0]) return;
    Outgoing run = {};
    std::snprintf(run.id, sizeof run.id, "%s", o->runId);
    std::snprintf(run.token, sizeof run.token, "%s", o->runToken);
    o->runId[0] = 0; // handed once
    if (!recording->ended || recording->tooLong || !percentEncoded(name, run.name, sizeof run.name)) return;
    run.bytes = static_cast<uint8_t*>(std::malloc(ReplayMostFileBytes));
    run.size = run.bytes ? encodeReplay(recording, MAGPIE_VERSION, run.bytes, ReplayMostFileBytes) : 0;
    if (run.size) {
        int32_t file = writeOutbox(a.prefPath, &run);
        if (a.prefPath && !file) std::fprintf(stderr, "The run could not wait in the outbox in %s\n", a.prefPath);
        rememberRun(run.id, recording->score, recording->wave);
        submit(&run, file);
    }
    std::free(run.bytes);
}

// The outbox's files are sent once a run, a few at a time, the first start they are found.
static void sendOutbox() {
    Online* o = &a.online;
    while (o->outboxNext <= OutboxFiles) {
        int32_t number = o->outboxNext;
        bool held = false, free = false;
        for (const Send& send : o->sends) {
            held = held || (send.busy && send.file == number);
            free = free || !send.busy;
        }
        if (!free) return;
        o->outboxNext++;
        Outgoing run;
        if (held || !readOutbox(a.prefPath, number, &run)) continue;
        bool sent = submit(&run, number);
        std::free(run.bytes);
        if (!sent) {
            o->outboxNext = number;
            return;
        }
    }
}

// A definite answer ends the run's wait: accepted, or refused for a reason that sending again would
// not change. No answer, a busy or failing server, or a refused page origin leave it in the outbox.
static bool definite(int32_t status) {
    return (status >= 200 && status < 300) || status == 400 || status == 404 || status == 413 || status == 422;
}

static void sentAnswer(const NetAnswer* answer, int32_t slot) {
    if (slot >= Sends) return;
    Send* send = &a.online.sends[slot];
    send->busy = false;
    if (!definite(answer->status)) return;
    int32_t state = OwnRefused;
    char reason[ReasonBytes];
    if (!readRunState(answer->body, &state, reason, sizeof reason)) {
        state = answer->status < 300 ? OwnAccepted : OwnRefused;
        readReason(answer->body, answer->status, reason, sizeof reason);
    }
    if (state == OwnAccepted) reason[0] = 0;
    if (send->file) removeOutbox(a.prefPath, send->file);
    noteVerdict(send->id, state == OwnSent ? OwnRefused : state, reason);
}

void askBoard() {
    Online* o = &a.online;
    if (!onlineOn() || o->boardState == BoardAsked) return;
    startOnline();
    bool asked = request(AnswerBoard, 0, NetGet, "/api/board?period=all&limit=10", ReadSeconds);
    o->boardState = asked ? BoardAsked : BoardMissing;
    for (int32_t i = 0; i < OwnRuns && o->own[i].id[0]; i++) {
        char path[NetUrlBytes];
        std::snprintf(path, sizeof path, "/api/runs/%s", o->own[i].id);
        if (o->own[i].state == OwnSent) request(AnswerState, i, NetGet, path, ReadSeconds);
    }
}

static void boardCame(const NetAnswer* answer) {
    Online* o = &a.online;
    bool read = answer->status == 200 && readBoard(answer->body, o->board, &o->boardCount);
    o->boardState = read ? BoardShown : BoardMissing;
}

// Only a verdict is taken: an open run on the server may still be in the outbox here.
static void stateCame(const NetAnswer* answer) {
    int32_t state;
    char reason[ReasonBytes], id[RunIdBytes];
    if (answer->status == 200 && readRunState(answer->body, &state, reason, sizeof reason, id) && state != OwnSent)
        noteVerdict(id, state, reason);
}

void onlinePoll() {
    static NetAnswer taken; // too large for the stack of some threads that draw frames
    NetAnswer* answer = &taken;
    while (netTake(answer)) {
        int32_t number = answer->tag >> KindBits;
        switch (static_cast<AnswerKind>(answer->tag & ((1 << KindBits) - 1))) {
        case AnswerSeed: seedCame(answer, number); break;
        case AnswerSent: sentAnswer(answer, number); break;
        case AnswerBoard: boardCame(answer); break;
        case AnswerState: stateCame(answer); break;
        case AnswerKinds: break;
        }
    }
    if (a.online.started && onlineOn()) sendOutbox();
}

void stopOnline() {
    netStop();
}
