// Start-up reads the packs on a thread of its own while the textures are made behind it; the
// result must be what reading them in turn gives, and a pack that fails late must leave cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shell/packs.h"
#include "support/fixture.h"
#include "support/packwriter.h"
#include "support/readback.h"
#include "support/tempdir.h"

namespace {

std::vector<uint32_t> flat(int pixels, int n) { return std::vector<uint32_t>(pixels, cartoonColour(n)); }

} // namespace

// Runs in a folder of its own whose assets/ holds the packs (the build folder has none beside
// the test programs).
class StartPacks : public RendererTest {
protected:
    std::string folder;
    std::string before;

    void SetUp() override {
        RendererTest::SetUp();
        folder = newTempFolder();
        ASSERT_FALSE(folder.empty());
        char* here = getcwd(nullptr, 0);
        before = here;
        std::free(here);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        ASSERT_EQ(mkdir("assets", 0700), 0);
        ASSERT_TRUE(writePackBytes("assets/void-magpie.dat", classicPack().bytes));
    }
    void TearDown() override {
        EXPECT_EQ(chdir(before.c_str()), 0);
        removeTempFolder(folder);
        RendererTest::TearDown();
    }
};

TEST_F(StartPacks, TexturesFollowTheReadingAndMatchThePack) {
    ASSERT_TRUE(writePackBytes("assets/cartoon.dat.gz", gzipBytes(cartoonPack().bytes)));
    // Several rounds, since which side waits for the other differs from run to run.
    for (int round = 0; round < 4; round++) {
        SCOPED_TRACE(round);
        freshState();
        startReadingPacks(false);
        ASSERT_TRUE(loadPacks());
        EXPECT_EQ(readTexture(a.art[1000].textures[0]), flat(32 * 32, 0));
        EXPECT_EQ(readTexture(a.art[2000].textures[0]), flat(64 * 64, 1));
        EXPECT_EQ(readTexture(a.pictures[0][0]), flat(20 * 12, 2));
        EXPECT_EQ(readTexture(a.pictures[0][1]), flat(12 * 8, 3));
        EXPECT_EQ(readTexture(a.backdrop[0]), flat(1024 * 768, 4));
        EXPECT_EQ(readTexture(a.glyphs[1].texture), flat(48 * 96, 5 + 1));
        EXPECT_EQ(readTexture(a.glyphs[160].texture), flat(48 * 96, 5 + 160));
        EXPECT_EQ(a.backdrop[1], nullptr); // gray twins wait for a gray frame
        EXPECT_EQ(a.art[1000].size, 4);
        EXPECT_EQ(a.glyphs[1].width, 6);
    }
}

TEST_F(StartPacks, APackThatFailsLateIsReportedOnce) {
    Bytes content = cartoonPack().bytes;
    Bytes cartoon = gzipBytes(content);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"trailer missing: every image reads first", Bytes(cartoon.begin(), cartoon.end() - 8),
         "damaged at the end (gzip trailer cut or damaged)"},
        {"cut inside the glyphs", gzipBytes(Bytes(content.begin(), content.end() - 5000)), "damaged at the glyphs (ends early)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writePackBytes("assets/cartoon.dat.gz", c.bytes));
        freshState();
        startReadingPacks(false);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadPacks());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Cannot read the Void Magpie remastered artwork. assets/cartoon.dat.gz: ") + c.reason + ".\n");
    }
}
