// Textures made from the decoded packs. Everything the packs' checks need happens before, in the
// readers; this is the only part of loading that needs a renderer.
#pragma once
#include <SDL.h>
#include <cstdint>

#include "assets/cartoon.h"
#include "assets/resources.h"

// A static ABGR8888 texture holding the pixels, blending, scaled linearly; none on failure.
SDL_Texture* staticTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h);
// The smoothed colour texture into made[0] and, after turning the pixels gray in place, the smoothed
// gray one into made[1]; true when both exist (on false the caller destroys what is there).
bool smoothPair(uint32_t* pixels, int w, int h, SDL_Texture* made[2]);
// Every classic texture of the decoded pack: sprites and pictures with gray twins, the glyphs.
// False at the first that fails. The images are turned gray in place.
bool buildResources(ClassicArt* art);
// Textures of one w x h image: colour and, when gray is given, a gray twin (the pixels turn gray in
// place). Only when all were made are the slots' old textures destroyed and the new ones stored.
bool storeArt(uint32_t* pixels, int w, int h, SDL_Texture** colour, SDL_Texture** gray);
// Every remastered texture of the decoded pack, each in place of the old one; false at the first that
// fails. Each image is released as soon as its textures exist.
bool buildCartoon(CartoonArt* art);
