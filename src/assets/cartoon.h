// The remastered artwork pack "cartoon.dat.gz".
#pragma once
#include <SDL.h>
#include <cstdint>
#include <zlib.h>

#include "assets/art.h"
#include "assets/resources.h"
#include "io/reader.h"

// Where an image of the remastered pack goes, and its pixels: w x h as the state record gives for
// the place (a sprite at CartoonSpriteScale times its classic size, and so on).
enum CartoonKind : int32_t { CartoonSprite, CartoonPicture, CartoonGlyph };
struct CartoonImage {
    CartoonKind kind;
    int32_t index;     // sprite id, picture (0 title, 1 hall, 2 backdrop) or glyph slot
    uint32_t* pixels;  // a heap buffer
};

struct PackSink;

// The pack read and checked, before any texture exists: its images as plain pixels. Each image has a
// heap buffer of its own; a buffer that the record already holds is reused, so decoding pack after pack
// into one record (as the fuzz targets do) takes no new memory.
struct CartoonArt {
    ReadFailure failure;      // why decodeCartoon refused the pack, once it has returned
    const PackFacts* classic; // what the resource pack gave, which the pack is checked against
    PackSink* sink;           // when given, each image goes there once read and checked, and leaves the record
    bool sinkRefused;         // the sink took an image no more, and the reading stopped there
    int32_t spriteCount;
    uint16_t spriteIds[MostSprites]; // in pack order
    uint32_t* sprites[MostSprites]; // 8 size x 8 size, in buffers of SpriteBufferPixels
    uint32_t* pictures[3];          // title and hall at four times their classic size (buffers of
                                    // PictureBufferPixels), backdrop 1024 x 768
    uint32_t* glyphs[GlyphSlots];   // 48 x 96
};

// Reads the whole content with every check, against the resource pack's facts in art->classic, and
// closes the stream; true only when all was valid, nothing followed and the close reported no error.
// Writes nothing of the state record, makes no texture and needs no renderer, so it may run on any
// thread. Start with a zeroed record; the buffers stay in it until releaseCartoon, also on failure.
// With a sink, false also when the sink took an image no more.
bool decodeCartoon(gzFile stream, CartoonArt* art);
// The sprites a remastered pack must give: as many as the resource pack gave.
int32_t spritesGiven(const PackFacts* classic);
void releaseCartoon(CartoonArt* art);
// Reads the pack, checked against classic, the facts of the resource pack, and hands each image to the
// sink as soon as it is read; closes the stream. failure says why the pack was refused (its part is
// none when the sink refused an image).
bool loadCartoon(gzFile stream, const PackFacts* classic, PackSink* sink, ReadFailure* failure);
// Reads one w x h image into a new colour texture and, when gray is given, a gray twin.
// Only when all were made are the slots' old textures destroyed and the new ones stored.
bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray);
