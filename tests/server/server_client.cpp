/*
 * Runs the score server as a child process, talks to it over HTTP and makes the replay files that
 * tests send to it. Starting it points the child's standard output at a pipe and reads the port
 * from the first line printed there; the pid and port then serve the calls, the memory readings
 * and the stop. Both kinds of call go through callOn and differ only in how long the curl handle
 * lives. The replay makers play a Game step by step into a Recording, which encoded turns into the
 * bytes of a file.
 */
#include "server_client.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include "core/version.h"
#include "game/scene_types.h"
#include "game/step.h"
#include "replay/autopilot.h"
#include "replay/replay_file.h"

RunningServer startServer(const std::vector<std::string>& arguments) {
    return startServerProgram(MAGPIE_SERVER_BINARY, arguments);
}

RunningServer startServerProgram(const std::string& program, const std::vector<std::string>& arguments) {
    RunningServer s;
    int out[2];
    if (pipe(out) != 0) return s;
    std::vector<std::string> all = {program, "--listen", "127.0.0.1:0"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    s.pid = fork();
    if (s.pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        // execv wants a null-terminated array of writable strings. The pointers lead into all,
        // which stays alive until the new program replaces the process.
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves out the exit handlers and stdio buffers that
        // fork copied from the test process; the parent then reads end of file and the port stays
        // 0.
        _exit(127);
    }
    // With the parent's own write end still open, fgets would wait forever for a child that died
    // before printing its line.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[512] = "";
    // "Listening on http://127.0.0.1:PORT/ with ..."
    if (in && std::fgets(line, sizeof line, in)) std::sscanf(line, "Listening on http://127.0.0.1:%d/", &s.port);
    if (in) std::fclose(in);
    // A child that never named its port is stopped and reaped here, so the caller gets port 0 and
    // no process left behind.
    if (!s.port) stopServer(&s);
    return s;
}

void stopServer(RunningServer* s, bool hard) {
    // kill with pid 0 would signal the test's whole process group, and with -1 nearly every
    // process it may signal. The check also lets a second stop do nothing.
    if (s->pid <= 0) return;
    kill(s->pid, hard ? SIGKILL : SIGTERM);
    int status = 0;
    // Waiting reaps the child, so it is gone before the caller restarts on the same database or
    // deletes its files.
    waitpid(s->pid, &status, 0);
    s->pid = 0;
}

long statusKb(const RunningServer& s, const char* field) {
    std::ifstream status("/proc/" + std::to_string(s.pid) + "/status");
    std::string word;
    long kb = 0;
    // The word after the field's name is its number. The name must include the colon, as in
    // "VmRSS:"; an unknown field or an ended process gives 0.
    while (status >> word)
        if (word == field && status >> kb) break;
    return kb;
}

long residentKb(const RunningServer& s) { return statusKb(s, "VmRSS:"); }

static size_t keep(char* bytes, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(bytes, size * count);
    // curl treats any count other than the one it passed in as a write error and aborts the
    // transfer.
    return size * count;
}

static size_t zeros(char* bytes, size_t size, size_t count, void* left) {
    size_t* remaining = static_cast<size_t*>(left);
    // The count left lives in the caller and shrinks from call to call; once it is 0, the 0
    // returned here tells curl that the body has ended.
    size_t n = std::min(size * count, *remaining);
    std::memset(bytes, 0, n);
    *remaining -= n;
    return n;
}

// One call on a handle, which keeps its connection for the next unless cleaned up.
static Answer callOn(CURL* curl, int port, const Call& c) {
    Answer a;
    // Clears the options of the call before but keeps the handle's open connections, which is what
    // makes callKept reuse them.
    curl_easy_reset(curl);
    std::string url = "http://127.0.0.1:" + std::to_string(port) + c.path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // curl would otherwise resolve "/../" itself, and the server would never see such a path.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, c.method.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &a.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    size_t left = c.zeros;
    if (c.zeros) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, zeros);
        curl_easy_setopt(curl, CURLOPT_READDATA, &left);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(c.zeros));
    } else if (!c.body.empty() || c.method == "POST" || c.method == "PUT") {
        // curl does not copy these bytes, so c must outlive the transfer. The explicit size lets a
        // replay contain zero bytes, and an empty POST or PUT still goes out with a body length of
        // 0.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, c.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
    }
    curl_slist* headers = nullptr;
    // A header name without a value removes curl's own "Expect: 100-continue", so large bodies go
    // out without waiting for an interim answer.
    headers = curl_slist_append(headers, "Expect:");
    for (const std::string& h : c.headers) headers = curl_slist_append(headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    CURLcode done = curl_easy_perform(curl);
    // A server may answer a body it refuses before reading all of it, and close the connection.
    if (done == CURLE_OK || done == CURLE_SEND_ERROR || done == CURLE_RECV_ERROR)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &a.status);
    curl_slist_free_all(headers);
    return a;
}

Answer call(int port, const Call& c) {
    CURL* curl = curl_easy_init();
    Answer a = callOn(curl, port, c);
    curl_easy_cleanup(curl);
    return a;
}

Answer callKept(KeptConnection* kept, int port, const Call& c) {
    if (!kept->curl) kept->curl = curl_easy_init();
    return callOn(static_cast<CURL*>(kept->curl), port, c);
}

void closeKept(KeptConnection* kept) {
    curl_easy_cleanup(static_cast<CURL*>(kept->curl));
    kept->curl = nullptr;
}

std::string escaped(const std::string& text) {
    char* e = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = e;
    curl_free(e);
    return out;
}

static std::string encoded(const Recording* r) {
    std::vector<uint8_t> bytes(ReplayMostFileBytes);
    // The writer packs through one buffer of its own: one file at a time.
    static std::mutex writing;
    std::lock_guard<std::mutex> hold(writing);
    size_t size = encodeReplay(r, MAGPIE_VERSION, bytes.data(), bytes.size());
    return std::string(reinterpret_cast<char*>(bytes.data()), size);
}

std::string recordRun(uint32_t seed, int32_t steps, const std::function<void(Recording*)>& change, bool careful,
                      uint8_t assists) {
    std::unique_ptr<Recording> r(new Recording());
    std::unique_ptr<Game> game(new Game());
    Player player;
    player.rng.seed(seed);
    player.careful = careful;
    recordAutopilotGame(&player, game.get(), r.get(), seed, 2, steps, assists);
    // The change comes before encoding, so an altered score still gets a checksum that fits and
    // has to be caught by other means.
    if (change) change(r.get());
    return encoded(r.get());
}

// Where a stretch of play began: the game and the player as they stood, and the words before it.
struct Stretch {
    Game game;
    Player player;
    size_t words;
};

// The words of a game of the careful autopilot that loses no ship in steps steps. The game keeps a
// snapshot every stretch; a ship lost sends it back to the last one with the player's dice thrown
// anew, and one snapshot further back each fourth time in a row, since the shot about to land may
// have been fired long before.
static std::vector<uint64_t> lastingWords(uint32_t seed, int32_t steps) {
    const size_t stretch = 60;
    std::vector<uint64_t> words;
    std::vector<std::unique_ptr<Stretch>> kept;
    std::unique_ptr<Game> game(new Game());
    beginAt(game.get(), true, seed, 1);
    Player player;
    player.rng.seed(seed);
    player.careful = true;
    uint32_t retries = 0, inRow = 0;
    size_t failedAt = 0;
    while (words.size() < static_cast<size_t>(steps)) {
        // After a rollback the word count equals that of the last snapshot; the second condition
        // keeps the same point from being stored twice.
        if (words.size() % stretch == 0 && (kept.empty() || kept.back()->words < words.size()))
            kept.emplace_back(new Stretch{*game, player, words.size()});
        int32_t lives = game->lives;
        uint64_t word = nextInput(&player, *game);
        step(game.get(), word);
        game->sounds = 0;
        words.push_back(word);
        if (game->lives >= lives && game->scene != SceneGameOver) {
            // The row of failures ends only when play is more than a stretch past the furthest
            // loss: after one at word 130, at word 191.
            if (words.size() > failedAt + stretch) inRow = 0;
            continue;
        }
        failedAt = std::max(failedAt, words.size());
        retries++;
        // With snapshots at 0, 60 and 120 and losses at about word 130, three retries start from
        // 120 and the fourth drops that snapshot and starts from 60. The first snapshot is never
        // dropped.
        if (++inRow % 4 == 0 && kept.size() > 1) kept.pop_back();
        *game = kept.back()->game;
        player = kept.back()->player;
        // The snapshot holds the old dice as well, so without a new seed the same play would lose
        // the same ship again.
        player.rng.seed(seed ^ (retries * 2654435761u));
        words.resize(kept.back()->words);
    }
    return words;
}

std::string recordLastingRun(uint32_t seed, int32_t steps) {
    std::vector<uint64_t> words = lastingWords(seed, steps);
    std::unique_ptr<Recording> r(new Recording());
    std::unique_ptr<Game> game(new Game());
    // The start must match the one in lastingWords, or the same words would play out as a
    // different game.
    beginAt(game.get(), true, seed, 1);
    startRecording(r.get(), seed, true, 2);
    for (uint64_t word : words) {
        step(game.get(), word);
        recordStep(r.get(), word, false, game.get());
        game->sounds = 0;
    }
    recordLeaving(r.get(), game.get());
    return encoded(r.get());
}
