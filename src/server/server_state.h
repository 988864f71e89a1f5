// The server's one record: its settings and the secret its tokens are made with, read from the
// database at start. Every run's own state is in the database.
#pragma once
#include <string>

#include "server/config.h"

struct Server {
    ServerConfig config; // from the command line
    std::string secret;  // the HMAC key, made on first start and kept in the database
};

extern Server server;
