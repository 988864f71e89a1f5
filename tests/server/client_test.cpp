// The game as the score server's client, against the real server on 127.0.0.1 with a temporary
// SQLite database: a game played through the title and the game's own submit path is accepted and
// on the board; a server that is down leaves the run in the outbox until the next start; no seed in
// two seconds means a local one; a refusal comes back with its reason.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "frontend/layout.h"
#include "frontend/name_entry.h"
#include "frontend/play_screen.h"
#include "online/online.h"
#include "server_client.h"
#include "shell/tick.h"
#include "support/input.h"

namespace {

class Client : public InputTest {
protected:
    RunningServer server;

    void SetUp() override {
        InputTest::SetUp();
        a.options.online = true;
    }
    void TearDown() override {
        stopOnline();
        stopServer(&server);
        InputTest::TearDown();
    }
    // The server on this test's database; a pace margin this large lets a game played faster than
    // real time through.
    void start(bool anyPace) {
        std::vector<std::string> arguments = {"--db", path("scores.db")};
        if (anyPace) arguments.insert(arguments.end(), {"--pace-margin", "1000000"});
        server = startServer(arguments);
        ASSERT_NE(server.port, 0) << "the server did not start";
        aim(server.port);
    }
    void aim(int port) {
        std::snprintf(a.options.server, sizeof a.options.server, "http://127.0.0.1:%d", port);
        startOnline();
    }
    // Frames without ticks until done says so, or about ten seconds of them.
    template <typename Done> bool frames(Done done) {
        for (int i = 0; i < 10000 && !done(); i++) {
            onlinePoll();
            SDL_Delay(1);
        }
        return done();
    }
    // NEW GAME from the title; with the server's seed waited for.
    void newGame(bool waitForServer = true) {
        a.menuCursor = TitleNewGame;
        tapKey(SDL_SCANCODE_RETURN);
        if (!waitForServer) return;
        ASSERT_TRUE(frames([] { return !seedAwaited(); })) << "no seed came";
    }
    // Fires all along until the game is over, then types a name into the hall.
    void playToTheHall(const char* name) {
        for (int32_t i = 0; i < 60 * 60 * 30 && a.game.scene != SceneNameEntry && a.game.scene != SceneHall; i++) {
            if (i % 12 == 0 && a.game.scene == ScenePlay) tapKey(a.settings.bindings[BindFire]);
            tick();
        }
        ASSERT_EQ(a.game.scene, SceneNameEntry) << "the game did not end in the hall";
        typeText(name);
        tapKey(SDL_SCANCODE_RETURN);
    }
    bool verdictCame() {
        return frames([] { return a.online.own[0].state != OwnSent; });
    }
};

} // namespace

TEST_F(Client, APlayedRunIsAcceptedAndOnTheBoard) {
    start(true);
    newGame();
    ASSERT_EQ(a.game.scene, SceneHyperspace);
    ASSERT_NE(a.online.runId[0], 0) << "the game began without the server's seed";
    playToTheHall("ZOÉ");
    ASSERT_TRUE(verdictCame());
    EXPECT_EQ(a.online.own[0].state, OwnAccepted) << a.online.own[0].reason;
    EXPECT_EQ(a.online.own[0].score, a.replays.recording.score);
    EXPECT_FALSE(fileExists(path("outbox-1.run")));
    EXPECT_TRUE(fileExists(path("player.key")));

    // The hall's ONLINE page shows the server's board with the run on it.
    tapKey(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(a.online.onlinePage);
    ASSERT_TRUE(frames([] { return a.online.boardState != BoardAsked; }));
    ASSERT_EQ(a.online.boardState, BoardShown);
    ASSERT_EQ(a.online.boardCount, 1);
    EXPECT_STREQ(a.online.board[0].name, "ZOÉ");
    EXPECT_EQ(a.online.board[0].score, a.replays.recording.score);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(a.game.scene, SceneTitle);
    EXPECT_FALSE(a.online.onlinePage);
}

TEST_F(Client, ARunTheServerDidNotTakeWaitsInTheOutboxForTheNextStart) {
    start(true);
    newGame();
    ASSERT_NE(a.online.runId[0], 0);
    stopServer(&server);
    playToTheHall("ACE");
    ASSERT_TRUE(frames([] { return !a.online.sends[0].busy; }));
    EXPECT_EQ(a.online.own[0].state, OwnSent);
    ASSERT_TRUE(fileExists(path("outbox-1.run")));

    // The next start, with the server back on another port of the same database.
    stopOnline();
    Online before = a.online;
    a.online = {};
    server = startServer({"--db", path("scores.db"), "--pace-margin", "1000000"});
    ASSERT_NE(server.port, 0);
    aim(server.port);
    EXPECT_STREQ(a.online.player, before.player) << "the player's key was not kept";
    EXPECT_STREQ(a.online.own[0].id, before.own[0].id) << "the record of the run was not kept";
    ASSERT_TRUE(verdictCame());
    EXPECT_EQ(a.online.own[0].state, OwnAccepted) << a.online.own[0].reason;
    EXPECT_FALSE(fileExists(path("outbox-1.run")));
}

TEST_F(Client, NoSeedInTwoSecondsMeansALocalOne) {
    // Takes connections and never answers.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    aim(ntohs(address.sin_port));

    newGame(false);
    ASSERT_TRUE(seedAwaited());
    for (int32_t i = 1; i < SeedWaitTicks; i++) {
        onlinePoll();
        tick();
    }
    EXPECT_EQ(a.game.scene, SceneTitle) << "the game began before its two seconds were up";
    tick();
    EXPECT_EQ(a.game.scene, SceneHyperspace);
    EXPECT_EQ(a.online.runId[0], 0);
    // Played with a local seed, the run is not sent: nothing waits in the outbox.
    leaveGame();
    EXPECT_FALSE(fileExists(path("outbox-1.run")));
    EXPECT_EQ(a.online.own[0].id[0], 0);
    close(listener);
}

TEST_F(Client, ARefusalIsShownWithItsReasonAndNotSentAgain) {
    start(false); // a game played faster than real time is refused
    newGame();
    playToTheHall("FAST");
    ASSERT_TRUE(verdictCame());
    EXPECT_EQ(a.online.own[0].state, OwnRefused);
    EXPECT_STREQ(a.online.own[0].reason, "the run arrived faster than it could be played");
    EXPECT_FALSE(fileExists(path("outbox-1.run")));
    // The next start remembers the verdict and sends nothing.
    stopOnline();
    a.online = {};
    aim(server.port);
    EXPECT_EQ(a.online.own[0].state, OwnRefused);
    EXPECT_STREQ(a.online.own[0].reason, "the run arrived faster than it could be played");
}
