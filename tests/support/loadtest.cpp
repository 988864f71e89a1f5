#include "support/loadtest.h"

#include <dirent.h>

#include "assets/resources.h"

bool PackTest::loadClassic(const Bytes& bytes) {
    freshState();
    FILE* stream = openBytes(bytes);
    EXPECT_NE(stream, nullptr);
    return stream && loadResources(stream);
}

int openFileCount() {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return -1;
    int count = 0;
    while (readdir(folder)) count++;
    closedir(folder);
    return count;
}
