// Flashes a player sees, measured on the frames of a recorded run drawn with the build's own packs:
// no more than three a second over a quarter of the screen in any mode (the photosensitivity limit
// of the accessibility guidelines), and with FEWER FLASHES no flash of the whole screen at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "assets/textures.h"
#include "frontend/draw.h"
#include "game/scene.h"
#include "replay/autopilot.h"
#include "shell/packs.h"
#include "support/fixture.h"
#include "support/screen.h"
#include "text/catalog.h"

namespace {

Recording run; // too large for the stack
Game scratch;

// Relative luminance, 0..1, of each pixel of the frame drawn so far (sRGB made linear).
void luminance(std::vector<double>* out) {
    static double linear[256];
    if (linear[255] == 0)
        for (int v = 0; v < 256; v++) {
            double s = v / 255.0;
            linear[v] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
    static std::vector<uint8_t> bytes(ScreenWidth * ScreenHeight * 4);
    SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, bytes.data(), ScreenWidth * 4);
    out->resize(ScreenWidth * ScreenHeight);
    for (size_t i = 0; i < out->size(); i++) {
        const uint8_t* p = &bytes[4 * i];
        (*out)[i] = 0.2126 * linear[p[0]] + 0.7152 * linear[p[1]] + 0.0722 * linear[p[2]];
    }
}

// Shares of the screen whose luminance changed from one frame to the next.
struct Edge {
    double risen, fallen; // by the guidelines' general flash: a tenth of the whole range or more, up or
                          // down, while the darker of the two stays under 0.8
    double brightened;    // by anything a player sees as a flash: a fiftieth of the range or more
};

Edge compare(const std::vector<double>& before, const std::vector<double>& after) {
    size_t risen = 0, fallen = 0, brightened = 0;
    for (size_t i = 0; i < before.size(); i++) {
        double change = after[i] - before[i];
        brightened += change >= 0.02;
        if (std::min(before[i], after[i]) >= 0.8) continue;
        risen += change >= 0.1;
        fallen += change <= -0.1;
    }
    double all = double(before.size());
    return {double(risen) / all, double(fallen) / all, double(brightened) / all};
}

struct Measure {
    int mostFlashesASecond; // of the edges over a quarter of the screen, the most of one direction in 60 frames
    double mostRisen;       // the largest share of the screen that rose by a general flash at once
    double mostBrightened;  // the largest share of the screen that brightened at all at once
    int frames;
    int shipsLost;
};

struct Mode {
    const char* name;
    bool classic, grayscale, fewerFlashes;
};

// The mode's name names its test.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

// Each mode is a test of its own, so that the four, each thousands of frames long, share the cores.
class Flashes : public RendererTest, public ::testing::WithParamInterface<Mode> {
protected:
    bool loadArt(bool classic) {
        a.dataFolder = std::getenv("MAGPIE_BUILD_DIR");
        startReadingPacks(classic);
        return loadPacks();
    }

    // Plays the run on the play screens, one frame per step as at full speed, and measures every
    // change from one frame to the next.
    Measure measure() {
        Measure m = {0, 0.0, 0.0, 0, 0};
        std::vector<double> before, now;
        std::vector<int> rises, falls; // frame numbers of the edges over a quarter of the screen
        beginRecorded(&a.game, &run);
        for (int32_t i = 0; i < run.steps; i++) {
            int32_t lives = a.game.lives;
            replayStep(&a.game, run.words[i]);
            a.game.sounds = 0;
            m.shipsLost += a.game.lives < lives;
            drawScene();
            luminance(&now);
            if (!before.empty()) {
                Edge e = compare(before, now);
                m.mostRisen = std::max(m.mostRisen, e.risen);
                m.mostBrightened = std::max(m.mostBrightened, e.brightened);
                if (e.risen >= 0.25) rises.push_back(i);
                if (e.fallen >= 0.25) falls.push_back(i);
            }
            before.swap(now);
            m.frames++;
        }
        for (const std::vector<int>* edges : {&rises, &falls})
            for (size_t k = 0; k < edges->size(); k++) {
                int inSecond = 0;
                for (size_t j = k; j < edges->size() && (*edges)[j] < (*edges)[k] + 60; j++) inSecond++;
                m.mostFlashesASecond = std::max(m.mostFlashesASecond, inSecond);
            }
        return m;
    }
};

} // namespace

// A restless player loses its ships quickly, amid shots and explosions: every kind of flash the
// play screens have, in a few thousand frames.
TEST_P(Flashes, AtMostThreeASecondOverAQuarterOfTheScreen) {
    const Mode& c = GetParam();
    Player player;
    player.rng.seed(3);
    recordAutopilotGame(&player, &scratch, &run, 3, 0, 6000);
    ASSERT_GT(run.steps, 0);
    ASSERT_TRUE(loadArt(c.classic));
    a.activeLanguage = LanguageEnglish;
    a.settings.grayscale = c.grayscale;
    if (c.grayscale) makeGrayTwins();
    a.options.fewerFlashes = c.fewerFlashes;
    Measure m = measure();
    std::printf("%s: %d frames, %d ships lost, at most %d flashes a second; at once, at most %.1f %% of the screen "
                "flashed and %.1f %% brightened\n",
                c.name, m.frames, m.shipsLost, m.mostFlashesASecond, 100 * m.mostRisen, 100 * m.mostBrightened);
    EXPECT_GE(m.shipsLost, 3);
    EXPECT_LE(m.mostFlashesASecond, 3);
    EXPECT_LT(m.mostRisen, 0.25);
    // The lost ship's flash lights the whole screen, if within the limit; FEWER FLASHES leaves it out.
    EXPECT_EQ(m.mostBrightened >= 0.25, !c.fewerFlashes);
}

INSTANTIATE_TEST_SUITE_P(Modes, Flashes,
                         ::testing::Values(Mode{"remastered", false, false, false},
                                           Mode{"remastered_fewer_flashes", false, false, true},
                                           Mode{"classic_grayscale", true, true, false},
                                           Mode{"classic_fewer_flashes", true, false, true}));
