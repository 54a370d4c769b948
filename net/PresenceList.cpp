/*
 * Edits a comma-separated list of names inside the owner's fixed buffer. Both functions build the
 * new text in a std::string and copy it back only once the outcome is certain, so a call that
 * returns false leaves text and count as they were. The count must come in matching the text,
 * because an add starts afresh when it is 0 and a removal gives up.
 */
#include "net/PresenceList.h"

#include <cstring>
#include <string>

bool AddPresenceName(char (&list)[kPresenceListChars + 1], uint8_t& count, const char* name, bool front)
{
    if (!name) return false;
    std::string joined;
    if (count == 0 || list[0] == 0)
        joined = name;
    else if (front)
        joined = std::string(name) + "," + list;
    else
        joined = std::string(list) + "," + name;
    // The limit leaves out the terminating zero, for which the buffer has its extra character.
    if (joined.size() > static_cast<size_t>(kPresenceListChars)) return false;
    std::memcpy(list, joined.c_str(), joined.size() + 1);
    count = count == 0 ? 1 : static_cast<uint8_t>(count + 1);
    return true;
}

bool RemovePresenceName(char (&list)[kPresenceListChars + 1], uint8_t& count, const char* name)
{
    if (!name || count == 0) return false;
    const std::string text = list;
    const std::string wanted = name;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, end - start, wanted) == 0 && end - start == wanted.size()) {
            std::string rest;
            // Taking "B" out of "A,B,C" has start 2 and end 3: "A" and ",C" join to "A,C".
            if (start > 0)
                rest = text.substr(0, start - 1) + text.substr(end);  // with the comma before it
            else
                rest = end < text.size() ? text.substr(end + 1) : std::string();  // with the one after it
            std::memcpy(list, rest.c_str(), rest.size() + 1);
            --count;
            if (count == 0) list[0] = 0;
            return true;
        }
        if (end >= text.size()) return false;
        start = end + 1;
    }
}
