// The banned-word filter of chat and typed names, read from "languages\other.ini":
// upper-case words, each at most 99 characters.
#pragma once
#include <string>
#include <vector>

class ChatFilter {
public:
    // Reads the words; a missing file leaves the filter empty. A last line without a
    // line end is not taken; an empty line in the middle adds an empty word.
    void Load(const char* path = "languages\\other.ini");
    void SetWords(std::vector<std::string> words) { words_ = std::move(words); }
    // Overwrites every occurrence of every word with "X", whatever the letters' case.
    void Mask(char* text) const;
    void Mask(std::string& text) const;
    size_t WordCount() const { return words_.size(); }

    static constexpr int kWordSize = 100;

private:
    std::vector<std::string> words_;
};
