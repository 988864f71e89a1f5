// Runs a fuzz target's entry on every file named on the command line (or in a folder named there),
// for compilers without libFuzzer. Exits non-zero only when a file cannot be read; a fault in the
// loader shows as a crash or a sanitizer report.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/harness.h"

static bool replayFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::vector<uint8_t> bytes;
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    std::printf("replayed %s (%zu bytes)\n", path.c_str(), bytes.size());
    return true;
}

static bool replay(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) return replayFile(path);
    DIR* folder = opendir(path.c_str());
    if (!folder) return false;
    bool ok = true;
    int files = 0;
    while (dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        ok = replay(path + "/" + entry->d_name) && ok;
        files++;
    }
    closedir(folder);
    return ok && files > 0;
}

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    bool ok = argc > 1;
    for (int i = 1; i < argc; i++) ok = replay(argv[i]) && ok;
    return ok ? 0 : 1;
}
