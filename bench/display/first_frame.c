/* Starts a command and reports how long it took for anything but black to show in a rectangle of
   the X screen. Prints "pid milliseconds" (milliseconds -1 after 20 s without a frame) and leaves
   the command running. Usage: first-frame x y width height command [arguments...] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int shows(Display* display, int x, int y, int w, int h) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, w, h, AllPlanes, ZPixmap);
    int seen = 0;
    if (!image) return 0;
    for (int j = 0; j < h && !seen; j++)
        for (int i = 0; i < w && !seen; i++) seen = (XGetPixel(image, i, j) & 0xffffff) != 0;
    XDestroyImage(image);
    return seen;
}

int main(int argc, char** argv) {
    if (argc < 6) return 2;
    int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    double start = now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    double seen = -1;
    while (now() - start < 20000) {
        if (shows(display, x, y, w, h)) {
            seen = now() - start;
            break;
        }
        usleep(2000);
    }
    printf("%d %.0f\n", (int)pid, seen);
    return 0;
}
