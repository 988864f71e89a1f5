// The browser build's folder, served beside the API so that one process hosts the game and its board.
#pragma once
#include <string>

#include "server/http.h"

// The file under the site folder that path names, or 404; nothing outside the folder is reachable.
HttpReply siteFile(const std::string& folder, const std::string& path);
