// Windows' HTTP: WinHTTP, one session for the game and a connection per request on the worker
// thread that makes it.
#include <windows.h>
#include <winhttp.h>

#include <cstring>
#include <cwchar>

#include "platform/net_queue.h"
#include "platform/net_transfer.h"

// Null before netTransferStart succeeds and after netTransferEnd; netTransfer then gives up with
// status 0.
static HINTERNET session;

bool netTransferStart() {
    session = WinHttpOpen(L"Void Magpie", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                          WINHTTP_NO_PROXY_BYPASS, 0);
    return session != nullptr;
}

void netTransferEnd() {
    if (session) WinHttpCloseHandle(session);
    session = nullptr;
}

// The length -1 takes the closing NUL into the conversion, so out is ended whenever this returns
// true. Malformed UTF-8, or text that needs more than room wide characters with its NUL, gives
// false.
static bool wide(const char* text, wchar_t* out, int room) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, room) > 0;
}

// Indexed by the request's method, so the order must follow the values of the method constants.
static const wchar_t* const methods[] = {L"GET", L"POST", L"PUT"};

// Reads what fits of the body, NUL-ended; the rest is read and dropped.
static void readBody(HINTERNET request, NetAnswer* answer) {
    char scrap[4096];
    for (;;) {
        // One byte is held back for the closing NUL. Once size reaches NetAnswerBytes - 1, room is
        // 0 and later reads go to scrap.
        size_t room = NetAnswerBytes - 1 - answer->size;
        char* into = room ? answer->body + answer->size : scrap;
        DWORD want = static_cast<DWORD>(room ? room : sizeof scrap), got = 0;
        if (!WinHttpReadData(request, into, want, &got) || got == 0) break;
        if (room) answer->size += got;
    }
    answer->body[answer->size] = 0;
}

static void ask(HINTERNET connection, const URL_COMPONENTS* parts, const NetRequest* r, NetAnswer* answer) {
    DWORD flags = parts->nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    HINTERNET request = WinHttpOpenRequest(connection, methods[r->method], parts->lpszUrlPath, nullptr,
                                           WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
    if (!request) return;
    int milliseconds = r->seconds * 1000;
    // Resolving, connecting, sending and receiving each get the full time, so a whole request may
    // last longer than r->seconds.
    WinHttpSetTimeouts(request, milliseconds, milliseconds, milliseconds, milliseconds);
    // The 80 covers the longer content type line (40 characters), the token's header name (13),
    // its line end (2) and the NUL.
    wchar_t headers[NetTokenBytes + 80] = L"";
    if (r->method != NetGet)
        std::wcscat(headers, r->method == NetPost ? L"Content-Type: application/json\r\n"
                                                  : L"Content-Type: application/octet-stream\r\n");
    wchar_t token[NetTokenBytes];
    if (r->token[0] && wide(r->token, token, NetTokenBytes)) {
        std::wcscat(headers, L"X-Run-Token: ");
        std::wcscat(headers, token);
        std::wcscat(headers, L"\r\n");
    }
    DWORD size = static_cast<DWORD>(r->size);
    LPVOID body = r->size ? const_cast<uint8_t*>(r->body) : WINHTTP_NO_REQUEST_DATA;
    // A header length of -1 has WinHTTP measure the NUL-ended text itself.
    if (WinHttpSendRequest(request, headers[0] ? headers : WINHTTP_NO_ADDITIONAL_HEADERS, headers[0] ? -1L : 0, body,
                           size, size, 0) &&
        WinHttpReceiveResponse(request, nullptr)) {
        DWORD status = 0, length = sizeof status;
        if (WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                WINHTTP_HEADER_NAME_BY_INDEX, &status, &length, WINHTTP_NO_HEADER_INDEX)) {
            readBody(request, answer);
            answer->status = static_cast<int32_t>(status);
        }
    }
    WinHttpCloseHandle(request);
}

void netTransfer(const NetRequest* r, NetAnswer* answer) {
    // Status 0 means no HTTP answer: the early returns leave it so, and ask sets it only after
    // reading a response's status code.
    answer->status = 0;
    answer->size = 0;
    answer->body[0] = 0;
    // The path in parts points into this buffer, so it must live until ask returns.
    wchar_t url[NetUrlBytes];
    if (!session || netQueueStopping() || !wide(r->url, url, NetUrlBytes)) return;
    wchar_t host[256];
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = 256;
    parts.dwUrlPathLength = static_cast<DWORD>(-1); // the path and query point into url
    if (!WinHttpCrackUrl(url, 0, 0, &parts)) return;
    HINTERNET connection = WinHttpConnect(session, host, parts.nPort, 0);
    if (!connection) return;
    ask(connection, &parts, r, answer);
    WinHttpCloseHandle(connection);
}
