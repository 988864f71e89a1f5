// Which renderer the game makes, and that SDL's framebuffer acceleration is off with software.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gl_probe.h"
#include "shell/renderer.h"

TEST(Renderer, SoftwareRasterisersKnownByTheirOpenGlNames) {
    struct Case {
        const char* name;
        bool software;
    };
    // The AMD row mentions LLVM as well, so that word alone must not mark a software rasteriser.
    // An empty or null name counts as not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(softwareGl(c.name), c.software) << (c.name ? c.name : "none");
}

// The dummy video driver has no accelerated renderer, so every mode ends on the software one.
TEST(Renderer, SoftwareAlwaysWithoutFramebufferAcceleration) {
    struct Case {
        bool smoke;
        // Value given to SDL_RENDER_DRIVER for the case; null leaves the environment as it is.
        const char* playerDriver;
    };
    const Case cases[] = {{true, nullptr}, {false, nullptr}, {false, "software"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "smoke " << c.smoke << ", driver " << (c.playerDriver ? c.playerDriver : "none"));
        // Set before the renderer is made, because SDL also takes its hints from environment
        // variables of the same name.
        if (c.playerDriver) setenv("SDL_RENDER_DRIVER", c.playerDriver, 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        SDL_Renderer* renderer = createRenderer(window, c.smoke);
        ASSERT_NE(renderer, nullptr);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        EXPECT_EQ(std::string(info.name), "software");
        // Read before SDL_ResetHints drops the value. SDL_GetHint returns null for a hint that has
        // no value, and the word unset then makes the comparison fail with a readable message.
        const char* acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        EXPECT_STREQ(acceleration ? acceleration : "unset", "0");
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        // Hints and environment belong to the whole process, so both are put back; otherwise one
        // case's driver could decide the next case's renderer.
        SDL_ResetHints();
        unsetenv("SDL_RENDER_DRIVER");
    }
}
