// The comma lists of who is typing and who is in a menu: order, whole-name removal,
// and the 99-character bound.
#include "net/PresenceList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct List {
    char text[kPresenceListChars + 1] = {};
    uint8_t count = 0;
};

}  // namespace

TEST(PresenceList, SpeakersGoFirstMenuingPlayersLast)
{
    List speakers, menuing;
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_TRUE(AddPresenceName(speakers.text, speakers.count, name, true));
        EXPECT_TRUE(AddPresenceName(menuing.text, menuing.count, name, false));
    }
    EXPECT_STREQ(speakers.text, "C,B,A");
    EXPECT_EQ(speakers.count, 3);
    EXPECT_STREQ(menuing.text, "A,B,C");
    EXPECT_EQ(menuing.count, 3);
}

TEST(PresenceList, RemovingTakesTheWholeEntryWithOneComma)
{
    struct Case {
        const char* list;
        uint8_t count;
        const char* name;
        bool removed;
        const char* after;
    };
    const Case cases[] = {
        {"B,A", 2, "B", true, "A"},                                  // the first entry takes the comma after it
        {"B,A", 2, "A", true, "B"},                                  // a later one the comma before it
        {"C,B,A", 3, "B", true, "C,A"},                              // the middle
        {"A", 1, "A", true, ""},                                     // the last name empties the list
        {"B,A", 2, "X", false, "B,A"},                               // not an entry
        {"BA,A", 2, "A", true, "BA"},                                // a name inside a longer one is not that entry
        {"BA,AB", 2, "A", false, "BA,AB"}, {"", 0, "A", false, ""},  // nothing to remove
    };
    for (const Case& c : cases) {
        List list;
        std::snprintf(list.text, sizeof list.text, "%s", c.list);
        list.count = c.count;
        EXPECT_EQ(RemovePresenceName(list.text, list.count, c.name), c.removed) << c.list << " - " << c.name;
        EXPECT_STREQ(list.text, c.after) << c.list << " - " << c.name;
        EXPECT_EQ(list.count, c.removed ? c.count - 1 : c.count) << c.list << " - " << c.name;
    }
}

TEST(PresenceList, ANameThatWouldPassNinetyNineCharactersIsNotAddedNorCounted)
{
    List list;
    const std::string name(19, 'N');  // the longest name a message carries
    int added = 0;
    while (AddPresenceName(list.text, list.count, name.c_str(), true)) ++added;
    EXPECT_EQ(added, 5);  // 5 x 19 + 4 commas = 99; a sixth would be 119
    EXPECT_EQ(list.count, 5);
    EXPECT_EQ(std::string(list.text).size(), 99u);
    EXPECT_FALSE(AddPresenceName(list.text, list.count, "X", false));
    EXPECT_EQ(list.count, 5);
}
