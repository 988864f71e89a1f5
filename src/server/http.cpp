/*
 * Runs the HTTP listener on libmicrohttpd's own threads and carries each request to the routes.
 * The library calls answer several times for one request: first with the headers, then with pieces
 * of the body, then once more at its end. A Pending kept in the request's context joins these
 * calls, until routeRequest makes the reply, send queues it and finished frees the Pending.
 * startHttp sets the listener that httpPort and stopHttp use, without a lock, so these three
 * belong to one controlling thread.
 */
#include "server/http.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "server/routes.h"
#include "server/server_state.h"

static MHD_Daemon* listener;

HttpReply httpReply(int status, const std::string& type, const std::string& body) {
    HttpReply r;
    r.status = status;
    r.type = type;
    r.body = body;
    return r;
}

std::string requestHeader(const HttpRequest& r, const char* name) {
    const char* value = MHD_lookup_connection_value(r.connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::optional<std::string> queryArgument(const HttpRequest& r, const char* name) {
    const char* value = nullptr;
    size_t size = 0;
    // The variant with a size is what keeps NUL bytes. An argument written without "=" is found
    // with a null value and becomes an empty string, not an absent one.
    if (MHD_lookup_connection_value_n(r.connection, MHD_GET_ARGUMENT_KIND, name, std::strlen(name), &value, &size) != MHD_YES)
        return std::nullopt;
    return std::string(value ? value : "", value ? size : 0);
}

std::string requestAddress(const HttpRequest& r) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(r.connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    // Stays "unknown" when the library has no address or the family is neither IPv4 nor IPv6. The
    // buffer has the IPv6 length, which is enough for both.
    char text[INET6_ADDRSTRLEN] = "unknown";
    if (!info || !info->client_addr) return text;
    if (info->client_addr->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
    else if (info->client_addr->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr, text, sizeof text);
    return text;
}

static MHD_Result send(MHD_Connection* connection, const HttpReply& reply) {
    // The body is copied because reply may be gone before the library has finished sending. A file
    // descriptor instead passes to the response, which closes it, so the route must not close it
    // as well.
    MHD_Response* response =
        reply.fd >= 0 ? MHD_create_response_from_fd(reply.fdSize, reply.fd)
                      : MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                                        MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", reply.type.c_str());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    for (const auto& header : reply.headers) MHD_add_response_header(response, header.first.c_str(), header.second.c_str());
    MHD_Result result = MHD_queue_response(connection, static_cast<unsigned int>(reply.status), response);
    // Gives up only this function's hold on the response; a queued one is kept by the connection
    // until it is sent.
    MHD_destroy_response(response);
    return result;
}

// The request being read on a connection, from its first call to its answer.
struct Pending {
    HttpRequest request;
    size_t most; // the route's largest body
    // Set just before the route runs, so that a request reaches routeRequest at most once.
    bool answered;
};

static MHD_Result answer(void*, MHD_Connection* connection, const char* url, const char* method, const char*,
                         const char* upload, size_t* uploadSize, void** context) {
    Pending* p = static_cast<Pending*>(*context);
    if (!p) {
        p = new Pending{{connection, method, url, std::string(), false}, 0, false};
        // At this point the request has its method, path and headers but no body, so the limit can
        // depend only on those.
        p->most = routeBodyLimit(p->request);
        *context = p;
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        // A declared length over the limit is refused before any of the body is read. A chunked
        // body declares none and passes here, to be caught by the running sum below.
        if (length && std::strtoull(length, nullptr, 10) > p->most) p->request.tooLarge = true;
        // Returning without a queued reply asks the library for the body, or for the closing call
        // when there is none.
        if (!p->request.tooLarge) return MHD_YES;
    }
    if (p->answered) {
        *uploadSize = 0; // the rest of a refused body is not kept
        return MHD_YES;
    }
    if (*uploadSize && !p->request.tooLarge) {
        // Checked before appending, so the stored body never grows past the limit: with a limit of
        // 1000 and 900 bytes held, a piece of 200 is dropped whole and marks the request too
        // large.
        if (p->request.body.size() + *uploadSize > p->most) p->request.tooLarge = true;
        else p->request.body.append(upload, *uploadSize);
        *uploadSize = 0;
        if (!p->request.tooLarge) return MHD_YES;
    }
    *uploadSize = 0;
    p->answered = true;
    // The route runs on the library's thread, so the other connections of that thread wait until
    // it returns.
    return send(connection, routeRequest(p->request));
}

// Called when a request ends, also when its connection broke halfway. Clearing the context lets
// the next request on a kept connection start with a new Pending.
static void finished(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    delete static_cast<Pending*>(*context);
    *context = nullptr;
}

bool startHttp(std::string* error) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.config.port));
    // Takes dotted IPv4 numbers only; a host name such as localhost fails here, since nothing
    // looks it up.
    if (inet_pton(AF_INET, server.config.host.c_str(), &address.sin_addr) != 1) {
        *error = "the address to listen on is not an IPv4 address: " + server.config.host;
        return false;
    }
    const ServerConfig& c = server.config;
    // The options are variadic, so the compiler converts nothing: each cast must give exactly the
    // type the library reads for that option, and MHD_OPTION_END must close the list.
    listener = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG, 0, nullptr, nullptr, answer, nullptr,
        MHD_OPTION_SOCK_ADDR, &address,
        MHD_OPTION_NOTIFY_COMPLETED, finished, nullptr,
        MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned int>(c.threads),
        // Headers and the query, in each connection's own memory; bodies are the routes' to bound.
        // 32 KB is the library's own choice and the most it takes from the heap: a larger one is
        // mapped afresh for every connection, which cost a board read on a new connection more than
        // its answer.
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(32 * 1024),
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned int>(4000),
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned int>(c.perAddress),
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned int>(c.idleSeconds),
        MHD_OPTION_LISTEN_BACKLOG_SIZE, static_cast<unsigned int>(1024),
        MHD_OPTION_END);
    if (!listener) {
        *error = "cannot listen on " + c.host + ":" + std::to_string(c.port);
        return false;
    }
    return true;
}

int httpPort() {
    // Asks the socket itself, because with a configured port of 0 the system picks the number.
    // Returns 0 when it cannot be found.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(listener, MHD_DAEMON_INFO_LISTEN_FD);
    sockaddr_in address = {};
    socklen_t size = sizeof address;
    if (!info || getsockname(info->listen_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

void stopHttp() {
    // Stopping waits for the library's threads to end. The pointer is then cleared, so a second
    // call does nothing.
    if (listener) MHD_stop_daemon(listener);
    listener = nullptr;
}
