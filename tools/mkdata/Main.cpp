// Writes the installed data set of the game into the folder given, deterministically;
// with --sheets, draws the sheets of its clips and venues into the folder instead.
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/sheets/Sheets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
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
    const bool sheets = argc == 3 && std::string(argv[1]) == "--sheets";
    if (argc != 2 && !sheets) {
        fprintf(stderr, "usage: mkdata FOLDER\n       mkdata --sheets FOLDER\n");
        return 2;
    }
    if (sheets) {
        if (!MakeDirectories(argv[2])) {
            fprintf(stderr, "mkdata: cannot use folder %s\n", argv[2]);
            return 1;
        }
        return DrawClipSheets(argv[2]) && DrawVenueSheets(argv[2]) ? 0 : 1;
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
