// Loads arbitrary bytes as the UI text table and looks up every text the game asks
// for, into buffers of several sizes: each comes back terminated within its buffer,
// a text or "ERROR".
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "shell/ini/LanguageIni.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_language");
    if (!WriteFuzzFile("english.ini", data, size)) return 0;
    static const std::vector<TextKey> keys = AllTextKeys();
    IniFile table;
    table.SetFile("english.ini");
    table.Load();
    g_LanguageIni = &table;
    for (const TextKey& key : keys)
        for (int outSize : {1, 6, 17, kTextSize}) {
            char out[kTextSize + 1];
            memset(out, 'x', sizeof out);
            const bool found = GetText(key, out, outSize);
            if (out[outSize] != 'x' || strnlen(out, outSize) == static_cast<size_t>(outSize)) abort();
            if (!found && outSize > 5 && strcmp(out, "ERROR") != 0) abort();
        }
    char messages[kGameMessageCount][kTextSize];
    memset(messages, 'x', sizeof messages);
    ReadGameMessages(messages);
    for (const auto& message : messages)
        if (strnlen(message, kTextSize) == kTextSize) abort();
    g_LanguageIni = nullptr;
    return 0;
}
