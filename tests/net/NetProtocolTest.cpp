// The wire format of the 44 messages: sizes, the checks that refuse short, long,
// unknown, misdirected and out-of-range messages, the sequence filter, the match
// options word, the ball value and flags, and the pad bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "net/protocol/BallFlags.h"
#include "net/protocol/MatchOptionsWord.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgCheck.h"
#include "net/protocol/NetMsgType.h"
#include "net/protocol/NetSequence.h"
#include "net/protocol/PadBits.h"
#include "shell/GameNumbers.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/PlayerCommand.h"

namespace {

// Writes the low byte first by shifting, so the result is little-endian on any machine and the
// offset needs no alignment: fields here start at odd places such as 5 or 29. The index is
// unchecked, so at + 4 must not pass the end of the message.
void PutU32(std::vector<uint8_t>& m, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) m[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Copies the bit pattern rather than converting the number, so a NaN or infinity reaches the
// message unchanged for the refusal tests.
void PutF32(std::vector<uint8_t>& m, size_t at, float v)
{
    uint32_t raw;
    std::memcpy(&raw, &v, 4);
    PutU32(m, at, raw);
}

// A message of the type that passes every check: zeros, with what zero does not
// allow replaced by a valid value.
std::vector<uint8_t> ValidMessage(uint32_t type)
{
    // The info is dereferenced with no test for null, and an unknown type has none, so the type
    // must be below kNetMsgTypeCount.
    std::vector<uint8_t> m(GetNetMsgInfo(type)->size, 0);
    // The type fills bytes 0 to 3 and the sequence number byte 4, which stays zero here; the
    // fields start at byte 5.
    PutU32(m, 0, type);
    switch (type) {
    case CREATE_PLAYER:
    case DESTROY_PLAYER:
    case SET_ID: PutU32(m, 5, 7); break;
    case SETACTION:
    // A default command supplies the block at byte 7, so the two types that carry one follow
    // whatever PlayerCommand writes as its valid resting state.
    case PLSTATUS: PlayerCommand().Write(m.data() + 7); break;
    case BALLSTATUS:
    case BALLBODYCOLL:
    // As a ball value, 1.0 means scale 1 with no first touch and no hitter team; a zero would be
    // refused as a scale of zero.
    case BALLHIT: PutF32(m, 29, 1.0f); break;
    case STARTBAR:
    case BALLTIMER: PutF32(m, 6, 0.5f); break;
    // The referee's clips start at slot 124, so the zero fill would be out of range.
    case REFEREEANIM: m[5] = kSlotRefereeServeLeft; break;
    default: break;
    }
    return m;
}

// A type whose sender mask holds the host bit is checked as the host's, even if clients may send
// it too; the others are checked as a client's.
NetSender SenderOf(uint32_t type) { return GetNetMsgInfo(type)->sender & kSentByHost ? kSentByHost : kSentByClient; }

// Goes through the types by number, so the order of the sizes below is the order of the type
// values. A type added without a size here is compared with 0 and fails.
TEST(NetProtocol, EveryTypeHasItsSizeAndPassesOnlyAtThatSize)
{
    // Sizes from the layouts: header plus each type's fields.
    const uint16_t expected[kNetMsgTypeCount] = {29, 9,  9, 269, 9,  9,   127, 9, 272, 11, 10, 101, 6,  9, 115,
                                                 34, 47, 6, 34,  6,  121, 7,   7, 10,  7,  14, 6,   10, 9, 7,
                                                 9,  7,  6, 7,   10, 5,   26,  6, 110, 7,  5,  34,  5,  6};
    for (uint32_t type = 0; type < kNetMsgTypeCount; ++type) {
        SCOPED_TRACE(GetNetMsgInfo(type)->name);
        EXPECT_EQ(GetNetMsgInfo(type)->size, expected[type]);
        std::vector<uint8_t> m = ValidMessage(type);
        EXPECT_EQ(CheckNetMessage(m.data(), m.size(), SenderOf(type)), NetMsgFault::None);
        std::vector<uint8_t> longer = m;
        longer.push_back(0);
        EXPECT_EQ(CheckNetMessage(longer.data(), longer.size(), SenderOf(type)), NetMsgFault::WrongSize);
        // A message that is only a header is left out: one byte less cuts into the header itself,
        // which is reported as Short and not as WrongSize.
        if (m.size() > kNetHeaderSize) {
            EXPECT_EQ(CheckNetMessage(m.data(), m.size() - 1, SenderOf(type)), NetMsgFault::WrongSize);
        }
        // A type that both sides may send has no wrong sender to try.
        if (GetNetMsgInfo(type)->sender != kSentByBoth) {
            NetSender other = SenderOf(type) == kSentByHost ? kSentByClient : kSentByHost;
            EXPECT_EQ(CheckNetMessage(m.data(), m.size(), other), NetMsgFault::WrongSender);
        }
    }
}

TEST(NetProtocol, ShortAndUnknownMessagesAreRefusedBeforeAnythingElse)
{
    uint8_t bytes[300] = {};
    // Four bytes would hold a whole type, here 0, but not the sequence byte, so the header is
    // still incomplete.
    EXPECT_EQ(CheckNetMessage(bytes, 4, kSentByHost), NetMsgFault::Short);
    EXPECT_EQ(CheckNetMessage(bytes, 0, kSentByHost), NetMsgFault::Short);
    // Valid types end at 43, so 44 is the first refused. 0x10000 has zeros in its low 16 bits and
    // would pass for type 0 if the type were read too narrowly; 0xFFFFFFFF would be -1 in a signed
    // comparison.
    for (uint32_t type : {44u, 45u, 0x10000u, 0xFFFFFFFFu}) {
        std::vector<uint8_t> m(9, 0);
        PutU32(m, 0, type);
        EXPECT_EQ(CheckNetMessage(m.data(), m.size(), kSentByHost), NetMsgFault::UnknownType) << type;
        EXPECT_EQ(GetNetMsgInfo(type), nullptr);
    }
}

// One byte changed in an otherwise valid message, so that a refusal can come only from that byte.
struct RangeCase {
    uint32_t type;
    size_t offset;
    uint8_t byte;  // written at offset
    bool valid;
};

TEST(NetProtocol, FieldsOutOfTheirRangeAreRefused)
{
    // Many rows come in pairs on either side of a limit, such as HIDEMARKER byte 6 with 2 and 3.
    // Others test bits: SERVERINFO bytes 270 and 271 are the match options word, so 0x04 in the
    // first is difficulty 4 and passes, 0x05 is difficulty 5 and fails, and 0x04 in the second is
    // the unused bit 0x0400.
    const RangeCase cases[] = {
        {SET_ID, 5, 0, true},  // replaced below by a zero id
        {CHOICETEAM, 9, 1, true},
        {CHOICETEAM, 9, 2, false},
        {SETSTATEMENU, 5, 4, true},
        {SETSTATEMENU, 5, 255, true},
        {SETSTATEMENU, 5, 5, false},
        {SETACTION, 5, 2, false},
        {SETACTION, 6, 2, false},
        {SETACTION, 7, 11, false},
        {BALLHIT, 34, 2, true},
        {BALLHIT, 34, 3, false},
        {BALLSTATUS, 33, 0x0D, true},
        {BALLSTATUS, 33, 0x02, false},
        {BALLBODYCOLL, 33, 0x10, false},
        {PADSTATUS, 6, 0x0F, true},
        {PADSTATUS, 6, 0x10, false},
        {PADQUIET, 5, 2, false},
        {PADQUIET, 6, 2, false},
        {STARTBAR, 5, 2, false},
        {STOPBAR, 5, 2, false},
        {BALLDESTOFF, 5, 2, false},
        {BALLTIMER, 5, 2, false},
        {PLMARKER, 5, 2, false},
        {PLMARKER, 7, 3, true},
        {PLMARKER, 7, 4, false},
        {PLMARKER, 8, 6, true},
        {PLMARKER, 8, 7, false},
        {HIDEMARKER, 6, 2, true},
        {HIDEMARKER, 6, 3, false},
        {POINTUPDATE, 6, 2, true},
        {POINTUPDATE, 6, 3, false},
        {POINTUPDATE, 8, 3, false},
        {POINTUPDATE, 5, 250, true},
        {SHOWHITTER, 6, 2, false},
        {HIDEHITTER, 5, 2, false},
        {PLAYFX, 9, 2, false},
        {PLAYFX, 5, 27, true},
        {PLAYFX, 5, 28, false},
        {SCRIPT, 25, 0x15, true},
        {SCRIPT, 25, 0x20, false},
        {SCRIPT, 25, 0x02, false},
        {SCRIPT, 25, 0x40, false},
        {CROWDANIM, 5, 2, true},
        {CROWDANIM, 5, 3, false},
        {CROWDANIM, 5, 52, true},
        {CROWDANIM, 5, 53, false},
        {MENUINGAMEAV, 5, 7, true},
        {MENUINGAMEAV, 5, 8, false},
        {REFEREESTATE, 5, 12, true},
        {REFEREESTATE, 5, 13, false},
        {REFEREESTATE, 6, 2, false},
        {UPDATEWAITANIM, 5, 0x11, true},
        {UPDATEWAITANIM, 5, 0x21, false},
        {UPDATEWAITANIM, 5, 0x02, false},
        {TIMEOUTCALLER, 5, 0x12, true},
        {TIMEOUTCALLER, 5, 0x13, false},
        {TIMEOUTCALLER, 5, 0x20, false},
        {SERVERINFO, 269, 2, false},
        {SERVERINFO, 270, 0x04, true},
        {SERVERINFO, 270, 0x05, false},
        {SERVERINFO, 271, 0x04, false},
        {REFEREEANIM, 6, 0x80, false},
        {REFEREEANIM, 5, kSlotRefereeIdle, true},  // the referee's clips are bank slots 124 to 140
        {REFEREEANIM, 5, kSlotRefereeDoubleTouch, true},
        {REFEREEANIM, 5, kSlotRefereeIdle - 1, false},
        {REFEREEANIM, 5, kBankSlotCount, false},
        {PLSTATUS, 116, 0x7F, false},
    };
    for (const RangeCase& c : cases) {
        std::vector<uint8_t> m = ValidMessage(c.type);
        m[c.offset] = c.byte;
        if (c.type == SET_ID) PutU32(m, 5, 0), const_cast<RangeCase&>(c).valid = false;
        // Compares "was accepted" with the expected answer, so a refused row passes with any
        // fault, not just OutOfRange.
        EXPECT_EQ(CheckNetMessage(m.data(), m.size(), SenderOf(c.type)) == NetMsgFault::None, c.valid)
            << GetNetMsgInfo(c.type)->name << " byte " << c.offset << " = " << int(c.byte);
    }
}

TEST(NetProtocol, NumbersThatAreNotFiniteOrScalesAtOrBelowZeroAreRefused)
{
    // NaN needs its own case because every ordered comparison with it is false: a check that only
    // asks whether a value is too low or too high lets it through.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float value : bad) {
        for (uint32_t type : {BALLSTATUS, BALLHIT, BALLBODYCOLL}) {
            std::vector<uint8_t> m = ValidMessage(type);
            PutF32(m, 17, value);  // a position component
            EXPECT_NE(CheckNetMessage(m.data(), m.size(), kSentByHost), NetMsgFault::None);
        }
        std::vector<uint8_t> m = ValidMessage(BALLDESTON);
        PutF32(m, 10, value);
        EXPECT_EQ(CheckNetMessage(m.data(), m.size(), kSentByHost), NetMsgFault::OutOfRange);
    }
    // The last two are scales of zero in disguise: 10000 is the first-touch mark with nothing left
    // over, and 11000 is that mark plus hitter team 0.
    for (float scale : {0.0f, -1.0f, 10000.0f, 11000.0f}) {
        std::vector<uint8_t> m = ValidMessage(BALLSTATUS);
        PutF32(m, 29, scale);
        EXPECT_EQ(CheckNetMessage(m.data(), m.size(), kSentByHost), NetMsgFault::OutOfRange) << scale;
    }
    for (float period : {0.0f, -0.5f}) {
        std::vector<uint8_t> m = ValidMessage(STARTBAR);
        PutF32(m, 6, period);
        EXPECT_EQ(CheckNetMessage(m.data(), m.size(), kSentByHost), NetMsgFault::OutOfRange);
    }
}

TEST(NetProtocol, BuilderWritesFieldsLittleEndianAndTextsBounded)
{
    NetMessageBuilder b(SERVERINFO);
    // The fields add up to the full size: 5 header bytes + 4 + 260 + 1 + 2 = 272. The
    // 300-character text is cut to 259 characters and a zero, and what follows still lands at
    // bytes 269 and 270.
    b.U32(0x01020304).Text(std::string(300, 'A'), 260).U8(1).U16(0x0172);
    std::vector<uint8_t> bytes = b.Finish(200);
    ASSERT_EQ(bytes.size(), 272u);
    EXPECT_EQ(bytes[0], SERVERINFO);
    EXPECT_EQ(bytes[4], 200);
    EXPECT_EQ(bytes[5], 0x04);
    EXPECT_EQ(bytes[8], 0x01);
    EXPECT_EQ(bytes[268], 0);  // the 260-byte name keeps its terminator
    NetMessage m;
    m.bytes = bytes;
    EXPECT_EQ(m.Text(9, 260).size(), 259u);
    EXPECT_EQ(m.U16(270), 0x0172);
    EXPECT_EQ(CheckNetMessage(bytes.data(), bytes.size(), kSentByHost), NetMsgFault::None);

    // A chat field with no zero byte reads as its first 121 characters.
    std::vector<uint8_t> chat(127, 'Z');
    PutU32(chat, 0, CHAT);
    chat[4] = 1;
    m.bytes = chat;
    // The field runs from byte 5 to the end of the 127 bytes; the reader stops one short of the
    // field's size even when it finds no terminator.
    EXPECT_EQ(m.Text(5, 122).size(), 121u);
}

// The distance from last to received, modulo 256, decides: 0 to 128 is accepted, 129 to 255 is
// behind. With last at 200, 72 is 128 ahead and passes, while 73 is 129 ahead and is refused. A
// repeat of the last number has distance 0 and passes.
TEST(NetProtocol, SequenceFilterRejectsOnlyTheHalfBehind)
{
    for (int received = 0; received < 256; ++received) {
        uint8_t last = 200;
        bool accepted = AcceptSequence(static_cast<uint8_t>(received), last);
        EXPECT_EQ(accepted, !(received >= 73 && received <= 199)) << received;
        // A refused number must leave last alone, or one late message would move the filter
        // backwards.
        EXPECT_EQ(last, accepted ? received : 200);
        last = 5;
        EXPECT_EQ(AcceptSequence(static_cast<uint8_t>(received), last), received >= 5 && received <= 133) << received;
    }
    // The counter steps before its value is returned, so 254 yields 255 first and then wraps to 0.
    std::atomic<uint8_t> counter{254};
    EXPECT_EQ(NextSequence(counter), 255);
    EXPECT_EQ(NextSequence(counter), 0);
    uint8_t last = 255;
    EXPECT_TRUE(AcceptSequence(0, last));
}

TEST(NetProtocol, MatchOptionsWordPacksAndUnpacks)
{
    GameOptions options;
    options.difficult = 2;
    options.startpoint = 10;
    options.numset = 3;
    options.autoRec = 1;
    options.autoSet = 0;
    options.autoAtk = 1;
    options.wallMrk = 0;
    // The low three bits of 0x0172 are 010, the difficulty 2.
    EXPECT_EQ(PackMatchOptions(options), 0x0172);
    GameOptions back;
    ASSERT_TRUE(UnpackMatchOptions(0x0172, back));
    EXPECT_EQ(back.difficult, 2);
    EXPECT_EQ(back.startpoint, 10);
    EXPECT_EQ(back.numset, 3);
    EXPECT_EQ(back.autoRec, 1);
    EXPECT_EQ(back.autoSet, 0);
    EXPECT_EQ(back.autoAtk, 1);
    EXPECT_EQ(back.wallMrk, 0);
    // The zero word is valid and yields one set, not none, so the set count is not stored as the
    // plain number.
    ASSERT_TRUE(UnpackMatchOptions(0, back));
    EXPECT_EQ(back.difficult, 0);
    EXPECT_EQ(back.startpoint, 0);
    EXPECT_EQ(back.numset, 1);
    EXPECT_EQ(back.autoRec + back.autoSet + back.autoAtk + back.wallMrk, 0);
    // A difficulty beyond 4 or an unused bit leaves the options as they were.
    for (uint16_t word : {0x0005, 0x0007, 0x0400, 0x8000}) {
        // The copy starts with difficulty 0, so a 5 or 7 written before the refusal would show.
        GameOptions kept = back;
        EXPECT_FALSE(UnpackMatchOptions(word, kept));
        EXPECT_EQ(kept.difficult, back.difficult);
    }
}

// The three parts are added into one float: the scale, 1000 for hitter team 0 or 2000 for team 1,
// and 10000 for a first touch. Scale 0.8 with a first touch by team 1 gives 0.8 + 2000 + 10000 =
// 12000.8.
TEST(NetProtocol, BallValueCarriesScaleFirstTouchAndHitterTeam)
{
    struct Case {
        BallValue value;
        float encoded;
    } cases[] = {
        {{1.0f, false, kNoHitterTeam}, 1.0f}, {{1.0f, true, kNoHitterTeam}, 10001.0f},
        {{0.8f, false, 0}, 1000.8f},          {{0.8f, true, 1}, 12000.8f},
        {{1.2f, true, 0}, 11001.2f},
    };
    for (const Case& c : cases) {
        float encoded = EncodeBallValue(c.value);
        EXPECT_NEAR(encoded, c.encoded, 1e-3f);
        BallValue back;
        ASSERT_TRUE(DecodeBallValue(encoded, back));
        // The scale comes back slightly rounded: near 12000 neighbouring floats lie about 0.001
        // apart, which leaves an error of up to half that.
        EXPECT_NEAR(back.scale, c.value.scale, 1e-3f);
        EXPECT_EQ(back.firstTouch, c.value.firstTouch);
        EXPECT_EQ(back.hitterTeam, c.value.hitterTeam);
    }
    BallValue back;
    EXPECT_FALSE(DecodeBallValue(std::nanf(""), back));
    // 2000 is hitter team 1 with a scale of zero, which is refused.
    EXPECT_FALSE(DecodeBallValue(2000.0f, back));

    int phase = -1, team = -1;
    for (int p = 0; p < 4; ++p)
        for (int t = 0; t < 2; ++t) {
            uint8_t flags = EncodeBallFlags(p, t);
            EXPECT_TRUE(BallFlagsValid(flags));
            // Bit 1 stays clear for every phase and team, and the range cases above refuse a
            // BALLSTATUS that sets it.
            EXPECT_EQ(flags & 2, 0);
            DecodeBallFlags(flags, phase, team);
            EXPECT_EQ(phase, p);
            EXPECT_EQ(team, t);
        }
    // In these rows team states 3 to 6 become phases 0 to 3, and the team is the one whose state
    // was used. With {6, 4} both teams have such a state, and team 0's 6 gives phase 3.
    const struct {
        int states[2];
        int phase, team;
    } phases[] = {{{3, 0}, 0, 0}, {{4, 0}, 1, 0}, {{0, 5}, 2, 1}, {{6, 4}, 3, 0}, {{0, 3}, 0, 1}};
    for (const auto& c : phases) {
        RallyPhaseFromTeamStates(c.states, phase, team);
        EXPECT_EQ(phase, c.phase);
        EXPECT_EQ(team, c.team);
    }
}

TEST(NetProtocol, PadBitsRoundTripAndRefuseUnusedBits)
{
    PadState pad;
    pad.dx = 1;
    pad.dz = -1;
    pad.buttons[0] = pad.buttons[4] = true;
    pad.team = 0;
    pad.athlete = 1;
    uint16_t bits = EncodePadBits(pad);
    // Buttons 0 and 4 together give 0x0010 and 0x0200. Button 4's bit does not sit just below
    // button 5's, which is 0x0100, so the bits do not follow the button numbers.
    EXPECT_EQ(bits, kPadPlusX | kPadMinusZ | 0x0010 | 0x0200 | kPadAthlete1 | kPadTeam0);
    PadState back;
    ASSERT_TRUE(DecodePadBits(bits, back));
    EXPECT_EQ(back.dx, 1);
    EXPECT_EQ(back.dz, -1);
    EXPECT_TRUE(back.buttons[0]);
    EXPECT_TRUE(back.buttons[4]);
    EXPECT_FALSE(back.buttons[5]);
    EXPECT_EQ(back.team, 0);
    EXPECT_EQ(back.athlete, 1);
    PadState buttonFive;
    buttonFive.buttons[5] = true;
    buttonFive.team = 1;
    // The button's bit stands alone: team 1 is told by the absence of kPadTeam0, and the untouched
    // directions and athlete add nothing.
    EXPECT_EQ(EncodePadBits(buttonFive), 0x0100);
    // The same bit is refused in a PADSTATUS message, where it is 0x10 in byte 6.
    EXPECT_FALSE(DecodePadBits(0x1000, back));
}

}  // namespace
