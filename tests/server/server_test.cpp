// The score server from outside: real HTTP on 127.0.0.1 against the real server, once on SQLite
// and once on a real PostgreSQL.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <fstream>
#include <nlohmann/json.hpp>

#include "replay/replay_file.h"
#include "replay/rules.h"
#include "server_client.h"

using nlohmann::json;

// The one player key these tests open their runs with, so a limit per player counts all of a
// test's runs together.
static const char Player[] = "test-player-0001";

// The first line of the state file is the folder of the running PostgreSQL's socket. A missing or
// empty file gives an empty string, which callers take as a reason to skip.
static std::string postgresFolder() {
    std::ifstream state(MAGPIE_PG_STATE);
    std::string folder;
    std::getline(state, folder);
    return folder;
}

static bool postgresAdmin(const std::string& folder, const std::string& sql) {
    // Connects to the "postgres" database, because the test's own database does not exist before
    // CREATE and cannot be dropped over a connection to itself.
    PGconn* c = PQconnectdb(("host=" + folder + " port=5432 user=magpie dbname=postgres").c_str());
    bool ok = PQstatus(c) == CONNECTION_OK;
    if (ok) {
        PGresult* r = PQexec(c, sql.c_str());
        // Only a command without a result set counts as done; a statement that returns rows would
        // be reported as failed.
        ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
    }
    PQfinish(c);
    return ok;
}

// Gives each test a folder and an empty database of its own, and runs it once for each kind of
// database. The server is not started in SetUp: a test calls start with the options it needs, and
// may call it again to restart on the same database. A run goes from open, which yields its id,
// seed and token, through recordRun with that seed, to submit.
class ServerTest : public ::testing::TestWithParam<const char*> {
protected:
    std::string folder, db, pgFolder, pgName;
    RunningServer server;

    void SetUp() override {
        char name[] = "/tmp/magpie-server-test.XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        folder = name;
        if (std::string(GetParam()) == "sqlite") {
            db = folder + "/scores.db";
        } else {
            pgFolder = postgresFolder();
            if (pgFolder.empty()) GTEST_SKIP() << "no PostgreSQL for the tests (is the postgresql package installed?)";
            // The pid keeps test processes that run side by side apart, and the random number
            // keeps apart the tests within one process.
            pgName = "t" + std::to_string(getpid()) + "_" + std::to_string(std::rand());
            ASSERT_TRUE(postgresAdmin(pgFolder, "CREATE DATABASE " + pgName));
            db = "postgresql:///" + pgName + "?host=" + pgFolder + "&port=5432&user=magpie";
        }
    }
    void TearDown() override {
        // The server goes first, since it still uses the database and the folder removed below.
        stopServer(&server);
        // The name is empty for SQLite and for a skipped test. FORCE ends connections that would
        // otherwise block the drop.
        if (!pgName.empty()) postgresAdmin(pgFolder, "DROP DATABASE " + pgName + " WITH (FORCE)");
        std::system(("rm -rf " + folder).c_str());
    }
    void start(std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--db", db});
        server = startServer(extra);
        ASSERT_NE(server.port, 0) << "the server did not start";
    }
    Answer ask(const Call& c) { return call(server.port, c); }
    json askJson(const Call& c, long status) {
        Answer a = ask(c);
        EXPECT_EQ(a.status, status) << c.method << " " << c.path << ": " << a.body;
        // Parsing without exceptions turns a body that is not JSON into a discarded value, so a
        // wrong answer does not throw here.
        return json::parse(a.body, nullptr, false);
    }
    // A run opened for the test player: its id, seed and token.
    json open() { return askJson({"POST", "/api/runs", std::string("{\"player\":\"") + Player + "\"}", {}, 0}, 201); }
    Answer submit(const json& run, const std::string& replay, const std::string& name = "ACE", const std::string& token = "") {
        // An empty token stands for the run's own, so a test passes one only to send a wrong one.
        return ask({"PUT", "/api/runs/" + run["id"].get<std::string>() + "?name=" + escaped(name), replay,
                    {"X-Run-Token: " + (token.empty() ? run["token"].get<std::string>() : token)}, 0});
    }
    std::string board() { return ask({"GET", "/api/board?period=all&limit=100", "", {}, 0}).body; }
};

INSTANTIATE_TEST_SUITE_P(Databases, ServerTest, ::testing::Values("sqlite", "postgres"));

TEST_P(ServerTest, AnAcceptedRunIsOnTheBoardThePageAndKeepsItsReplay) {
    start();
    json run = open();
    ASSERT_TRUE(run["seed"].is_number() && run["token"].is_string() && run["id"].is_string());
    // The replay must be played from the seed the server issued for this run; any other seed is
    // refused.
    std::string replay = recordRun(run["seed"].get<uint32_t>(), 90);
    // The name has a letter outside ASCII and a piece of markup: the JSON answers must return it
    // unchanged, and the page must escape it.
    Answer a = submit(run, replay, "Åsa <b>");
    ASSERT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(json::parse(a.body)["state"], "accepted");

    json state = askJson({"GET", "/api/runs/" + run["id"].get<std::string>(), "", {}, 0}, 200);
    EXPECT_EQ(state["state"], "accepted");
    EXPECT_EQ(state["name"], "Åsa <b>");
    EXPECT_EQ(state["steps"], 90);
    for (const char* period : {"all", "week"}) {
        json listed = askJson({"GET", std::string("/api/board?period=") + period + "&limit=5", "", {}, 0}, 200);
        ASSERT_EQ(listed["runs"].size(), 1u) << period;
        EXPECT_EQ(listed["runs"][0]["id"], run["id"]);
        EXPECT_EQ(listed["runs"][0]["name"], "Åsa <b>");
        EXPECT_EQ(listed["runs"][0]["score"], state["score"]);
        EXPECT_EQ(listed["runs"][0]["steps"], 90);
        EXPECT_TRUE(listed["runs"][0]["when"].is_string());
    }
    // The download must equal the upload byte for byte, so the server may not write the file anew.
    EXPECT_EQ(ask({"GET", "/api/runs/" + run["id"].get<std::string>() + "/replay", "", {}, 0}).body, replay);
    // The page shows the name as text, never as markup, and links the run to watch.
    std::string page = ask({"GET", "/", "", {}, 0}).body;
    EXPECT_NE(page.find("Åsa &lt;b&gt;"), std::string::npos);
    EXPECT_NE(page.find("/api/runs/" + run["id"].get<std::string>() + "/replay"), std::string::npos);
}

// A run played with assists is proven and kept like any other, but listed apart: never on the board
// of unassisted runs, on its own board with its assists in words, and in a table of its own on the page.
TEST_P(ServerTest, AssistedRunsAreListedApart) {
    start();
    json plain = open(), assisted = open();
    ASSERT_EQ(submit(plain, recordRun(plain["seed"].get<uint32_t>(), 90), "PLAIN").status, 200);
    // One byte holds both assists: auto fire as a bit of its own, and the slowdown as a number
    // shifted into its place. The board must turn this value into "speed 50 %, auto fire".
    uint8_t assists = AssistAutoFire | (AssistMostSlow << AssistSlowShift);
    Answer a = submit(assisted, recordRun(assisted["seed"].get<uint32_t>(), 90, nullptr, false, assists), "HELPED");
    ASSERT_EQ(a.status, 200) << a.body;
    for (const char* period : {"all", "week"}) {
        std::string query = std::string("/api/board?period=") + period;
        json runs = askJson({"GET", query, "", {}, 0}, 200)["runs"];
        ASSERT_EQ(runs.size(), 1u) << period;
        EXPECT_EQ(runs[0]["name"], "PLAIN");
        // An unassisted run has no "assists" key at all, rather than an empty one.
        EXPECT_FALSE(runs[0].contains("assists"));
        runs = askJson({"GET", query + "&assisted=1", "", {}, 0}, 200)["runs"];
        ASSERT_EQ(runs.size(), 1u) << period;
        EXPECT_EQ(runs[0]["name"], "HELPED");
        EXPECT_EQ(runs[0]["assists"], "speed 50 %, auto fire");
    }
    // A value the query does not know is an error and does not fall back to the unassisted board.
    EXPECT_EQ(ask({"GET", "/api/board?assisted=yes", "", {}, 0}).status, 400);
    std::string page = ask({"GET", "/", "", {}, 0}).body;
    size_t apart = page.find("Played with assists");
    ASSERT_NE(apart, std::string::npos);
    // If PLAIN were missing, find would give npos, the largest value there is, and this check
    // would fail too.
    EXPECT_LT(page.find("PLAIN"), apart);
    // find gives the first place, so HELPED does not appear in the part of the page before the
    // heading either.
    EXPECT_GT(page.find("HELPED"), apart);
    EXPECT_NE(page.find("speed 50 %, auto fire"), std::string::npos);
}

TEST_P(ServerTest, HostileSubmissionsAreRefusedWithTheirReasonAndLeaveTheBoardAlone) {
    start();
    json first = open();
    std::string firstReplay = recordRun(first["seed"].get<uint32_t>(), 60);
    ASSERT_EQ(submit(first, firstReplay).status, 200);
    // The whole text of the board with one accepted run on it; after each refused case it must be
    // exactly this again.
    const std::string before = board();

    enum Body { Edited, Flipped, Foreign, WrongSeed, Practice, TooFast, Forged, TwiceFirst, Huge };
    struct Case {
        const char* what;
        Body body;
        long status;
        const char* reason; // the beginning of the reason
        // A refusal normally closes the run for good. A forged token leaves it open, and a second
        // use of a token leaves the accepted run accepted.
        const char* state;  // of the run afterwards
    } cases[] = {
        {"an edited score", Edited, 422, "the score does not match", "refused"},
        {"a flipped byte", Flipped, 422, "the replay is damaged: damaged at the checksum", "refused"},
        {"another run's replay", Foreign, 422, "the seed is not the one issued", "refused"},
        {"the right length, the wrong seed", WrongSeed, 422, "the seed is not the one issued", "refused"},
        {"a practice run", Practice, 422, "a practice run", "refused"},
        {"faster than real time", TooFast, 422, "the run arrived faster than it could be played", "refused"},
        {"a forged token", Forged, 422, "the token is not genuine", "open"},
        {"a body of 100 MB", Huge, 413, "the replay is too large", "refused"},
        // Last: its first use enters the board.
        {"a token used twice", TwiceFirst, 422, "the token was used already", "accepted"},
    };
    for (const Case& c : cases) {
        // Each case gets a run of its own, because the one before may have closed its run.
        json run = open();
        uint32_t seed = run["seed"].get<uint32_t>();
        std::string replay, token;
        Call huge;
        switch (c.body) {
        // The score is changed before the file is encoded, so the checksum fits and only the
        // comparison of scores can catch it.
        case Edited: replay = recordRun(seed, 60, [](Recording* r) { r->score += 150; }); break;
        // One bit of the middle byte is flipped after encoding, so the checksum no longer fits.
        case Flipped: replay = recordRun(seed, 60); replay[replay.size() / 2] ^= 0x10; break;
        // A replay that was accepted for the first run, and so is sound in itself; only its seed
        // is wrong for this one.
        case Foreign: replay = firstReplay; break;
        case WrongSeed: replay = recordRun(seed + 1, 60); break;
        case Practice: replay = recordRun(seed, 60, [](Recording* r) { recordPractice(r, 3); }); break;
        // Sent right after the run was opened, 1200 steps are too many for the time that has
        // passed, while the 60 steps of the other cases are let through.
        case TooFast: replay = recordRun(seed, 1200); break;
        // The replay is genuine, so the token alone must be the cause of the refusal.
        case Forged: replay = recordRun(seed, 60); token = std::string(64, 'a'); break;
        case TwiceFirst:
            replay = recordRun(seed, 60);
            // This first use must succeed; the submission after the switch then repeats it with
            // the same token and replay.
            ASSERT_EQ(submit(run, replay).status, 200);
            break;
        case Huge: break;
        }
        Answer a;
        if (c.body == Huge) {
            // Built by hand because submit sends no generated bodies. The 100,000,000 zero bytes
            // are made while sending and never held in memory as a whole.
            a = ask({"PUT", "/api/runs/" + run["id"].get<std::string>() + "?name=X", "", {"X-Run-Token: " + run["token"].get<std::string>()},
                     100u * 1000 * 1000});
        } else {
            a = submit(run, replay, "ACE", token);
        }
        EXPECT_EQ(a.status, c.status) << c.what << ": " << a.body;
        json answer = json::parse(a.body, nullptr, false);
        EXPECT_EQ(answer.value("state", ""), "refused") << c.what;
        // rfind from position 0 can match only at the very start, so this checks that the reason
        // begins with the expected words.
        EXPECT_EQ(answer.value("reason", "").rfind(c.reason, 0), 0u) << c.what << ": " << a.body;
        json state = askJson({"GET", "/api/runs/" + run["id"].get<std::string>(), "", {}, 0}, 200);
        EXPECT_EQ(state["state"], c.state) << c.what;
        if (std::string(c.state) == "refused") {
            // The reason kept with the run must be the one the sender was told.
            EXPECT_EQ(state["reason"], answer["reason"]) << c.what;
        }
        // In the token case the first submission rightly added a run to the board, so the board
        // differs from before.
        if (c.body != TwiceFirst) {
            EXPECT_EQ(board(), before) << c.what;
        }
    }
}

TEST_P(ServerTest, NamesAreTakenAsTextAndRefusedOnlyWhenUnfit) {
    start();
    struct Case {
        // A std::string, since one name has a zero byte inside: its length of 5 is given so that
        // it does not end at "nul". escaped works by length too, so the byte reaches the server as
        // %00.
        std::string name;
        long status;
        const char* reason;
    } cases[] = {
        {"Robert'); DROP TABLE runs;--", 200, ""},
        {"\" OR 1=1 --", 200, ""},
        {"tab\there", 400, "the name has control characters"},
        {std::string("nul\0x", 5), 400, "the name has control characters"},
        {std::string(10240, 'n'), 400, "the name is longer than 64 bytes"},
        {"\xff\xfe", 400, "the name is not UTF-8"},
        {"", 400, "the name is empty"},
    };
    for (const Case& c : cases) {
        json run = open();
        // The replay is valid in every case, so the status depends on the name alone.
        Answer a = submit(run, recordRun(run["seed"].get<uint32_t>(), 30), c.name);
        EXPECT_EQ(a.status, c.status) << a.body;
        if (c.status == 200) {
            json state = askJson({"GET", "/api/runs/" + run["id"].get<std::string>(), "", {}, 0}, 200);
            EXPECT_EQ(state["name"], c.name);
        } else {
            EXPECT_EQ(json::parse(a.body)["reason"], c.reason);
        }
    }
    // Two of the seven names are acceptable. That both runs are listed also shows that the SQL in
    // the first name did not act on the table.
    EXPECT_EQ(json::parse(board())["runs"].size(), 2u);
}

TEST_P(ServerTest, MalformedRequestsUnknownRoutesAndMethodsGetTheirStatus) {
    // The low rate is for the end of the test; the malformed requests before it never carry the
    // test player's key.
    start({"--player-rate", "4"});
    struct Case {
        // The fields are method, path, body, headers and zeros, in that order. The limit of twenty
        // nines is beyond 64 bits, so it must be refused and not wrap to some number in range.
        Call call;
        long status;
        const char* reason;
    } cases[] = {
        {{"POST", "/api/runs", "{\"player\": ", {}, 0}, 400, "malformed JSON"},
        {{"POST", "/api/runs", "[1,2]", {}, 0}, 400, "the player key is missing or not acceptable"},
        {{"POST", "/api/runs", "{\"player\": \"x'; --\"}", {}, 0}, 400, "the player key is missing or not acceptable"},
        {{"POST", "/api/runs", std::string(5000, ' '), {}, 0}, 413, "the body is too large"},
        {{"GET", "/api/nothing", "", {}, 0}, 404, "no such route"},
        {{"GET", "/api/runs/abc/other", "", {}, 0}, 404, "no such route"},
        {{"GET", "/api/runs/0000/replay", "", {}, 0}, 404, "no such accepted run"},
        {{"PUT", "/api/runs/0000?name=A", "x", {"X-Run-Token: 00"}, 0}, 404, "no such run"},
        {{"DELETE", "/api/board", "", {}, 0}, 405, "method not allowed"},
        {{"PATCH", "/api/runs", "", {}, 0}, 405, "method not allowed"},
        {{"GET", "/api/board?period=year", "", {}, 0}, 400, "the period is all or week"},
        {{"GET", "/api/board?limit=0", "", {}, 0}, 400, "the limit is 1 to 100"},
        {{"GET", "/api/board?limit=99999999999999999999", "", {}, 0}, 400, "the limit is 1 to 100"},
        {{"GET", "/api/board", "", {"Origin: http://elsewhere.example"}, 0}, 403, "this origin may not use the server"},
        {{"GET", "/../../etc/passwd", "", {}, 0}, 404, "no such route"},
    };
    for (const Case& c : cases) {
        Answer a = ask(c.call);
        EXPECT_EQ(a.status, c.status) << c.call.method << " " << c.call.path << ": " << a.body;
        EXPECT_EQ(json::parse(a.body, nullptr, false).value("reason", ""), c.reason) << c.call.path;
    }
    // One player opens four runs a minute, no more.
    for (int i = 0; i < 4; i++) open();
    // The fifth run for the same key within the minute, after the four the rate allows.
    Answer limited = ask({"POST", "/api/runs", std::string("{\"player\":\"") + Player + "\"}", {}, 0});
    EXPECT_EQ(limited.status, 429) << limited.body;
    // Runs that are merely open do not show on the board.
    EXPECT_EQ(json::parse(board())["runs"].size(), 0u);
}

TEST_P(ServerTest, TheSiteFolderIsServedAndNothingOutsideIt) {
    std::ofstream(folder + "/index.html") << "<p>game</p>";
    // Lies next to the site folder, so a single ".." from the site would reach it.
    std::ofstream(folder + "/secret.txt") << "outside";
    std::system(("mkdir " + folder + "/site && mv " + folder + "/index.html " + folder + "/site/").c_str());
    // The origin given here is the one the last request uses; without the option, a request from
    // another site gets 403.
    start({"--site", folder + "/site", "--origin", "https://games.example"});
    Answer page = ask({"GET", "/index.html", "", {}, 0});
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "<p>game</p>");
    EXPECT_EQ(ask({"GET", "/../secret.txt", "", {}, 0}).status, 404);
    // %2e is an encoded dot: the path must be judged after decoding, or this would get past a
    // check for "..".
    EXPECT_EQ(ask({"GET", "/%2e%2e/secret.txt", "", {}, 0}).status, 404);
    EXPECT_EQ(ask({"GET", "/api/board", "", {"Origin: https://games.example"}, 0}).status, 200);
}

TEST_P(ServerTest, ARunOpenedBeforeARestartIsClosedAfterIt) {
    // Nothing of a run lives in the server's memory: the token and the run survive a hard kill.
    start();
    json run = open();
    // SIGKILL gives the server no chance to save anything on its way out, so whatever the run
    // needs must be in the database already.
    stopServer(&server, true);
    // The new server listens on a newly chosen port, and the submission below goes there with the
    // old token.
    start();
    Answer a = submit(run, recordRun(run["seed"].get<uint32_t>(), 60));
    EXPECT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(json::parse(board())["runs"].size(), 1u);
}

TEST_P(ServerTest, ManyIdleConnectionsKeepMemoryBoundedAndTheServerAnswering) {
    // A thousand half-sent requests from one address (127.0.0.2): it gets its share of connections,
    // the server's memory stays bounded, and a client at another address is still answered.
    start({"--idle-seconds", "30"});
    long before = residentKb(server);
    std::vector<int> idle;
    sockaddr_in from = {}, to = {};
    from.sin_family = to.sin_family = AF_INET;
    // 0x7f000002 is 127.0.0.2. The source port stays 0, so the system picks a free one for each
    // connection.
    from.sin_addr.s_addr = htonl(0x7f000002);
    to.sin_port = htons(static_cast<uint16_t>(server.port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < 1000; i++) {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(s, 0);
        ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        // A connection that fails is not an error here, since the server need not take all
        // thousand from one address.
        if (connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
            // Eleven bytes that stop within the request line: the server cannot answer yet and has
            // to keep waiting for the rest.
            ssize_t sent = write(s, "GET /api/bo", 11);
            (void)sent;
        }
        idle.push_back(s);
    }
    EXPECT_EQ(ask({"GET", "/api/board", "", {}, 0}).status, 200);
    // The limit is 64 MB, or about 65 kB for each connection tried. The sockets are closed only
    // after this reading.
    EXPECT_LT(residentKb(server) - before, 64 * 1024) << "kB grown with 1,000 idle connections";
    for (int s : idle) close(s);
}

// A file as the first release with replays wrote it: format 1, no rules field.
static std::string asFormatOne(const std::string& file, const char* version) {
    // The first four bytes stay, then come the format as two bytes, the length of the version and
    // the version itself. The length 2 is needed because the second format byte is zero, which
    // would end a plain string.
    std::string out = file.substr(0, 4) + std::string("\x01\x00", 2) + static_cast<char>(std::strlen(version)) + version;
    // The version starts at byte 7 and its length is in byte 6; with a version of 5 characters the
    // rules field is at 12 and the rest begins at 14.
    size_t rulesAt = 7 + static_cast<unsigned char>(file[6]);
    // Leaves out the two bytes of the rules field and the old checksum in the last four.
    out += file.substr(rulesAt + 2, file.size() - rulesAt - 2 - 4);
    uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())));
    // The checksum covers everything before it and is written lowest byte first.
    for (int i = 0; i < 4; i++) out += static_cast<char>(crc >> (8 * i));
    return out;
}

TEST(Rules, AReplayNamesItsRulesAndAnOlderFileTakesThoseOfItsRelease) {
    std::unique_ptr<Recording> r(new Recording());
    char version[16];
    ReadFailure failure;
    std::string replay = recordRun(5, 30);
    ASSERT_TRUE(decodeReplay(reinterpret_cast<const uint8_t*>(replay.data()), replay.size(), r.get(), version, sizeof version, &failure));
    EXPECT_EQ(r->rules, ReplayRules);
    struct Case {
        const char* release;
        // The older format names no rules, so the reader has to derive them from the release: 1
        // for 1.4.0 and 0 for 0.9.0.
        uint16_t rules;
    } cases[] = {{"1.4.0", 1}, {"0.9.0", 0}};
    for (const Case& c : cases) {
        std::string old = asFormatOne(replay, c.release);
        ASSERT_TRUE(decodeReplay(reinterpret_cast<const uint8_t*>(old.data()), old.size(), r.get(), version, sizeof version, &failure))
            << failure.part << ": " << failure.check;
        EXPECT_STREQ(version, c.release);
        EXPECT_EQ(r->rules, c.rules) << c.release;
        // The steps come after the removed field, so a right count shows that the rest of the file
        // was still read from the proper place.
        EXPECT_EQ(r->steps, 30);
    }
}

// A PostgreSQL of the test's own, stopped and started again while the server runs: the server
// answers "unavailable" while it is gone, never a wrong answer, and comes back by itself.
TEST(ServerUnavailable, ADatabaseThatGoesAwayIs503AndComesBackByItself) {
    // Only asks whether PostgreSQL is available. The test starts one of its own, since stopping
    // the shared one would break other tests.
    if (postgresFolder().empty()) GTEST_SKIP() << "no PostgreSQL for the tests";
    // The pid in the name keeps this instance's state file apart from the shared one and from
    // those of other test processes.
    std::string state = std::string(MAGPIE_PG_STATE) + ".own." + std::to_string(getpid());
    std::string script = std::string(MAGPIE_SOURCE_DIR) + "/tests/server/postgres.sh";
    ASSERT_EQ(std::system(("sh " + script + " start " + state).c_str()), 0);
    std::ifstream in(state);
    std::string pg;
    std::getline(in, pg);
    std::string db = "postgresql:///postgres?host=" + pg + "&port=5432&user=magpie";
    RunningServer server = startServer({"--db", db});
    ASSERT_NE(server.port, 0);
    auto open = [&] { return call(server.port, {"POST", "/api/runs", std::string("{\"player\":\"") + Player + "\"}", {}, 0}); };
    Answer before = open();
    EXPECT_EQ(before.status, 201);
    // Every request thread holds a connection from before the outage; after it, none may fail.
    auto boardAnswers = [&] {
        int good = 0;
        // Each comparison adds 1 or 0, so the sum is the number of calls answered with 200.
        for (int i = 0; i < 24; i++) good += call(server.port, {"GET", "/api/board", "", {}, 0}).status == 200;
        return good;
    };
    EXPECT_EQ(boardAnswers(), 24);
    // Not a path yet but a piece of shell that system expands: the program folder of the highest
    // installed version, sorted as versions so that 16 comes after 9.
    std::string bin = "$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)";
    // pg_ctl refuses to run as root, so under root the commands are run as the user nobody.
    std::string owner = getuid() == 0 ? "runuser -u nobody -- " : "";
    // The immediate mode ends the database without an orderly shutdown, and -w waits until it is
    // down, so the requests below surely meet the outage.
    ASSERT_EQ(std::system((owner + bin + "/pg_ctl -D " + pg + "/data -m immediate -w stop > /dev/null").c_str()), 0);
    json run = json::parse(before.body);
    std::string replay = recordRun(run["seed"].get<uint32_t>(), 60);
    // Opening a run, reading the board and submitting a replay must each report the outage, with
    // the same status and reason.
    for (const Call& c : {Call{"POST", "/api/runs", std::string("{\"player\":\"") + Player + "\"}", {}, 0},
                          Call{"GET", "/api/board", "", {}, 0},
                          Call{"PUT", "/api/runs/" + run["id"].get<std::string>() + "?name=A", replay,
                               {"X-Run-Token: " + run["token"].get<std::string>()}, 0}}) {
        Answer a = call(server.port, c);
        EXPECT_EQ(a.status, 503) << c.method << " " << c.path << ": " << a.body;
        EXPECT_EQ(json::parse(a.body, nullptr, false).value("reason", ""), "the database cannot be reached");
    }
    // The same socket folder and port as before, so the address the running server was given still
    // holds. With listen_addresses empty, only the socket is open.
    ASSERT_EQ(std::system((owner + bin + "/pg_ctl -D " + pg + "/data -l " + pg + "/server.log -w -o \"-c listen_addresses= -k " +
                           pg + " -p 5432\" start > /dev/null").c_str()),
              0);
    // All 24 must succeed: a request that still used a connection from before the outage would
    // lower the count.
    EXPECT_EQ(boardAnswers(), 24);
    // The run the outage interrupted is still open, and its token still good.
    Answer after = call(server.port, {"PUT", "/api/runs/" + run["id"].get<std::string>() + "?name=A", replay,
                                      {"X-Run-Token: " + run["token"].get<std::string>()}, 0});
    EXPECT_EQ(after.status, 200) << after.body;
    // The server is stopped before the script takes its database away.
    stopServer(&server);
    std::system(("sh " + script + " stop " + state).c_str());
}
