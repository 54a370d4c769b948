/*
 * Reads the banned words from a scrambled file and masks them in text. The search runs on an
 * upper-case copy, and each character is replaced one for one, so the text keeps its length.
 */
#include "net/ChatFilter.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "shell/ini/ScrambledText.h"

void ChatFilter::Load(const char* path)
{
    words_.clear();
    ScrambleKey key;
    FILE* file = OpenScrambledRead(path, key);
    if (!file) return;
    char line[kWordSize];
    for (;;) {
        ReadScrambledLine(line, kWordSize, file, key);
        if (feof(file) || ferror(file)) break;
        std::string word(line);
        if (!word.empty() && word.back() == '\n') word.pop_back();
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        words_.push_back(word);
    }
    fclose(file);
}

void ChatFilter::Mask(std::string& text) const
{
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& word : words_) {
        // An empty word matches at every position and would never move the search on.
        if (word.empty()) continue;
        for (size_t at = upper.find(word); at != std::string::npos; at = upper.find(word, at + word.size())) {
            // Both copies are marked, so later words see the masked text: with AB and BC, "ABC"
            // becomes "XXC".
            for (size_t i = 0; i < word.size(); ++i) text[at + i] = upper[at + i] = 'X';
        }
    }
}

void ChatFilter::Mask(char* text) const
{
    std::string copy(text);
    Mask(copy);
    std::memcpy(text, copy.data(), copy.size());
}
