// A thin main: the arguments are already UTF-8 here.
#include <SDL.h>

int main(int argc, char* argv[]) {
    return SDL_main(argc, argv);
}
