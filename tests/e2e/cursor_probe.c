/* Prints "shown" or "hidden": whether the X server draws a visible mouse cursor right now.
   A hidden cursor is one whose every pixel is fully transparent. Exits 1 without a display. */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    int event, error;
    if (!XFixesQueryExtension(display, &event, &error)) return 1;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return 1;
    int visible = 0;
    for (long i = 0; i < (long)image->width * image->height; i++)
        if (image->pixels[i] >> 24) visible = 1;
    puts(visible ? "shown" : "hidden");
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
