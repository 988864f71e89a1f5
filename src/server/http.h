// The HTTP side, on GNU libmicrohttpd: bounded request bodies, headers and idle time, a limit of
// connections per address, and a pool of threads that each answer whole requests.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct MHD_Connection;

struct HttpRequest {
    MHD_Connection* connection;
    std::string method, path; // path without the query
    std::string body;
    bool tooLarge; // the body outgrew the route's limit and was not read
};

struct HttpReply {
    int status = 200;
    std::string type = "application/json";
    std::string body;
    int fd = -1;          // a file to send instead of body, closed after
    uint64_t fdSize = 0;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A reply of these bytes.
HttpReply httpReply(int status, const std::string& type, const std::string& body);
// A request header, or "" when it has none.
std::string requestHeader(const HttpRequest& request, const char* name);
// A query argument, percent-decoded, with any NUL bytes kept; none when absent.
std::optional<std::string> queryArgument(const HttpRequest& request, const char* name);
// The client's address as text.
std::string requestAddress(const HttpRequest& request);
// Starts listening as configured; false with the reason.
bool startHttp(std::string* error);
// The port listened on (the one chosen when the configuration asked for 0).
int httpPort();
void stopHttp();
