// The remastered artwork pack "cartoon.dat.gz".
#pragma once
#include <SDL.h>
#include <cstdint>
#include <zlib.h>

#include "assets/art.h"

// The pack read and checked, before any texture exists: its images as plain pixels. Each image has a
// heap buffer of its own; a buffer that the record already holds is reused, so decoding pack after pack
// into one record (as the fuzz targets do) takes no new memory.
struct CartoonArt {
    int32_t spriteCount;
    uint16_t spriteIds[MostSprites]; // in pack order
    uint32_t* sprites[MostSprites];        // 8 size x 8 size, in buffers for 128 x 128
    uint32_t* pictures[3];        // title and hall at four times their classic size (buffers for
                                  // 2048 x 1536), backdrop 1024 x 768
    uint32_t* glyphs[GlyphSlots]; // 48 x 96
};

// Reads the whole content with every check, against the resource pack already in a, and closes the
// stream; true only when all was valid, nothing followed and the close reported no error. Sets the
// glyphs' widths and offsets; makes no texture and needs no renderer. Start with a zeroed record; the
// buffers stay in it until releaseCartoon, also on failure.
bool decodeCartoon(gzFile stream, CartoonArt* art);
void releaseCartoon(CartoonArt* art);
// Replaces the classic art with the pack's images; closes the stream. Needs the resource pack loaded.
bool loadCartoon(gzFile stream);
// Reads one w x h image into a new colour texture and, when gray is given, a gray twin.
// Only when all were made are the slots' old textures destroyed and the new ones stored.
bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray);
