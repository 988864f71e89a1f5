// The phone's own keyboard on name entry. A phone shows its keyboard only for a focused text field,
// so the page keeps a hidden one, focuses it on a tap while the game takes text, and hands on what
// is typed there: text as the game's text input, the erase and enter keys as key presses. Linked
// into the page's game by name (cmake/web.cmake), as only the page calls these.
#include <SDL.h>
#include <emscripten.h>

#include <cstring>

// Whether the game takes text now (name entry).
extern "C" EMSCRIPTEN_KEEPALIVE int magpieTyping() { return SDL_IsTextInputActive() ? 1 : 0; }

// Text typed on the page, UTF-8, in pieces the size of SDL's text event.
extern "C" EMSCRIPTEN_KEEPALIVE void magpieType(const char* text) {
    size_t length = std::strlen(text);
    for (size_t from = 0; from < length;) {
        SDL_Event e = {};
        e.text.type = SDL_TEXTINPUT;
        e.text.timestamp = SDL_GetTicks();
        size_t take = length - from;
        if (take > sizeof e.text.text - 1) {
            take = sizeof e.text.text - 1;
            // Never a character cut in two: back to the start of the one that would not fit.
            while (take > 0 && (static_cast<unsigned char>(text[from + take]) & 0xC0) == 0x80) take--;
        }
        std::memcpy(e.text.text, text + from, take);
        SDL_PushEvent(&e);
        from += take;
    }
}

// A key pressed and let go on the page's keyboard: 0 erases, 1 enters.
extern "C" EMSCRIPTEN_KEEPALIVE void magpieTypeKey(int which) {
    SDL_Scancode code = which == 1 ? SDL_SCANCODE_RETURN : SDL_SCANCODE_BACKSPACE;
    static const Uint32 types[] = {SDL_KEYDOWN, SDL_KEYUP};
    for (Uint32 type : types) {
        SDL_Event e = {};
        e.key.type = type;
        e.key.timestamp = SDL_GetTicks();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&e);
    }
}
