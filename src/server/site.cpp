/*
 * Serves one file from the site folder: the path is resolved, checked to lie inside, opened, and
 * handed on as an open descriptor with its size and type instead of being read into memory.
 */
#include "server/site.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

static const char* typeOf(const std::string& path) {
    static const struct {
        const char* ending;
        const char* type;
    } types[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript"}, {".css", "text/css"},
        {".wasm", "application/wasm"}, {".json", "application/json"}, {".png", "image/png"},
        {".svg", "image/svg+xml"}, {".ico", "image/x-icon"},
    };
    for (const auto& t : types) {
        std::string ending = t.ending;
        // The comparison is case-sensitive, so ".PNG" gets the general type below.
        if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0) return t.type;
    }
    return "application/octet-stream";
}

HttpReply siteFile(const std::string& folder, const std::string& path) {
    HttpReply missing = httpReply(404, "application/json", "{\"reason\":\"no such page\"}");
    char root[PATH_MAX], file[PATH_MAX];
    std::string wanted = folder + "/" + path;
    // Both resolved, so that neither ".." nor a link leads out of the folder.
    if (!realpath(folder.c_str(), root) || !realpath(wanted.c_str(), file)) return missing;
    // The closing slash keeps a neighbour out: "/srv/site-old/a" does not begin with "/srv/site/".
    std::string inside = std::string(root) + "/";
    if (std::string(file).compare(0, inside.size(), inside) != 0) return missing;
    int fd = open(file, O_RDONLY | O_CLOEXEC);
    struct stat info = {};
    // A directory can be opened for reading too, so the kind is checked on the descriptor itself.
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) close(fd);
        return missing;
    }
    HttpReply reply;
    reply.type = typeOf(file);
    // The descriptor stays open and goes with the reply.
    reply.fd = fd;
    reply.fdSize = static_cast<uint64_t>(info.st_size);
    return reply;
}
