// The byte reader behaves the same over every source: words are little-endian, nothing is read past
// the end, and the first failure is the one kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "io/reader.h"
#include "support/packwriter.h"

namespace {

// The values index names below, so both lists must keep the same order.
enum Source { Memory, File, Gzip };

// A reader over the bytes from the source.
struct Opened {
    Reader reader;
    Bytes bytes; // the memory source's
};

// Stores the bytes in opened before making the reader, so the memory source is made over a copy
// that lives as long as opened. The other two sources are made from the same bytes, which lets one
// test body serve all three.
void openSource(Opened* opened, Source source, const Bytes& bytes) {
    opened->bytes = bytes;
    switch (source) {
    case Memory: opened->reader = memoryReader(opened->bytes.data(), opened->bytes.size()); break;
    case File: opened->reader = fileReader(openBytes(bytes)); break;
    case Gzip: opened->reader = gzipReader(openGzipBytes(gzipBytes(bytes))); break;
    }
}

const char* names[] = {"memory", "file", "gzip"};

} // namespace

TEST(Reader, EverySourceReadsTheSameAndStopsAtTheFirstFailure) {
    // After the single byte, 34 12 reads as 0x1234 and 78 56 34 12 as 0x12345678. That takes seven
    // of the nine bytes and leaves a and b for the read that asks for three.
    const Bytes bytes = {0x7f, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 'a', 'b'};
    for (Source source : {Memory, File, Gzip}) {
        SCOPED_TRACE(names[source]);
        Opened opened;
        openSource(&opened, source, bytes);
        Reader* reader = &opened.reader;
        reader->part = "header";
        EXPECT_EQ(read8(reader), 0x7f);
        EXPECT_EQ(read16(reader), 0x1234);
        EXPECT_EQ(read32(reader), 0x12345678u);
        EXPECT_TRUE(readCheck(reader, true, "unused"));
        reader->part = "name";
        char name[4] = {'x', 'x', 'x', 'x'};
        EXPECT_FALSE(readBytes(reader, name, 3)); // two bytes left
        EXPECT_EQ(std::string(name, 4), std::string("\0\0\0x", 4)); // zeroed, and nothing beyond
        EXPECT_EQ(read16(reader), 0); // zeros past the end
        // The part is renamed after the failure on purpose: if a later failure replaced the first,
        // the last two checks would see this name or its check text.
        reader->part = "later";
        EXPECT_FALSE(readCheck(reader, false, "a later check"));
        EXPECT_FALSE(readEnd(reader));
        EXPECT_FALSE(readClose(reader));
        EXPECT_STREQ(reader->failure.part, "name");
        EXPECT_STREQ(reader->failure.check, "ends early");
    }
}

TEST(Reader, TheEndIsExactAndChecksNameTheirPart) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* part; // the failure, none when all passes
        const char* check;
    };
    // In the third row both bytes are read and the end is right, yet the failed check still
    // decides the result. In the last row read16 gives zero, so the comparison fails too, but the
    // early end was recorded first.
    const Case cases[] = {
        {"exact", {'O', 'K'}, nullptr, nullptr},
        {"one byte more", {'O', 'K', 0}, "end", "bytes after the end"},
        {"a failed check", {'N', 'O'}, "magic", "wrong"},
        {"nothing", {}, "magic", "ends early"},
    };
    for (Source source : {Memory, File, Gzip})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(names[source]) + ", " + c.name);
            Opened opened;
            openSource(&opened, source, c.bytes);
            Reader* reader = &opened.reader;
            reader->part = "magic";
            readCheck(reader, read16(reader) == ('O' | 'K' << 8), "wrong");
            reader->part = "end";
            readEnd(reader);
            EXPECT_EQ(readClose(reader), c.part == nullptr);
            // EXPECT_STREQ takes two null pointers as equal, so the exact row also proves that no
            // failure was recorded.
            EXPECT_STREQ(reader->failure.part, c.part);
            EXPECT_STREQ(reader->failure.check, c.check);
        }
}

TEST(Reader, DamagedCompressedDataIsToldFromAnEarlyEnd) {
    Bytes file = gzipBytes(Bytes(1000, 'x'));
    // Flipping bits leaves the file as long as it was, so the failure must come from the content
    // and not from missing bytes.
    file[12] ^= 0xff; // inside the deflate data
    Reader reader = gzipReader(openGzipBytes(file));
    reader.part = "body";
    uint8_t body[1000];
    EXPECT_FALSE(readBytes(&reader, body, sizeof body));
    EXPECT_FALSE(readClose(&reader));
    EXPECT_STREQ(reader.failure.check, "compressed data damaged");
}

TEST(Reader, FailuresReadAsOneLine) {
    struct Case {
        ReadFailure failure;
        const char* text;
    };
    // ReadNoMemory changes the whole sentence, because the input is not what failed; the ordinary
    // check is quoted in brackets after its part.
    const Case cases[] = {
        {{"sprites", "size not 4, 8 or 16"}, "damaged at the sprites (size not 4, 8 or 16)"},
        {{"backdrop", ReadNoMemory}, "out of memory while reading the backdrop"},
    };
    for (const Case& c : cases) {
        char text[100];
        describeReadFailure(c.failure, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}
