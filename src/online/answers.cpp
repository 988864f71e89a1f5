/*
 * Turns a server's JSON answers into fixed-size records and builds the bodies and URLs of the
 * requests. The readers share one path: parsed gives an object or null, the field helpers check
 * each type, and the values are then copied out. Identifiers that do not fit are refused, while
 * text meant for display is cut. A reader that returns false may already have written part of its
 * output.
 */
#include "online/answers.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>

using json = nlohmann::json;

// The size leaves out the terminator, so a text of exactly room bytes is refused.
static bool copyText(const std::string& text, char* out, size_t room) {
    if (text.size() >= room) return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

// A field that is a string, or none.
static const std::string* textField(const json& object, const char* key) {
    auto field = object.find(key);
    // The pointer leads into the object itself, so it holds only while the caller's json value
    // lives.
    return field != object.end() && field->is_string() ? field->get_ptr<const std::string*>() : nullptr;
}

// Gives -1 for a field that is absent, not an integer, negative or above INT32_MAX, so callers
// need one test.
static int32_t numberField(const json& object, const char* key) {
    auto field = object.find(key);
    if (field == object.end() || !field->is_number_integer()) return -1;
    long long n = field->get<long long>();
    return n >= 0 && n <= INT32_MAX ? static_cast<int32_t>(n) : -1;
}

// A server's words as the game shows them: control characters become blanks.
static void shownText(const std::string& text, char* out, size_t room) {
    std::snprintf(out, room, "%s", text.c_str());
    // The unsigned cast keeps UTF-8 bytes from 0x80 up from counting as control characters where
    // char is signed.
    for (char* c = out; *c; c++)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) *c = ' ';
}

// With exceptions off, a malformed body parses to a discarded value; it becomes null here, as does
// an array or a bare number.
static json parsed(const char* body) {
    json value = json::parse(body, nullptr, false);
    return value.is_object() ? value : json();
}

bool openRunBody(const char* player, char* out, size_t room) {
    return copyText(json{{"player", player}}.dump(), out, room);
}

bool readOpenedRun(const char* body, OpenedRun* run) {
    json value = parsed(body);
    if (!value.is_object()) return false;
    const std::string* id = textField(value, "id");
    const std::string* token = textField(value, "token");
    auto seed = value.find("seed");
    // A negative or fractional seed is not an unsigned number, and the range test comes before the
    // narrowing cast.
    if (!id || !token || seed == value.end() || !seed->is_number_unsigned() || seed->get<uint64_t>() > UINT32_MAX)
        return false;
    run->seed = static_cast<uint32_t>(seed->get<uint64_t>());
    return copyText(*id, run->id, sizeof run->id) && plainWord(run->id, sizeof run->id) &&
           copyText(*token, run->token, sizeof run->token) && plainWord(run->token, sizeof run->token);
}

// A caller passing id must give it RunIdBytes of room, and the answer must then name the run. An
// unknown state word leaves state and reason untouched.
bool readRunState(const char* body, int32_t* state, char* reason, size_t room, char* id) {
    json value = parsed(body);
    const std::string* said = value.is_object() ? textField(value, "state") : nullptr;
    if (!said) return false;
    if (id) {
        const std::string* named = textField(value, "id");
        if (!named || !copyText(*named, id, RunIdBytes)) return false;
    }
    if (*said == "open") *state = OwnSent;
    else if (*said == "accepted") *state = OwnAccepted;
    else if (*said == "refused") *state = OwnRefused;
    else return false;
    reason[0] = 0;
    const std::string* why = textField(value, "reason");
    if (*state == OwnRefused && why) shownText(*why, reason, room);
    return true;
}

void readReason(const char* body, int32_t status, char* reason, size_t room) {
    json value = parsed(body);
    const std::string* why = value.is_object() ? textField(value, "reason") : nullptr;
    if (why && !why->empty()) shownText(*why, reason, room);
    else std::snprintf(reason, room, "HTTP %d", status);
}

bool readBoard(const char* body, BoardRun* runs, int32_t* count) {
    *count = 0;
    json value = parsed(body);
    auto list = value.is_object() ? value.find("runs") : value.end();
    if (!value.is_object() || list == value.end() || !list->is_array()) return false;
    for (const json& run : *list) {
        // Rows past BoardRows are not even checked, but a bad row before that fails the whole
        // board.
        if (*count == BoardRows) break;
        const std::string* name = run.is_object() ? textField(run, "name") : nullptr;
        int32_t score = run.is_object() ? numberField(run, "score") : -1;
        int32_t wave = run.is_object() ? numberField(run, "wave") : -1;
        if (!name || score < 0 || wave < 0) return false;
        BoardRun* row = &runs[(*count)++];
        // A name longer than the room is cut, never mid-character.
        size_t length = name->size() < sizeof row->name - 1 ? name->size() : sizeof row->name - 1;
        while (length > 0 && length < name->size() && ((*name)[length] & 0xC0) == 0x80) length--;
        // With room for 3 bytes, "aaé" (4 bytes) would split the é, so length steps back to 2 and
        // "aa" is kept.
        std::memcpy(row->name, name->data(), length);
        row->name[length] = 0;
        row->score = score;
        row->wave = wave;
    }
    return true;
}

bool serverUrl(const char* server, const char* path, char* out, size_t room) {
    size_t length = std::strlen(server);
    while (length > 0 && server[length - 1] == '/') length--;
    if (length == 0) return false;
    int written = std::snprintf(out, room, "%.*s%s", static_cast<int>(length), server, path);
    // snprintf returns the length it wanted, so a result of room or more means the URL was cut.
    return written > 0 && static_cast<size_t>(written) < room;
}

static bool unreserved(unsigned char c) {
    // strchr would also match a zero byte, but both callers stop at the terminator.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::strchr("-_.~", c);
}

bool percentEncoded(const char* text, char* out, size_t room) {
    static const char hex[] = "0123456789ABCDEF";
    size_t at = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; c++) {
        // Asks for three characters and the terminator even when one character would do, so "abc"
        // needs 6 bytes of room.
        if (at + 4 > room) return false;
        if (unreserved(*c)) {
            out[at++] = static_cast<char>(*c);
        } else {
            out[at++] = '%';
            out[at++] = hex[*c >> 4];
            out[at++] = hex[*c & 15];
        }
    }
    // Reached with no space left only for an empty text and zero room.
    if (at >= room) return false;
    out[at] = 0;
    return true;
}

bool plainWord(const char* text, size_t room) {
    size_t length = std::strlen(text);
    if (length == 0 || length >= room) return false;
    for (const char* c = text; *c; c++)
        if (!unreserved(static_cast<unsigned char>(*c)) && !std::strchr("+/=", *c)) return false;
    return true;
}
