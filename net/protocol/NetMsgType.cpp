/*
 * Holds the name, exact size and permitted sender of each message type, and looks them up by type
 * number. The message check takes both its direction and its size test from here, so a wrong entry
 * makes it drop good messages.
 */
#include "net/protocol/NetMsgType.h"

namespace {

// The row's position is the type number, so the rows must keep the order of the type constants.
// Sizes include the five header bytes: SWAPSIDE is a bare header of 5, and STARTBAR is 5 + 1 + 4 =
// 10.
const NetMsgInfo kTypes[kNetMsgTypeCount] = {
    {"CREATE_PLAYER", 29, kSentByHost}, {"DESTROY_PLAYER", 9, kSentByHost},   {"SET_ID", 9, kSentByHost},
    {"SET_PW", 269, kSentByClient},     {"REQ_PW", 9, kSentByHost},           {"QUIT", 9, kSentByHost},
    {"CHAT", 127, kSentByBoth},         {"REQ_SERVERINFO", 9, kSentByClient}, {"SERVERINFO", 272, kSentByHost},
    {"CHOICETEAM", 11, kSentByBoth},    {"CHOICEBEACH", 10, kSentByBoth},     {"SELCONTROLLER", 101, kSentByBoth},
    {"SETSTATEMENU", 6, kSentByHost},   {"SYNCSIG", 9, kSentByBoth},          {"SETACTION", 115, kSentByHost},
    {"BALLSTATUS", 34, kSentByHost},    {"BALLHIT", 47, kSentByHost},         {"LOCKCONFIRM", 6, kSentByClient},
    {"BALLBODYCOLL", 34, kSentByHost},  {"COLLCONFIRM", 6, kSentByClient},    {"PLSTATUS", 121, kSentByHost},
    {"PADSTATUS", 7, kSentByClient},    {"PADQUIET", 7, kSentByClient},       {"STARTBAR", 10, kSentByHost},
    {"STOPBAR", 7, kSentByHost},        {"BALLDESTON", 14, kSentByHost},      {"BALLDESTOFF", 6, kSentByHost},
    {"BALLTIMER", 10, kSentByHost},     {"PLMARKER", 9, kSentByHost},         {"HIDEMARKER", 7, kSentByHost},
    {"POINTUPDATE", 9, kSentByHost},    {"SHOWHITTER", 7, kSentByHost},       {"HIDEHITTER", 6, kSentByHost},
    {"REFEREEANIM", 7, kSentByHost},    {"PLAYFX", 10, kSentByHost},          {"SWAPSIDE", 5, kSentByHost},
    {"SCRIPT", 26, kSentByHost},        {"CROWDANIM", 6, kSentByHost},        {"MENUINGAMEAV", 110, kSentByBoth},
    {"REFEREESTATE", 7, kSentByHost},   {"STOPSCRIPT", 5, kSentByBoth},       {"UPDATEWAITANIM", 34, kSentByHost},
    {"ENDPOINT", 5, kSentByHost},       {"TIMEOUTCALLER", 6, kSentByHost},
};

}  // namespace

// The type may come straight from received bytes, so it is compared with the count before it
// indexes the table; 43 finds the last row and 44 gives null. The pointer is into the static table
// and must not be freed.
const NetMsgInfo* GetNetMsgInfo(uint32_t type) { return type < kNetMsgTypeCount ? &kTypes[type] : nullptr; }
