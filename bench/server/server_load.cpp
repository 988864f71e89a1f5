// The score server under load, on 127.0.0.1 only: many concurrent clients submitting real recorded
// runs of different lengths, board readers, idle connections, and a SIGKILL in the middle of the
// load after which every run answered ACCEPTED must be on the board. Bounded in clients and time.
//   server_load --db FILE|postgresql://... [--clients N] [--runs N]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server_client.h"

using Clock = std::chrono::steady_clock;

struct Prepared {
    std::string id, token, replay;
};

static std::string field(const std::string& json, const char* name) {
    std::string key = std::string("\"") + name + "\":";
    size_t at = json.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    if (json[at] == '"') return json.substr(at + 1, json.find('"', at + 1) - at - 1);
    return json.substr(at, json.find_first_of(",}", at) - at);
}

// Opens count runs and records a run of the autopilot for each: five minutes long, or with mixed
// 1, 2.5 or 5 minutes long (a careless autopilot may end its game sooner).
static std::vector<Prepared> prepare(int port, int count, int player, bool mixed = false) {
    const int32_t lengths[] = {mixed ? 3600 : 18000, mixed ? 9000 : 18000, 18000};
    std::vector<Prepared> runs(count);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next++) < count;) {
            Answer a = call(port, {"POST", "/api/runs", "{\"player\":\"load-player-" + std::to_string(player * 1000 + i % 50) + "\"}", {}, 0});
            runs[i].id = field(a.body, "id");
            runs[i].token = field(a.body, "token");
            runs[i].replay = recordRun(static_cast<uint32_t>(std::stoul(field(a.body, "seed"))), lengths[i % 3], nullptr, true);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; t++) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    return runs;
}

// The step count in a replay file's header (replay/replay_format.h).
static uint32_t stepsOf(const std::string& file) {
    size_t at = 7 + static_cast<unsigned char>(file[6]) + 2 + 6;
    uint32_t steps = 0;
    for (int i = 0; i < 4; i++) steps |= static_cast<uint32_t>(static_cast<unsigned char>(file[at + i])) << (8 * i);
    return steps;
}

static Answer submit(int port, const Prepared& p) {
    return call(port, {"PUT", "/api/runs/" + p.id + "?name=LOAD", p.replay, {"X-Run-Token: " + p.token}, 0});
}

static double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

static double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

int main(int argc, char** argv) {
    std::string db;
    int clients = 8, count = 300;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--db")) db = argv[i + 1];
        if (!std::strcmp(argv[i], "--clients")) clients = std::max(1, std::min(64, std::atoi(argv[i + 1])));
        if (!std::strcmp(argv[i], "--runs")) count = std::max(10, std::min(5000, std::atoi(argv[i + 1])));
    }
    if (db.empty()) return std::fputs("server_load --db FILE|postgresql://... [--clients N] [--runs N]\n", stderr), 2;
    // Runs are sent as soon as they are recorded, so the pace check is relaxed; all else is as shipped.
    std::vector<std::string> arguments = {"--db", db, "--pace-margin", "100000", "--address-rate", "1000000",
                                          "--player-rate", "1000000", "--per-address", "2000"};
    RunningServer server = startServer(arguments);
    if (!server.port) return std::fputs("the server did not start\n", stderr), 1;
    long idleKb = residentKb(server);

    // Saturation: every client submits as fast as the answers come.
    std::vector<Prepared> runs = prepare(server.port, count, 1);
    std::atomic<int> next{0}, accepted{0};
    std::mutex lock;
    std::vector<double> latencies;
    Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; c++)
        threads.emplace_back([&] {
            for (int i; (i = next++) < count;) {
                Clock::time_point sent = Clock::now();
                Answer a = submit(server.port, runs[i]);
                std::lock_guard<std::mutex> hold(lock);
                latencies.push_back(seconds(sent) * 1000);
                if (a.status == 200) accepted++;
            }
        });
    for (auto& t : threads) t.join();
    double elapsed = seconds(start);
    double minutes = 0;
    for (const Prepared& p : runs) minutes += stepsOf(p.replay) / 3600.0;
    std::printf("runs of five minutes at most (the careful autopilot may lose sooner): %.2f minutes on average\n", minutes / count);
    std::printf("saturation: %d of %d runs accepted in %.2f s: %.1f runs/s, p50 %.1f ms, p99 %.1f ms, %d clients\n",
                accepted.load(), count, elapsed, accepted / elapsed, percentile(latencies, 0.5), percentile(latencies, 0.99), clients);

    // An offered load of 100 runs a second for three seconds.
    runs = prepare(server.port, 300, 2);
    latencies.clear();
    threads.clear();
    start = Clock::now();
    for (int i = 0; i < 300; i++) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(i * 10));
        threads.emplace_back([&, i] {
            Clock::time_point sent = Clock::now();
            submit(server.port, runs[i]);
            std::lock_guard<std::mutex> hold(lock);
            latencies.push_back(seconds(sent) * 1000);
        });
    }
    for (auto& t : threads) t.join();
    std::printf("100 runs/s offered: p50 %.1f ms, p99 %.1f ms\n", percentile(latencies, 0.5), percentile(latencies, 0.99));

    // Board reads for three seconds.
    std::atomic<int> reads{0};
    threads.clear();
    start = Clock::now();
    for (int c = 0; c < clients; c++)
        threads.emplace_back([&] {
            while (seconds(start) < 3)
                if (call(server.port, {"GET", "/api/board?period=week&limit=10", "", {}, 0}).status == 200) reads++;
        });
    for (auto& t : threads) t.join();
    std::printf("board reads: %.0f a second\n", reads / 3.0);

    // 1,000 idle connections.
    std::vector<int> idle;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < 1000; i++) {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        if (s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) idle.push_back(s);
        else if (s >= 0) close(s);
    }
    usleep(500 * 1000);
    std::printf("memory: %ld kB at start, %ld kB with %zu idle connections\n", idleKb, residentKb(server), idle.size());
    for (int s : idle) close(s);

    // SIGKILL in the middle of the load, then a new server on the same database.
    runs = prepare(server.port, 200, 3, true);
    std::vector<int> answered(runs.size(), 0);
    next = 0;
    threads.clear();
    for (int c = 0; c < clients; c++)
        threads.emplace_back([&] {
            for (int i; (i = next++) < static_cast<int>(runs.size());) answered[i] = static_cast<int>(submit(server.port, runs[i]).status);
        });
    usleep(400 * 1000);
    stopServer(&server, true);
    for (auto& t : threads) t.join();
    server = startServer(arguments);
    int acceptedBefore = 0, lost = 0;
    for (size_t i = 0; i < runs.size(); i++) {
        if (answered[i] != 200) continue;
        acceptedBefore++;
        Answer state = call(server.port, {"GET", "/api/runs/" + runs[i].id, "", {}, 0});
        if (field(state.body, "state") != "accepted") lost++;
    }
    std::printf("SIGKILL under load: %d runs answered ACCEPTED before the kill, %d of them missing after the restart\n",
                acceptedBefore, lost);
    stopServer(&server);
    return lost ? 1 : 0;
}
