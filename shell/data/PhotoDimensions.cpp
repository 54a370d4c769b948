/*
 * Turns the photo size list into aspects and writes such a list back. ReadPhotoAspects loads the
 * file and hands its text to ParsePhotoAspects, which takes the count from the first line and then
 * one aspect per line until the count is reached or a line fails. Writing formats the whole text
 * first and then passes it to an AtomicFileWriter in one piece.
 */
#include "shell/data/PhotoDimensions.h"

#include "platform/Files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The next line of text from at (its end of line and a carriage return dropped).
bool NextLine(const std::string& text, size_t& at, std::string& line)
{
    // After the last line, at lies at or past the end, so a final newline does not yield an extra
    // empty line.
    if (at >= text.size()) return false;
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    line.assign(text, at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    return true;
}

// A whole positive number from the text, nothing else but blanks around it.
bool ReadSize(std::string_view text, double& out)
{
    // strtod needs a terminated string, and the view for a width ends in the middle of its line.
    const std::string copy(text);
    const char* start = copy.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // Nothing numeric was found, as with an empty side in "x600".
    if (end == start) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0' || !std::isfinite(value) || value <= 0.0) return false;
    out = value;
    return true;
}

}  // namespace

std::vector<float> ParsePhotoAspects(const std::string& text)
{
    std::vector<float> aspects;
    size_t at = 0;
    std::string line;
    if (!NextLine(text, at, line)) return aspects;
    if (line.size() >= static_cast<size_t>(kPhotoCountLineSize)) line.resize(kPhotoCountLineSize - 1);
    // Only the leading number counts: "12 photos" gives 12, and a line without a number gives 0
    // and so an empty list.
    const double counted = std::strtod(line.c_str(), nullptr);
    if (!std::isfinite(counted) || counted < 1.0) return aspects;
    // The cap is applied before the cast, because converting a double too large for an int is
    // undefined.
    const int count = counted >= kMaxPhotos ? kMaxPhotos : static_cast<int>(counted);
    while (static_cast<int>(aspects.size()) < count && NextLine(text, at, line)) {
        const size_t cross = line.find('x');
        double width = 0.0, height = 0.0;
        if (cross == std::string::npos) break;
        if (!ReadSize(std::string_view(line).substr(0, cross), width)) break;
        if (!ReadSize(std::string_view(line).substr(cross + 1), height)) break;
        // A line "800x600" gives 1.333; "800x600x2" has already ended the list, because "600x2" is
        // not a plain number.
        aspects.push_back(static_cast<float>(width / height));
    }
    return aspects;
}

std::vector<float> ReadPhotoAspects(const char* path)
{
    // Binary mode may leave carriage returns in the text, which NextLine drops.
    FILE* file = OpenFile(path, "rb");
    if (!file) return {};
    std::string text;
    char buffer[4096];
    // The limit is 64 x 10000 = 640,000 bytes, tested before each append, so the text can pass it
    // by less than one buffer.
    size_t got = 0;
    // The list is small; a file far longer than kMaxPhotos lines is not read further.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() < 64u * kMaxPhotos)
        text.append(buffer, got);
    std::fclose(file);
    return ParsePhotoAspects(text);
}

std::string FormatPhotoList(const std::vector<PhotoSize>& sizes)
{
    // Sizes 800 by 600 and 640 by 480 give the lines "2", "800x600" and "640x480".
    std::string text = std::to_string(sizes.size()) + "\n";
    for (const PhotoSize& size : sizes) text += std::to_string(size.width) + "x" + std::to_string(size.height) + "\n";
    return text;
}

bool WritePhotoList(const char* path, const std::vector<PhotoSize>& sizes)
{
    const std::string text = FormatPhotoList(sizes);
    AtomicFileWriter writer;
    if (!writer.Open(path)) return false;
    if (!writer.Write(text.data(), text.size())) {
        writer.Abort();
        return false;
    }
    // Success is known only here, so a caller must not take the list as written before this
    // returns true.
    return writer.Commit();
}
