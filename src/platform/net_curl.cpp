// Linux's HTTP: libcurl, one easy handle per request on the worker thread that makes it.
#include <curl/curl.h>

#include <cstdio>
#include <cstring>

#include "platform/net_queue.h"
#include "platform/net_transfer.h"

bool netTransferStart() {
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

void netTransferEnd() {
    curl_global_cleanup();
}

// Keeps what fits of the body, NUL-ended; the rest is read and dropped.
static size_t keep(char* bytes, size_t size, size_t count, void* out) {
    NetAnswer* answer = static_cast<NetAnswer*>(out);
    size_t length = size * count;
    // One byte stays back for the NUL: with 16380 bytes kept, room is 3, so a 10-byte piece gives
    // 3.
    size_t room = NetAnswerBytes - 1 - answer->size;
    size_t taken = length < room ? length : room;
    std::memcpy(answer->body + answer->size, bytes, taken);
    answer->size += taken;
    answer->body[answer->size] = 0;
    // The whole length, even when cut: libcurl takes a smaller count as a write error and fails
    // the transfer.
    return length;
}

// A transfer under way ends as soon as the game is closing.
static int progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero makes libcurl abort, so the answer keeps status 0.
    return netQueueStopping() ? 1 : 0;
}

// Indexed by NetMethod, so the order must follow that enum.
static const char* const methods[] = {"GET", "POST", "PUT"};

void netTransfer(const NetRequest* request, NetAnswer* answer) {
    answer->status = 0;
    answer->size = 0;
    answer->body[0] = 0;
    CURL* curl = curl_easy_init();
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_URL, request->url);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, methods[request->method]);
    // Without this, libcurl may use signals for time-outs, which do not suit several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request->seconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request->seconds < 5 ? request->seconds : 5));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, answer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    // An empty Expect header keeps libcurl from asking for "100 Continue" and waiting before it
    // sends a larger body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    if (request->method != NetGet) {
        // libcurl does not copy these bytes, so the slot's body must last until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request->body ? reinterpret_cast<const char*>(request->body) : "");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->size));
        headers = curl_slist_append(headers, request->method == NetPost ? "Content-Type: application/json"
                                                                        : "Content-Type: application/octet-stream");
    }
    // The prefix is 13 characters: with a token of at most 159 and the NUL, 173 of 176 bytes.
    char token[NetTokenBytes + 16];
    if (request->token[0]) {
        std::snprintf(token, sizeof token, "X-Run-Token: %s", request->token);
        headers = curl_slist_append(headers, token);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    long status = 0;
    // An HTTP error such as 404 is still CURLE_OK here, so its status and body reach the asker.
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer->status = static_cast<int32_t>(status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}
