// The remastered artwork pack "cartoon.dat.gz".
#pragma once
#include <SDL.h>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <zlib.h>

#include "assets/art.h"
#include "assets/reader.h"

// Pixels in the buffer of each kind of image: room for the largest that a pack may give.
inline constexpr size_t SpriteBufferPixels = CartoonSpriteScale * MostSpriteSize * CartoonSpriteScale * MostSpriteSize;
inline constexpr size_t PictureBufferPixels = CartoonPictureScale * ScreenWidth * CartoonPictureScale * ScreenHeight;
inline constexpr size_t BackdropPixels = BackdropScale * ScreenWidth * BackdropScale * ScreenHeight;
inline constexpr size_t GlyphPixels = CartoonGlyphWidth * CartoonGlyphHeight;

// A buffer whose image has become a texture, kept for the reading to fill again: memory the
// process has touched once costs far less to write than new memory.
struct SpareBuffer {
    uint32_t* pixels;
    size_t capacity; // in pixels
};
enum : int32_t {
    MostSpares = 8,
    FixedImages = 3 + GlyphSlots, // after the sprites, with sizes the resource pack fixes: title, hall, backdrop, glyphs
};

// The pack read and checked, before any texture exists: its images as plain pixels. Each image has a
// heap buffer of its own; a buffer that the record already holds is reused, so decoding pack after pack
// into one record (as the fuzz targets do) takes no new memory. The fields after the images let
// textures be made on another thread close behind the reading (buildCartoon): a record that only
// decodes leaves them zero.
struct CartoonArt {
    ReadFailure failure; // why decodeCartoon refused the pack, once it has returned
    int32_t spriteCount;
    uint16_t spriteIds[MostSprites]; // in pack order
    uint32_t* sprites[MostSprites]; // 8 size x 8 size, in buffers of SpriteBufferPixels
    uint32_t* pictures[3];          // title and hall at four times their classic size (buffers of
                                    // PictureBufferPixels), backdrop 1024 x 768
    uint32_t* glyphs[GlyphSlots];   // 48 x 96
    // So that textures can be made on another thread close behind the reading: the images read and
    // checked so far in pack order (sprites, title, hall, backdrop, glyphs), whether decodeCartoon
    // has returned, and a semaphore it posts, when given, at each change of either.
    std::atomic<int32_t> imagesRead;
    std::atomic<bool> readingOver;
    SDL_sem* progress;
    SpareBuffer spares[MostSpares]; // handed back by spareImage, taken by the reading
    int32_t spareCount;
    std::mutex spareLock;
    // While textures are being made behind it (buildCartoon sets taking), the reading waits for a
    // spare rather than take new memory once it is a few images ahead: the texture maker is then
    // the slower one, and new memory would only slow both down.
    std::atomic<bool> taking;
    std::atomic<int32_t> imagesTaken;
    SDL_sem* spared; // posted by spareImage and when taking ends; none: never wait
    // Memory the texture maker offers for each fixed image, to be read straight into (a locked
    // texture on the software renderer); the reading takes an offer or the maker withdraws it.
    // While offering is set, the reading waits for the offer of each fixed image it reaches.
    std::atomic<uint32_t*> offers[FixedImages];
    std::atomic<bool> offering;
    bool offerTaken[FixedImages]; // the image went into the offered memory; valid once it counts as read
};

// Reads the whole content with every check, against the resource pack already in a, and closes the
// stream; true only when all was valid, nothing followed and the close reported no error. Sets the
// glyphs' widths and offsets; makes no texture and needs no renderer. Start with a zeroed record; the
// buffers stay in it until releaseCartoon, also on failure.
bool decodeCartoon(gzFile stream, CartoonArt* art);
// The sprites a remastered pack must give: as many as the resource pack already in a gave.
int32_t spritesGiven();
// The texture maker is done with the slot's image: its buffer goes back to the reading (freed when
// enough wait already) and the slot is emptied. capacity is the buffer's, in pixels. Also for an
// image read into offered memory, whose slot is empty.
void spareImage(CartoonArt* art, uint32_t** slot, size_t capacity);
// The texture maker offers memory for fixed image n, to read it straight into.
void offerImage(CartoonArt* art, int32_t n, uint32_t* pixels);
// The texture maker takes no more images: it withdraws its offers, and a reading waiting for a
// spare stops waiting.
void stopTaking(CartoonArt* art);
// Waits until decodeCartoon has returned (at once when nothing reads on another thread).
void awaitReadingEnd(CartoonArt* art);
// Whether image n of the pack (counted as imagesRead counts) has been read, without waiting.
bool hasImage(const CartoonArt* art, int32_t n);
// Waits until image n of the pack (counted as imagesRead counts) has been read; false when the
// reading ended without it.
bool awaitImage(CartoonArt* art, int32_t n);
void releaseCartoon(CartoonArt* art);
// Replaces the classic art with the pack's images; closes the stream. Needs the resource pack loaded.
// failure, when given, says why the pack was refused (its part is none when only a texture failed).
bool loadCartoon(gzFile stream, ReadFailure* failure = nullptr);
// Reads one w x h image into a new colour texture and, when gray is given, a gray twin.
// Only when all were made are the slots' old textures destroyed and the new ones stored.
bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray);
