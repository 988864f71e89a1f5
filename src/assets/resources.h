// The classic resource pack "void-magpie.dat".
#pragma once
#include <SDL.h>
#include <cstdint>
#include <cstdio>

#include "assets/art.h"
#include "io/reader.h"

// What the resource pack gives besides its images, read into the decoding's own record; only
// storeFacts puts it into the state record, on the main thread.
struct PackFacts {
    SDL_Color palette[PaletteColours];
    uint8_t spriteSizes[SpriteIds];   // by sprite id; 0 = the pack gives no sprite for it
    Glyph glyphs[GlyphSlots];         // widths, offsets and advances; no textures
    uint8_t fontHeight;
    SDL_Rect pictureRects[2];         // title and hall, centred on the screen
    uint8_t waveforms[WaveformBytes]; // for the synthesiser
};

// The pack read and checked, before any texture exists: its images as plain pixels.
struct ClassicArt {
    PackFacts facts;
    int32_t spriteCount;
    uint16_t spriteIds[MostSprites];                                  // in pack order; each one's size is in facts
    uint32_t sprites[MostSprites][MostSpriteSize * MostSpriteSize];   // size x size images
    uint32_t glyphs[GlyphSlots][MostGlyphWidth * MostFontHeight]; // width x fontHeight images of the glyphs that have a bitmap
    uint32_t* pictures[2];                // title and hall, sized as pictureRects, in heap buffers for
                                          // 512 x 384 that a later decoding reuses
    ReadFailure failure;                  // why decodeResources refused the pack, once it has returned
};

// Reads the whole pack with every check, front to back, into art (images and facts); writes nothing
// of the state record, makes no texture and needs no renderer, so it may run on any thread. Closes
// the stream. Start with a zeroed record; the pictures' buffers stay in it until releaseResources,
// also on failure.
bool decodeResources(FILE* stream, ClassicArt* art);
// Puts the pack's palette, sprite sizes, font measures, picture places and waveforms into the state
// record (each glyph keeps its texture).
void storeFacts(const PackFacts* facts);
void releaseResources(ClassicArt* art);
struct PackSink;
// Reads and checks the whole pack and hands it to the sink as one piece, keeping a copy of its facts
// in facts (for the remastered pack's checks); closes the stream. failure says why the pack was
// refused (its part is none when the sink refused it).
bool loadResources(FILE* stream, PackSink* sink, PackFacts* facts, ReadFailure* failure);
// Reads one picture record into a colour texture (returned) and a gray one (through gray),
// and centres it on the screen in rect; none on any failure.
SDL_Texture* readImage(FILE* stream, SDL_Rect* rect, SDL_Texture** gray);
