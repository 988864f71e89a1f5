#include "server_client.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include "core/version.h"
#include "replay/autopilot.h"
#include "replay/replay_file.h"

RunningServer startServer(const std::vector<std::string>& arguments) {
    RunningServer s;
    int out[2];
    if (pipe(out) != 0) return s;
    std::vector<std::string> all = {MAGPIE_SERVER_BINARY, "--listen", "127.0.0.1:0"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    s.pid = fork();
    if (s.pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[512] = "";
    // "Listening on http://127.0.0.1:PORT/ with ..."
    if (in && std::fgets(line, sizeof line, in)) std::sscanf(line, "Listening on http://127.0.0.1:%d/", &s.port);
    if (in) std::fclose(in);
    if (!s.port) stopServer(&s);
    return s;
}

void stopServer(RunningServer* s, bool hard) {
    if (s->pid <= 0) return;
    kill(s->pid, hard ? SIGKILL : SIGTERM);
    int status = 0;
    waitpid(s->pid, &status, 0);
    s->pid = 0;
}

long residentKb(const RunningServer& s) {
    std::ifstream status("/proc/" + std::to_string(s.pid) + "/status");
    std::string word;
    long kb = 0;
    while (status >> word)
        if (word == "VmRSS:" && status >> kb) break;
    return kb;
}

static size_t keep(char* bytes, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(bytes, size * count);
    return size * count;
}

static size_t zeros(char* bytes, size_t size, size_t count, void* left) {
    size_t* remaining = static_cast<size_t*>(left);
    size_t n = std::min(size * count, *remaining);
    std::memset(bytes, 0, n);
    *remaining -= n;
    return n;
}

Answer call(int port, const Call& c) {
    Answer a;
    CURL* curl = curl_easy_init();
    std::string url = "http://127.0.0.1:" + std::to_string(port) + c.path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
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
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, c.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
    }
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Expect:");
    for (const std::string& h : c.headers) headers = curl_slist_append(headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    CURLcode done = curl_easy_perform(curl);
    // A server may answer a body it refuses before reading all of it, and close the connection.
    if (done == CURLE_OK || done == CURLE_SEND_ERROR || done == CURLE_RECV_ERROR)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &a.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return a;
}

std::string escaped(const std::string& text) {
    char* e = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = e;
    curl_free(e);
    return out;
}

std::string recordRun(uint32_t seed, int32_t steps, const std::function<void(Recording*)>& change, bool careful,
                      uint8_t assists) {
    std::unique_ptr<Recording> r(new Recording());
    std::unique_ptr<Game> game(new Game());
    Player player;
    player.rng.seed(seed);
    player.careful = careful;
    recordAutopilotGame(&player, game.get(), r.get(), seed, 2, steps, assists);
    if (change) change(r.get());
    std::vector<uint8_t> bytes(ReplayMostFileBytes);
    // The writer packs through one buffer of its own: one file at a time.
    static std::mutex writing;
    std::lock_guard<std::mutex> hold(writing);
    size_t size = encodeReplay(r.get(), MAGPIE_VERSION, bytes.data(), bytes.size());
    return std::string(reinterpret_cast<char*>(bytes.data()), size);
}
