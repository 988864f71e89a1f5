// The score server under load, on 127.0.0.1 only: many concurrent clients submitting genuine
// five-minute runs that the server plays again in full, board readers, idle connections, and a
// SIGKILL in the middle of the load after which every run answered ACCEPTED must be on the board.
// Each database given is measured in turn and the figures are printed side by side at the end.
// Bounded in clients and time.
//   server_load --db FILE|postgresql://... [--db ...] [--clients N] [--runs N] [--server PROGRAM]
// --server measures another build of the server (an older one, say) with the same load.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server_client.h"

using Clock = std::chrono::steady_clock;

// The server measured: this build's own unless --server names another.
static std::string program = MAGPIE_SERVER_BINARY;

struct Prepared {
    std::string id, token, replay;
};

// What one database's run of the load measured.
struct Figures {
    double minutes = 0;                 // the saturation runs' average length
    int accepted = 0, count = 0;        // saturation runs accepted of those sent
    double runsPerSecond = 0, stepsPerSecond = 0, p50 = 0, p99 = 0;
    double cpuMsPerRun = 0;             // the server's user and system time per accepted run
    long peakKb = 0, afterKb = 0;       // the server's peak and present resident memory after saturation
    int offeredAccepted = 0;
    double offeredP50 = 0, offeredP99 = 0;
    double keptReads = 0, newReads = 0; // board reads a second on kept and on new connections
    long startKb = 0, idleKb = 0;
    size_t idle = 0;
    int killAccepted = 0, killLost = 0;
};

static std::string field(const std::string& json, const char* name) {
    std::string key = std::string("\"") + name + "\":";
    size_t at = json.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    if (json[at] == '"') return json.substr(at + 1, json.find('"', at + 1) - at - 1);
    return json.substr(at, json.find_first_of(",}", at) - at);
}

// Opens count runs and records a lasting run of the autopilot for each: five minutes long, or with
// mixed 1, 2.5 and 5 minutes long.
static std::vector<Prepared> prepare(int port, int count, int player, bool mixed = false) {
    const int32_t lengths[] = {mixed ? 3600 : 18000, mixed ? 9000 : 18000, 18000};
    std::vector<Prepared> runs(count);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next++) < count;) {
            Answer a = call(port, {"POST", "/api/runs", "{\"player\":\"load-player-" + std::to_string(player * 1000 + i % 50) + "\"}", {}, 0});
            runs[i].id = field(a.body, "id");
            runs[i].token = field(a.body, "token");
            runs[i].replay = recordLastingRun(static_cast<uint32_t>(std::stoul(field(a.body, "seed"))), lengths[i % 3]);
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

// A run is submitted on a connection of its own, as the game sends it.
static Answer submit(int port, const Prepared& p) {
    return call(port, {"PUT", "/api/runs/" + p.id + "?name=LOAD", p.replay, {"X-Run-Token: " + p.token}, 0});
}

static double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

static double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The server's user and system CPU time so far, from /proc/PID/stat.
static double cpuSeconds(const RunningServer& server) {
    std::ifstream file("/proc/" + std::to_string(server.pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t at = text.rfind(')');
    if (at == std::string::npos) return 0;
    // After the name: state is field 3, utime and stime fields 14 and 15.
    std::vector<std::string> fields;
    size_t from = at + 2;
    while (fields.size() < 13 && from < text.size()) {
        size_t end = text.find(' ', from);
        fields.push_back(text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    if (fields.size() < 13) return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Every client submits as fast as the answers come.
static void saturate(const RunningServer& server, int clients, int count, Figures* f) {
    std::vector<Prepared> runs = prepare(server.port, count, 1);
    std::atomic<int> next{0}, accepted{0};
    std::mutex lock;
    std::vector<double> latencies;
    double cpuBefore = cpuSeconds(server);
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
    double steps = 0;
    for (const Prepared& p : runs) steps += stepsOf(p.replay);
    f->minutes = steps / 3600.0 / count;
    f->accepted = accepted;
    f->count = count;
    f->runsPerSecond = accepted / elapsed;
    f->stepsPerSecond = steps * accepted / count / elapsed;
    f->p50 = percentile(latencies, 0.5);
    f->p99 = percentile(latencies, 0.99);
    f->cpuMsPerRun = accepted ? (cpuSeconds(server) - cpuBefore) * 1000 / accepted : 0;
    f->peakKb = statusKb(server, "VmHWM:");
    f->afterKb = residentKb(server);
    std::printf("  runs of %.2f minutes on average (%.0f steps)\n", f->minutes, steps / count);
    std::printf("  saturation: %d of %d runs accepted in %.2f s: %.1f runs/s (%.0f steps played a second), p50 %.1f ms, "
                "p99 %.1f ms, %d clients\n",
                f->accepted, count, elapsed, f->runsPerSecond, f->stepsPerSecond, f->p50, f->p99, clients);
    std::printf("  server per accepted run: %.2f ms of CPU; resident memory %ld kB, at most %ld kB\n", f->cpuMsPerRun,
                f->afterKb, f->peakKb);
}

// An offered load of 100 runs a second for three seconds.
static void offer(const RunningServer& server, Figures* f) {
    std::vector<Prepared> runs = prepare(server.port, 300, 2);
    std::mutex lock;
    std::vector<double> latencies;
    std::atomic<int> accepted{0};
    std::vector<std::thread> threads;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < 300; i++) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(i * 10));
        threads.emplace_back([&, i] {
            Clock::time_point sent = Clock::now();
            if (submit(server.port, runs[i]).status == 200) accepted++;
            std::lock_guard<std::mutex> hold(lock);
            latencies.push_back(seconds(sent) * 1000);
        });
    }
    for (auto& t : threads) t.join();
    f->offeredAccepted = accepted;
    f->offeredP50 = percentile(latencies, 0.5);
    f->offeredP99 = percentile(latencies, 0.99);
    std::printf("  100 runs/s offered: %d of 300 accepted, p50 %.1f ms, p99 %.1f ms\n", f->offeredAccepted, f->offeredP50,
                f->offeredP99);
}

// Board reads for three seconds, each client on a connection it keeps (as a browser does) or on a
// new connection for every read.
static double readBoard(const RunningServer& server, int clients, bool keep) {
    std::atomic<int> reads{0};
    std::vector<std::thread> threads;
    Clock::time_point start = Clock::now();
    for (int c = 0; c < clients; c++)
        threads.emplace_back([&] {
            KeptConnection kept;
            Call read = {"GET", "/api/board?period=week&limit=10", "", {}, 0};
            while (seconds(start) < 3)
                if ((keep ? callKept(&kept, server.port, read) : call(server.port, read)).status == 200) reads++;
            closeKept(&kept);
        });
    for (auto& t : threads) t.join();
    return reads / 3.0;
}

static void holdIdle(const RunningServer& server, Figures* f) {
    std::vector<int> sockets;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < 1000; i++) {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        if (s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) sockets.push_back(s);
        else if (s >= 0) close(s);
    }
    usleep(500 * 1000);
    f->idleKb = residentKb(server);
    f->idle = sockets.size();
    std::printf("  memory: %ld kB at start, %ld kB with %zu idle connections\n", f->startKb, f->idleKb, f->idle);
    for (int s : sockets) close(s);
}

// SIGKILL in the middle of the load, then a new server on the same database.
static void killUnderLoad(RunningServer* server, const std::vector<std::string>& arguments, int clients, Figures* f) {
    std::vector<Prepared> runs = prepare(server->port, 200, 3, true);
    std::vector<int> answered(runs.size(), 0);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    int port = server->port;
    for (int c = 0; c < clients; c++)
        threads.emplace_back([&] {
            for (int i; (i = next++) < static_cast<int>(runs.size());) answered[i] = static_cast<int>(submit(port, runs[i]).status);
        });
    usleep(400 * 1000);
    stopServer(server, true);
    for (auto& t : threads) t.join();
    *server = startServerProgram(program, arguments);
    for (size_t i = 0; i < runs.size(); i++) {
        if (answered[i] != 200) continue;
        f->killAccepted++;
        Answer state = call(server->port, {"GET", "/api/runs/" + runs[i].id, "", {}, 0});
        if (field(state.body, "state") != "accepted") f->killLost++;
    }
    std::printf("  SIGKILL under load: %d runs answered ACCEPTED before the kill, %d of them missing after the restart\n",
                f->killAccepted, f->killLost);
}

static bool measure(const std::string& db, int clients, int count, Figures* f) {
    // Runs are sent as soon as they are recorded, so the pace check is relaxed; all else is as shipped.
    std::vector<std::string> arguments = {"--db", db, "--pace-margin", "100000", "--address-rate", "1000000",
                                          "--player-rate", "1000000", "--per-address", "2000"};
    RunningServer server = startServerProgram(program, arguments);
    if (!server.port) return std::fputs("the server did not start\n", stderr), false;
    std::printf("%s:\n", db.c_str());
    f->startKb = residentKb(server);
    saturate(server, clients, count, f);
    offer(server, f);
    f->keptReads = readBoard(server, clients, true);
    f->newReads = readBoard(server, clients, false);
    std::printf("  board reads: %.0f a second on kept connections, %.0f a second on a new connection each\n", f->keptReads,
                f->newReads);
    holdIdle(server, f);
    killUnderLoad(&server, arguments, clients, f);
    stopServer(&server);
    std::fflush(stdout);
    return true;
}

// One line of the table: a label, then each database's figure.
template <typename Print>
static void row(const char* label, const std::vector<Figures>& all, Print print) {
    std::printf("%-44s", label);
    for (const Figures& f : all) {
        char cell[64];
        print(f, cell, sizeof cell);
        std::printf(" %22s", cell);
    }
    std::printf("\n");
}

static const char* shortName(const std::string& db) { return db.rfind("postgres", 0) == 0 ? "PostgreSQL" : "SQLite"; }

static void table(const std::vector<std::string>& dbs, const std::vector<Figures>& all) {
    std::printf("\n%-44s", "");
    for (const std::string& db : dbs) std::printf(" %22s", shortName(db));
    std::printf("\n");
    row("run length, minutes", all, [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.2f", f.minutes); });
    row("saturation, runs/s", all, [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.1f", f.runsPerSecond); });
    row("saturation, steps played/s", all, [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.0f", f.stepsPerSecond); });
    row("saturation, p50 / p99 ms", all, [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.1f / %.1f", f.p50, f.p99); });
    row("server CPU per accepted run, ms", all, [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.2f", f.cpuMsPerRun); });
    row("server memory after saturation / peak, kB", all,
        [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%ld / %ld", f.afterKb, f.peakKb); });
    row("100 runs/s offered, p50 / p99 ms", all,
        [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.1f / %.1f", f.offeredP50, f.offeredP99); });
    row("board reads/s, kept / new connections", all,
        [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%.0f / %.0f", f.keptReads, f.newReads); });
    row("memory, kB: start / 1,000 idle connections", all,
        [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%ld / %ld", f.startKb, f.idleKb); });
    row("SIGKILL: accepted / missing after", all,
        [](const Figures& f, char* c, size_t n) { std::snprintf(c, n, "%d / %d", f.killAccepted, f.killLost); });
}

int main(int argc, char** argv) {
    std::vector<std::string> dbs;
    int clients = 8, count = 300;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--db")) dbs.push_back(argv[i + 1]);
        if (!std::strcmp(argv[i], "--clients")) clients = std::max(1, std::min(64, std::atoi(argv[i + 1])));
        if (!std::strcmp(argv[i], "--runs")) count = std::max(10, std::min(5000, std::atoi(argv[i + 1])));
        if (!std::strcmp(argv[i], "--server")) program = argv[i + 1];
    }
    if (dbs.empty())
        return std::fputs("server_load --db FILE|postgresql://... [--db ...] [--clients N] [--runs N] [--server PROGRAM]\n", stderr), 2;
    std::vector<Figures> all(dbs.size());
    bool lost = false;
    for (size_t i = 0; i < dbs.size(); i++) {
        if (!measure(dbs[i], clients, count, &all[i])) return 1;
        lost = lost || all[i].killLost;
    }
    table(dbs, all);
    return lost ? 1 : 0;
}
