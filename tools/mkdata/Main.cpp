// Writes the installed data set of the game into the folder given, deterministically.
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/DataWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Writer {
    const char* name;
    int order;
    DataWriterFunction write;
};

std::vector<Writer>& Writers()
{
    static std::vector<Writer> writers;
    return writers;
}

}  // namespace

DataWriterRegistration::DataWriterRegistration(const char* name, int order, DataWriterFunction write)
{
    Writers().push_back({name, order, write});
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: mkdata FOLDER\n");
        return 2;
    }
    if (!MakeDirectories(argv[1]) || chdir(argv[1]) != 0) {
        fprintf(stderr, "mkdata: cannot use folder %s\n", argv[1]);
        return 1;
    }
    std::stable_sort(Writers().begin(), Writers().end(),
                     [](const Writer& a, const Writer& b) { return a.order < b.order; });
    for (const Writer& writer : Writers()) {
        SeedRandom(1);  // scrambled files draw their key: keep every run identical
        if (!writer.write()) {
            fprintf(stderr, "mkdata: writing %s failed\n", writer.name);
            return 1;
        }
    }
    return 0;
}
