// void-magpie-server: the score server that plays every submitted run again before it enters the board.
#include <signal.h>

#include <cstdio>
#include <cstring>

#include "server/db.h"
#include "server/http.h"
#include "server/migrations.h"
#include "server/server_state.h"

Server server;

int main(int argc, char** argv) {
    std::string error;
    for (int i = 1; i < argc; i++)
        if (!std::strcmp(argv[i], "--help")) return std::fputs(ServerUsage, stdout), 0;
    if (!parseServerArgs(argc, argv, &server.config, &error)) {
        std::fprintf(stderr, "void-magpie-server: %s\n%s", error.c_str(), ServerUsage);
        return 2;
    }
    if (!migrate(&error) || !loadSecret(&server.secret, &error)) {
        std::fprintf(stderr, "void-magpie-server: cannot prepare the database: %s\n", error.c_str());
        return 1;
    }
    // The signals that stop the server are taken by this thread alone, so the request threads
    // started next never see them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    signal(SIGPIPE, SIG_IGN);
    if (!startHttp(&error)) {
        std::fprintf(stderr, "void-magpie-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("Listening on http://%s:%d/ with %s\n", server.config.host.c_str(), httpPort(),
                dbIsPostgres(server.config.db) ? "PostgreSQL" : server.config.db.c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    stopHttp();
    return 0;
}
