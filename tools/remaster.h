// The sprites and pictures of both packs: the classic ones from pixel art, the remastered ones
// from the SVG sources under art/remaster/.
#pragma once
#include <string>
#include <vector>

#include "image.h"
#include "source.h"

// The classic sprite as the game sees it before smoothing: palette colours, index 0 transparent.
Image classicSprite(const PixelArt& art, const Rgb* palette);
// The remastered sprites in the order of `sprites`, each 8 x its size: the element "sprite-ID"
// of some file in art/remaster/sprites/. False (after naming what is missing) unless every
// sprite has exactly one drawing.
bool remasterSprites(const std::string& artFolder, const std::vector<PixelArt>& sprites, std::vector<Image>* out);
// The remastered title, hall-of-fame picture and backdrop from art/remaster/, at the sizes the
// remastered pack requires; an empty image when a source is missing or broken.
Image remasterTitle(const std::string& artFolder);
Image remasterHall(const std::string& artFolder);
Image remasterBackdrop(const std::string& artFolder);
