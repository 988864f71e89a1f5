/* Preloaded into a measured program: counts SDL_RenderPresent calls into an 8-byte file named by
   PRESENT_COUNT_FILE, which the measuring script reads while the program runs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

static void (*realPresent)(SDL_Renderer*);
static volatile uint64_t* counter;

static void openCounter(void) {
    const char* path = getenv("PRESENT_COUNT_FILE");
    realPresent = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (!path) return;
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    if (ftruncate(fd, sizeof *counter) == 0) {
        void* map = mmap(NULL, sizeof *counter, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) counter = map;
    }
    close(fd);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    if (!realPresent) openCounter();
    realPresent(renderer);
    if (counter) (*counter)++;
}
