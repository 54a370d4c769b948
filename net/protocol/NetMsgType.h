// The 44 message types of a network session: each type's id, name, exact size
// (header included) and who sends it.
#pragma once
#include <cstddef>
#include <cstdint>

enum NetMsgType : uint32_t {
    CREATE_PLAYER = 0,
    DESTROY_PLAYER,
    SET_ID,
    SET_PW,
    REQ_PW,
    QUIT,
    CHAT,
    REQ_SERVERINFO,
    SERVERINFO,
    CHOICETEAM,
    CHOICEBEACH,
    SELCONTROLLER,
    SETSTATEMENU,
    SYNCSIG,
    SETACTION,
    BALLSTATUS,
    BALLHIT,
    LOCKCONFIRM,
    BALLBODYCOLL,
    COLLCONFIRM,
    PLSTATUS,
    PADSTATUS,
    PADQUIET,
    STARTBAR,
    STOPBAR,
    BALLDESTON,
    BALLDESTOFF,
    BALLTIMER,
    PLMARKER,
    HIDEMARKER,
    POINTUPDATE,
    SHOWHITTER,
    HIDEHITTER,
    REFEREEANIM,
    PLAYFX,
    SWAPSIDE,
    SCRIPT,
    CROWDANIM,
    MENUINGAMEAV,
    REFEREESTATE,
    STOPSCRIPT,
    UPDATEWAITANIM,
    ENDPOINT,
    TIMEOUTCALLER,
};

constexpr uint32_t kNetMsgTypeCount = 44;
constexpr size_t kNetHeaderSize = 5;
// The first match message: a client handles types from here on only inside a match.
constexpr uint32_t kFirstMatchMsgType = SETACTION;

enum NetSender : uint8_t { kSentByHost = 1, kSentByClient = 2, kSentByBoth = 3 };

struct NetMsgInfo {
    const char* name;
    uint16_t size;
    uint8_t sender;  // NetSender
};

// Null for a type that is not one of the 44.
const NetMsgInfo* GetNetMsgInfo(uint32_t type);
