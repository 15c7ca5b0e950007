// A tiny outside program for the packaged-build test: it writes the file
// named by QUORVIL_TEST_MARKER (if set) with the path it runs from, and ends.
// The file appears whole (written aside, then renamed).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    const char* path = std::getenv("QUORVIL_TEST_MARKER");
    if (!path) return 1;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = '\0';
    const std::string part = std::string(path) + ".part";
    std::FILE* f = std::fopen(part.c_str(), "w");
    if (!f) return 1;
    std::fprintf(f, "%s\n", self);
    if (std::fclose(f) != 0) return 1;
    return std::rename(part.c_str(), path) == 0 ? 0 : 1;
}
