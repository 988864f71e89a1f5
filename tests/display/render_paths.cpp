// The game's frames through SDL's OpenGL renderer and through its software renderer, in a real
// (virtual) X server: the two agree apart from the small rounding differences between them, and
// each blends and samples the way the game means to, full size and letterboxed.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "assets/textures.h"
#include "core/state.h"
#include "frontend/draw.h"
#include "frontend/sprite.h"
#include "game/step.h"
#include "platform/gl_probe.h"
#include "shell/packs.h"
#include "shell/renderer.h"
#include "support/loadtest.h"
#include "support/readback.h"
#include "support/screen.h"
#include "support/tempdir.h"
#include "text/catalog.h"

namespace {

struct Frame {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba; // R G B A per output pixel, row by row
    Rgb at(int x, int y) const {
        const uint8_t* p = &rgba[4 * (static_cast<size_t>(y) * w + x)];
        return {p[0], p[1], p[2]};
    }
};

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); i++) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == name) return i;
    }
    return -1;
}

// A window of w x h pixels with the named renderer at the game's logical size, in a zero state.
bool openPath(const char* driver, int w, int h) {
    resetState();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    a.window = SDL_CreateWindow("render paths", 0, 0, w, h, 0);
    int index = driverIndex(driver);
    a.renderer = a.window && index >= 0 ? SDL_CreateRenderer(a.window, index, 0) : nullptr;
    if (a.renderer) SDL_RenderSetLogicalSize(a.renderer, 512, 384);
    return a.renderer != nullptr;
}

void closePath() {
    if (a.renderer) SDL_DestroyRenderer(a.renderer);
    if (a.window) SDL_DestroyWindow(a.window);
    SDL_Quit();
    resetState();
}

// The whole output, bars included: with a logical size SDL reads only the letterboxed area.
Frame readOutput() {
    Frame frame;
    SDL_RenderSetLogicalSize(a.renderer, 0, 0);
    SDL_RenderSetViewport(a.renderer, nullptr);
    SDL_RenderSetScale(a.renderer, 1, 1);
    SDL_GetRendererOutputSize(a.renderer, &frame.w, &frame.h);
    frame.rgba.resize(static_cast<size_t>(frame.w) * frame.h * 4);
    SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, frame.rgba.data(), 4 * frame.w);
    return frame;
}

std::string built(const char* name) {
    return std::string(std::getenv("MAGPIE_BUILD_DIR")) + "/" + name;
}

// Draws the current scene over a white frame, as if over the leftovers of an earlier one.
void drawOverWhite() {
    SDL_SetRenderDrawColor(a.renderer, 255, 255, 255, 255);
    SDL_RenderClear(a.renderer);
    if (a.settings.grayscale) makeGrayTwins();
    drawScene();
}

bool loadBuiltPacks() {
    FILE* classic = std::fopen(built("void-magpie.dat").c_str(), "rb");
    gzFile cartoon = gzopen(built("cartoon.dat.gz").c_str(), "rb");
    bool ok = classic && loadClassicPack(classic) && cartoon && loadCartoonPack(cartoon);
    return ok;
}

// The screens under a fixed clock: the title a second in, also in grayscale (whose art each path
// makes by reading its colour textures back), and a game a few seconds into wave 1.
enum Screen { Title, GrayTitle, Play };
const char* const screenNames[] = {"title", "gray title", "play"};

void setScreen(Screen screen) {
    a.activeLanguage = LanguageEnglish;
    a.rebinding = -1;
    a.settings.grayscale = screen == GrayTitle;
    if (screen != Play) {
        scene(&a.game, SceneTitle);
        a.game.timer = 60;
        return;
    }
    begin(&a.game, true, 77);
    for (int i = 0; i < 240; i++) step(&a.game, 0);
}

// One frame of the game with the packs of this build, drawn through one driver at one size.
Frame gameFrame(const char* driver, int w, int h, Screen screen) {
    Frame frame;
    if (openPath(driver, w, h) && loadBuiltPacks()) {
        setScreen(screen);
        drawOverWhite();
        frame = readOutput();
    }
    closePath();
    return frame;
}

struct Difference {
    double share;   // of pixels that differ at all
    int largest;    // channel difference
    double over4;   // share of pixels that differ by more than 4
    double far;     // share of pixels that differ by more than 16
};

Difference compare(const Frame& p, const Frame& q) {
    size_t differing = 0, over4 = 0, far = 0;
    int largest = 0;
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        int most = 0;
        for (size_t c = i; c < i + 3; c++) most = std::max(most, std::abs(p.rgba[c] - q.rgba[c]));
        largest = std::max(largest, most);
        differing += most > 0;
        over4 += most > 4;
        far += most > 16;
    }
    double pixels = static_cast<double>(p.rgba.size() / 4);
    return {differing / pixels, largest, over4 / pixels, far / pixels};
}

// The mean of each n x n block of the picture below the top bar. Letterboxed at 2.5 times, five
// output pixels cover exactly two texels, so blocks of five hold the same texels in both paths;
// the paths' filters place a star's or a dithered pixel's edge differently inside a block, never
// outside it.
Frame blockMeans(const Frame& frame, int top, int n) {
    Frame out;
    out.w = frame.w / n;
    out.h = (frame.h - 2 * top) / n;
    out.rgba.assign(static_cast<size_t>(out.w) * out.h * 4, 255);
    for (int by = 0; by < out.h; by++)
        for (int bx = 0; bx < out.w; bx++)
            for (int c = 0; c < 3; c++) {
                int sum = 0;
                for (int y = 0; y < n; y++)
                    for (int x = 0; x < n; x++)
                        sum += frame.rgba[4 * (static_cast<size_t>(top + by * n + y) * frame.w + bx * n + x) + c];
                out.rgba[4 * (static_cast<size_t>(by) * out.w + bx) + c] = static_cast<uint8_t>(sum / (n * n));
            }
    return out;
}

struct Size {
    int w, h;
};
// Twice the logical size, where the backdrop lands texel for pixel, and a letterboxed 2.5 times.
const Size sizes[] = {{1024, 768}, {1280, 1024}};

class RenderPaths : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        unsetenv("SDL_VIDEODRIVER");
        if (!openPath("opengl", 64, 48)) GTEST_SKIP() << "no OpenGL renderer here: " << SDL_GetError();
        closePath();
    }
};

bool barsBlack(const Frame& frame, int top) {
    for (int y = 0; y < frame.h; y++)
        for (int x = 0; x < frame.w; x++)
            if ((y < top || y >= frame.h - top) && frame.at(x, y) != Rgb{0, 0, 0}) return false;
    return true;
}

TEST_F(RenderPaths, OpenGlAndSoftwareFramesAgree) {
    for (Size size : sizes)
        for (Screen screen : {Title, GrayTitle, Play}) {
            SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << " " << screenNames[screen]);
            Frame gl = gameFrame("opengl", size.w, size.h, screen);
            Frame software = gameFrame("software", size.w, size.h, screen);
            ASSERT_EQ(gl.rgba.size(), static_cast<size_t>(size.w) * size.h * 4);
            ASSERT_EQ(software.rgba.size(), gl.rgba.size());
            int top = (size.h - 960) / 2;
            // Full size, the two paths differ only by rounding in their filtering and blending, a
            // few levels here and there. Letterboxed at 2.5 times, the filters also place edges of
            // stars, letters and the backdrop's fine dither on neighbouring pixels, so there the
            // paths are compared block by block. A changed blend or sampling mode differs far more.
            Difference d = size.w == 1024 ? compare(gl, software)
                                          : compare(blockMeans(gl, top, 5), blockMeans(software, top, 5));
            std::printf("%d x %d %s: %.1f %% of %s differ, by at most %d; %.2f %% by more than 4, %.2f %% by more than 16\n",
                        size.w, size.h, screenNames[screen], 100 * d.share,
                        size.w == 1024 ? "pixels" : "blocks", d.largest, 100 * d.over4, 100 * d.far);
            if (size.w == 1024) {
                EXPECT_LT(d.share, 0.15);
                EXPECT_LE(d.largest, 8);
            } else {
                EXPECT_LT(d.over4, 0.15);
                EXPECT_LT(d.far, 0.02);
            }
            EXPECT_TRUE(barsBlack(gl, top));
            EXPECT_TRUE(barsBlack(software, top));
        }
}

// A static ABGR texture made as the pack loader makes its art: blended, linear sampling.
SDL_Texture* artTexture(int w, int h, uint32_t (*pixel)(int x, int y)) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixels[static_cast<size_t>(y) * w + x] = pixel(x, y);
    SDL_Texture* texture = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * w);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const Rgb red = {200, 40, 40}, blue = {40, 40, 200};
uint32_t checker(int x, int y) { return (x + y) & 1 ? 0xff2828c8u : 0xffc82828u; }
uint32_t deepBlue(int, int) { return 0xffff0000u; }
uint32_t halfWhite(int, int) { return 0x80ffffffu; }

// The title with no font and no pictures over a backdrop of one-texel checks: only the stars and
// the highlight bar cover the backdrop.
Frame checkedFrame(const char* driver, Size size) {
    Frame frame;
    if (openPath(driver, size.w, size.h)) {
        a.backdrop[0] = artTexture(1024, 768, checker);
        setScreen(Title);
        drawOverWhite();
        frame = readOutput();
    }
    closePath();
    return frame;
}

TEST_F(RenderPaths, BackdropCopiedTexelForPixelAtTwiceAndSmoothedLetterboxed) {
    for (const char* driver : {"opengl", "software"}) {
        SCOPED_TRACE(driver);
        Frame full = checkedFrame(driver, sizes[0]);
        ASSERT_FALSE(full.rgba.empty());
        size_t exact = 0;
        for (int y = 0; y < full.h; y++)
            for (int x = 0; x < full.w; x++) exact += full.at(x, y) == ((x + y) & 1 ? red : blue);
        EXPECT_GT(exact, full.rgba.size() / 4 * 98 / 100);

        Frame boxed = checkedFrame(driver, sizes[1]);
        ASSERT_FALSE(boxed.rgba.empty());
        EXPECT_TRUE(barsBlack(boxed, 32));
        size_t mixed = 0;
        for (int y = 32; y < 992; y++)
            for (int x = 0; x < boxed.w; x++) mixed += boxed.at(x, y) != red && boxed.at(x, y) != blue;
        EXPECT_GT(mixed, static_cast<size_t>(boxed.w) * 960 / 2);
    }
}

TEST_F(RenderPaths, TranslucentSpriteBlendsOverTheBackdrop) {
    for (const char* driver : {"opengl", "software"})
        for (Size size : sizes) {
            SCOPED_TRACE(testing::Message() << driver << " " << size.w << " x " << size.h);
            ASSERT_TRUE(openPath(driver, size.w, size.h));
            a.backdrop[0] = artTexture(1024, 768, deepBlue);
            a.art[1000] = {{artTexture(64, 64, halfWhite), nullptr}, 16};
            setScreen(Title);
            drawOverWhite();
            drawSprite(1000, 256, 100);
            Frame frame = readOutput();
            closePath();
            Rgb centre = frame.at(frame.w / 2, (frame.h - (size.h == 768 ? 768 : 960)) / 2 + 100 * frame.w / 512);
            EXPECT_NEAR(centre.r, 128, 3);
            EXPECT_NEAR(centre.g, 128, 3);
            EXPECT_EQ(centre.b, 255);
        }
}

// A few textures of every kind, read back, with the font measures the packs set.
struct Loaded {
    std::vector<std::vector<uint32_t>> textures;
    int fontHeight = 0, glyphWidth = 0;
    bool operator==(const Loaded& other) const {
        return textures == other.textures && fontHeight == other.fontHeight && glyphWidth == other.glyphWidth;
    }
};

Loaded loaded() {
    Loaded out;
    for (SDL_Texture* texture : {a.art[EnemySprites].textures[0], a.art[LaserSprite].textures[0], a.pictures[0][0],
                                 a.pictures[0][1], a.backdrop[0], a.glyphs['A' - 32].texture})
        out.textures.push_back(texture ? readTexture(texture) : std::vector<uint32_t>());
    out.fontHeight = a.fontHeight;
    out.glyphWidth = a.glyphs['A' - 32].width;
    return out;
}

// Start-up's own way: the packs read on their thread from a folder whose assets/ holds this
// build's packs, each piece made a texture on this thread as it comes.
Loaded threadedStartUp(const std::string& folder, const char* driver, bool classicArt) {
    Loaded out;
    namespace fs = std::filesystem;
    std::error_code failed;
    fs::create_directories(folder + "assets", failed);
    for (const char* pack : {"void-magpie.dat", "cartoon.dat.gz"})
        if (!failed) fs::copy_file(built(pack), folder + "assets/" + pack, fs::copy_options::overwrite_existing, failed);
    fs::path before = fs::current_path();
    if (!failed && chdir(folder.c_str()) == 0 && openPath(driver, 64, 48)) {
        startReadingPacks(classicArt);
        if (loadPacks()) out = loaded();
    }
    closePath();
    if (chdir(before.c_str()) != 0) out = {};
    return out;
}

// The same packs read on this thread, each texture made as its image is read, as a start-up without
// a reading thread does.
Loaded readInTurn(const char* driver, bool classicArt) {
    Loaded out;
    if (openPath(driver, 64, 48)) {
        FILE* classic = std::fopen(built("void-magpie.dat").c_str(), "rb");
        bool ok = classic && loadClassicPack(classic);
        if (ok && !classicArt) {
            gzFile cartoon = gzopen(built("cartoon.dat.gz").c_str(), "rb");
            ok = cartoon && loadCartoonPack(cartoon);
        }
        if (ok) out = loaded();
    }
    closePath();
    return out;
}

// OpenGL makes static textures where the software renderer's are plain memory: the threaded
// start-up gives the same art through both.
TEST_F(RenderPaths, ThreadedStartUpGivesTheArtOfReadingInTurn) {
    for (const char* driver : {"opengl", "software"})
        for (bool classicArt : {false, true}) {
            SCOPED_TRACE(testing::Message() << driver << (classicArt ? ", classic art" : ", remastered art"));
            Loaded threaded = threadedStartUp(dir, driver, classicArt);
            ASSERT_EQ(threaded.textures.size(), 6u);
            for (size_t i = 0; i < threaded.textures.size(); i++)
                EXPECT_EQ(threaded.textures[i].empty(), classicArt && i == 4) << "texture " << i; // classic art has no backdrop
            EXPECT_TRUE(threaded == readInTurn(driver, classicArt));
        }
}

std::string gameRendererName() {
    startGlProbe(false);
    std::string name = "none";
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("render paths", 0, 0, 64, 48, 0);
        SDL_Renderer* renderer = window ? createRenderer(window, false) : nullptr;
        SDL_RendererInfo info;
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) name = info.name;
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    SDL_Quit();
    SDL_ResetHints();
    return name;
}

// Mesa's OpenGL here is llvmpipe, so the game draws with SDL's software renderer, unless the
// player asks for OpenGL by name.
TEST_F(RenderPaths, SoftwareRendererWhereOpenGlIsSoftwareUnlessThePlayerChoosesOpenGl) {
    EXPECT_EQ(gameRendererName(), "software");
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    EXPECT_EQ(gameRendererName(), "opengl");
    unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
