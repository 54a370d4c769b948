/*
 * Converts animation index tables between their packed bytes and AnimationIndexRecord values.
 * Reading loads a bounded part of the file and hands it to Parse, which checks count and length
 * before it touches a record. Writing builds the whole file in memory first and then puts it out
 * in one go. Field positions depend on the layout argument, so a file must be read with the layout
 * it was written with.
 */
#include "graphics/animation/AnimationIndexFile.h"

#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "shell/GameNumbers.h"

// Both files: 1 byte record count, then the records, little-endian.
// "LOADING.KBO" record, 211 bytes:       "LOADING.QNF" record, 13 bytes:
//   0   7  name, NUL-padded                 0  7  name, NUL-padded
//   7 200  unused (written as zeros)        7  1  kind
// 207   1  kind                             8  1  flags
// 208   1  flags                            9  2  requirement (16-bit signed)
// 209   2  requirement (16-bit signed)     11  2  unused (zeros)

namespace {

constexpr size_t kAthleteRecordSize = 211;
constexpr size_t kRefereeRecordSize = 13;
constexpr size_t kAthleteUnusedSize = 200;
constexpr size_t kRefereeUnusedSize = 2;

size_t RecordSize(AnimationIndexLayout layout)
{
    return layout == AnimationIndexLayout::Athletes ? kAthleteRecordSize : kRefereeRecordSize;
}

}  // namespace

int AnimationIndexFile::MaxRecords(AnimationIndexLayout layout)
{
    return layout == AnimationIndexLayout::Athletes ? kAthleteSlotCount : kRefereeSlotCount;
}

// A count of 0 is valid and gives an empty list. On failure the list is empty too, so callers must
// look at the result to tell the two apart.
bool AnimationIndexFile::Parse(const uint8_t* bytes, size_t size, AnimationIndexLayout layout,
                               std::vector<AnimationIndexRecord>& records)
{
    records.clear();
    if (size < 1) return false;
    const int count = bytes[0];
    const size_t recordSize = RecordSize(layout);
    // Two athlete records need 1 + 2 x 211 = 423 bytes; bytes after the last record are ignored.
    if (count > MaxRecords(layout) || size - 1 < count * recordSize) return false;

    records.resize(count);
    for (int i = 0; i < count; ++i) {
        const uint8_t* in = bytes + 1 + i * recordSize;
        AnimationIndexRecord& record = records[i];
        memcpy(record.name, in, kIndexNameLength);
        record.name[kIndexNameLength] = '\0';
        // The tail is kind, flags and requirement, the same in both layouts once the athletes' 200
        // unused bytes are skipped.
        const uint8_t* tail = in + kIndexNameLength;
        if (layout == AnimationIndexLayout::Athletes) tail += kAthleteUnusedSize;
        record.kind = tail[0];
        record.flags = tail[1];
        // Joined as unsigned, low byte first, then reinterpreted: FE FF becomes 0xFFFE, which is
        // -2.
        record.requirement = int16_t(uint16_t(tail[2] | tail[3] << 8));
    }
    return true;
}

bool AnimationIndexFile::Read(const char* path, AnimationIndexLayout layout,
                              std::vector<AnimationIndexRecord>& records)
{
    records.clear();
    FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    // The largest valid file is one count byte and 255 records; read one byte more so
    // that a longer file is still seen as long enough but never read whole.
    std::vector<uint8_t> bytes(1 + 255 * RecordSize(layout) + 1);
    size_t size = fread(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    return Parse(bytes.data(), size, layout, records);
}

bool AnimationIndexFile::Write(const char* path, AnimationIndexLayout layout,
                               const std::vector<AnimationIndexRecord>& records)
{
    if (records.size() > size_t(MaxRecords(layout))) return false;
    std::vector<uint8_t> out;
    out.push_back(uint8_t(records.size()));
    for (const AnimationIndexRecord& record : records) {
        uint8_t name[kIndexNameLength] = {};
        // A name of the full 7 characters is stored without a terminator, which Parse adds back; a
        // shorter one keeps the zero padding.
        memcpy(name, record.name, strnlen(record.name, kIndexNameLength));
        out.insert(out.end(), name, name + kIndexNameLength);
        if (layout == AnimationIndexLayout::Athletes) out.insert(out.end(), kAthleteUnusedSize, 0);
        out.push_back(record.kind);
        out.push_back(record.flags);
        out.push_back(uint8_t(uint16_t(record.requirement)));
        out.push_back(uint8_t(uint16_t(record.requirement) >> 8));
        if (layout == AnimationIndexLayout::Referee) out.insert(out.end(), kRefereeUnusedSize, 0);
    }
    AtomicFileWriter writer;
    // The && chain stops at the first failure, so Commit runs only after a complete write.
    return writer.Open(path) && writer.Write(out.data(), out.size()) && writer.Commit();
}
