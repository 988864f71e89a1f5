// Textures made from the decoded packs. Everything the packs' checks need happens before, in the
// readers; this is the only part of loading that needs a renderer.
#pragma once
#include <SDL.h>
#include <cstdint>

#include "assets/cartoon.h"
#include "assets/resources.h"

// An ABGR8888 texture of the given access, blending, scaled linearly, with undefined content; none
// on failure.
SDL_Texture* blankTexture(SDL_Renderer* renderer, int w, int h, SDL_TextureAccess access);
// A static one holding the pixels.
SDL_Texture* staticTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h);
// Destroys the slot's texture, if any, and puts texture (or none) in its place.
void replaceTexture(SDL_Texture** slot, SDL_Texture* texture);
// Turns each pixel gray in place (grayPixel).
void turnGray(uint32_t* pixels, int w, int h);
// The smoothed colour texture into made[0] and, after turning the pixels gray in place, the smoothed
// gray one into made[1]; true when both exist (on false the caller destroys what is there).
bool smoothPair(uint32_t* pixels, int w, int h, SDL_Texture* made[2]);
// Every classic texture of the decoded pack: sprites and pictures with gray twins, the glyphs; sized
// by the pack's own facts (storeFacts puts those into the state record). False at the first that
// fails. The images are turned gray in place.
bool buildResources(ClassicArt* art);
// Textures of one w x h image: colour and, when gray is given, a gray twin (the pixels turn gray in
// place). Only when all were made are the slots' old textures destroyed and the new ones stored.
bool storeArt(uint32_t* pixels, int w, int h, SDL_Texture** colour, SDL_Texture** gray);
// The colour texture of one remastered image, sized as the state record says for its place, in place
// of the old one and of its gray twin (made later, by makeGrayTwins); a glyph also takes the
// remastered font's measures. False when the texture cannot be made.
bool storeCartoonImage(const CartoonImage* image);
// The gray twins that storeCartoonImage left to make, made from the colour textures; once only, and a
// twin that cannot be made stays absent (the colour art shows instead). Call outside a frame.
void makeGrayTwins();
