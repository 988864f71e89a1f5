// The classic resource pack "void-magpie.dat".
#pragma once
#include <SDL.h>
#include <cstdint>
#include <cstdio>

#include "assets/art.h"
#include "assets/reader.h"

// The pack read and checked, before any texture exists: its images as plain pixels.
struct ClassicArt {
    int32_t spriteCount;
    uint16_t spriteIds[MostSprites];                                  // in pack order; each one's size is in a.art
    uint32_t sprites[MostSprites][MostSpriteSize * MostSpriteSize];   // size x size images
    uint32_t glyphs[GlyphSlots][MostGlyphWidth * MostFontHeight]; // width x fontHeight images of the glyphs that have a bitmap
    uint32_t* pictures[2];                // title and hall, sized as pictureRects, in heap buffers for
                                          // 512 x 384 that a later decoding reuses
    ReadFailure failure;                  // why decodeResources refused the pack, once it has returned
};

// Reads the whole pack with every check, front to back, into art and into the palette, the sizes of
// art, the font's measures, pictureRects and waveforms of a; makes no texture and needs no renderer.
// Closes the stream. Start with a zeroed record; the pictures' buffers stay in it until
// releaseResources, also on failure.
bool decodeResources(FILE* stream, ClassicArt* art);
void releaseResources(ClassicArt* art);
// Reads the whole pack into the art, font, pictures and waveforms; closes the stream. Without
// textures it only reads and checks: the remastered pack then makes every texture instead. failure,
// when given, says why the pack was refused (its part is none when only a texture failed).
bool loadResources(FILE* stream, bool textures = true, ReadFailure* failure = nullptr);
// Reads one picture record into a colour texture (returned) and a gray one (through gray),
// and centres it on the screen in rect; none on any failure.
SDL_Texture* readImage(FILE* stream, SDL_Rect* rect, SDL_Texture** gray);
