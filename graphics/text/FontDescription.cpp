#include "graphics/text/FontDescription.h"

#include "platform/Files.h"

#include <cstdio>
#include <cstring>

namespace {

// A name line as fgets with an 80-byte buffer reads it: up to 79 bytes or through
// the line feed, which is then removed, with the carriage return before it (a file
// saved with CRLF line ends names the same images).
size_t ReadNameLine(const uint8_t* data, size_t size, size_t at, char* out)
{
    size_t length = 0;
    while (at < size && length < kFontNameSize - 1) {
        const uint8_t c = data[at++];
        out[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    out[length] = '\0';
    if (length > 0 && out[length - 1] == '\n') {
        out[--length] = '\0';
        if (length > 0 && out[length - 1] == '\r') out[--length] = '\0';
    }
    return at;
}

}  // namespace

bool FontDescription::Read(const char* path)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    fclose(file);
    Parse(bytes.data(), bytes.size());
    return true;
}

void FontDescription::Parse(const uint8_t* data, size_t size)
{
    size_t at = ReadNameLine(data, size, 0, textureName);
    at = ReadNameLine(data, size, at, alphaName);
    glyphChars.clear();
    for (; at < size; ++at) {
        const uint8_t c = data[at];
        if (c == '\n') continue;
        if (c == '\r' && at + 1 < size && data[at + 1] == '\n') continue;
        if (glyphChars.size() >= static_cast<size_t>(kMaxFontGlyphs)) break;
        glyphChars.push_back(c);
    }
}

bool FontDescription::Write(const char* path) const
{
    // A name line reads back whole only when it and its line feed fit the 79 bytes.
    constexpr size_t kLongestName = kFontNameSize - 2;
    if (strlen(textureName) > kLongestName || strlen(alphaName) > kLongestName) return false;
    if (strchr(textureName, '\n') || strchr(alphaName, '\n')) return false;
    if (glyphChars.size() > static_cast<size_t>(kMaxFontGlyphs)) return false;
    for (uint8_t c : glyphChars)
        if (c == '\n' || c == '\r') return false;
    AtomicFileWriter writer;
    if (!writer.Open(path)) return false;
    bool ok = writer.Write(textureName, strlen(textureName)) && writer.Write("\n", 1) &&
              writer.Write(alphaName, strlen(alphaName)) && writer.Write("\n", 1) &&
              writer.Write(glyphChars.data(), glyphChars.size()) && writer.Write("\n", 1);
    if (!ok) {
        writer.Abort();
        return false;
    }
    return writer.Commit();
}
