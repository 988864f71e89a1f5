// The score server's answers as the client reads them: whatever a server (or something pretending
// to be one) sends, the game takes only answers of the right shape, and never more than its records hold.
#include <gtest/gtest.h>

#include <string>

#include "online/answers.h"

TEST(OnlineAnswers, OnlyAWholeOpenedRunBeginsAGame) {
    struct Case {
        const char* body;
        bool taken;
    } cases[] = {
        {R"({"id":"a1b2","seed":4000000000,"token":"dGVzdA=="})", true},
        {R"({"id":"a1b2","seed":-1,"token":"t"})", false},
        {R"({"id":"a1b2","seed":4294967296,"token":"t"})", false},
        {R"({"id":"a1b2","seed":"7","token":"t"})", false},
        {R"({"id":"a1b2","seed":7})", false},
        {R"({"id":"a b","seed":7,"token":"t"})", false},          // a blank in an address
        {R"({"id":"a","seed":7,"token":"t\r\nX-Other: 1"})", false}, // a header of its own
        {R"([{"id":"a","seed":7,"token":"t"}])", false},
        {R"({"id":"a","seed":7,"token":"t")", false},
        {"", false},
    };
    for (const Case& c : cases) {
        OpenedRun run;
        EXPECT_EQ(readOpenedRun(c.body, &run), c.taken) << c.body;
    }
    std::string longId = R"({"id":")" + std::string(RunIdBytes, 'a') + R"(","seed":7,"token":"t"})";
    OpenedRun run;
    EXPECT_FALSE(readOpenedRun(longId.c_str(), &run));
}

TEST(OnlineAnswers, VerdictsAndBoards) {
    int32_t state = -1;
    char reason[ReasonBytes];
    ASSERT_TRUE(readRunState(R"({"state":"refused","reason":"a practice\nrun"})", &state, reason, sizeof reason));
    EXPECT_EQ(state, OwnRefused);
    EXPECT_STREQ(reason, "a practice run"); // control characters are not drawn
    EXPECT_FALSE(readRunState(R"({"state":"maybe"})", &state, reason, sizeof reason));
    char id[RunIdBytes];
    EXPECT_FALSE(readRunState(R"({"state":"accepted"})", &state, reason, sizeof reason, id)); // names no run

    BoardRun runs[BoardRows];
    int32_t count = 0;
    std::string eleven = R"({"runs":[)";
    for (int i = 0; i < 11; i++) eleven += std::string(i ? "," : "") + R"({"name":"A","score":9,"wave":2})";
    eleven += "]}";
    ASSERT_TRUE(readBoard(eleven.c_str(), runs, &count));
    EXPECT_EQ(count, BoardRows);
    // A name longer than the record is cut before a whole character.
    std::string longName = R"({"runs":[{"name":")" + std::string(63, 'A') + "É" + R"(","score":1,"wave":1}]})";
    ASSERT_TRUE(readBoard(longName.c_str(), runs, &count));
    EXPECT_EQ(std::string(runs[0].name), std::string(63, 'A'));
    EXPECT_FALSE(readBoard(R"({"runs":[{"name":"A","score":-5,"wave":1}]})", runs, &count));
    EXPECT_FALSE(readBoard(R"({"runs":{}})", runs, &count));

    char url[64];
    EXPECT_TRUE(serverUrl("http://127.0.0.1:8070//", "/api/board", url, sizeof url));
    EXPECT_STREQ(url, "http://127.0.0.1:8070/api/board");
    EXPECT_FALSE(serverUrl("", "/api/board", url, sizeof url));
    char name[32];
    ASSERT_TRUE(percentEncoded("ZOÉ &=", name, sizeof name));
    EXPECT_STREQ(name, "ZO%C3%89%20%26%3D");
}
