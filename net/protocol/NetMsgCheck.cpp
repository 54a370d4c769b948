/*
 * Decides whether received bytes may be acted on, and names the first fault found. CheckNetMessage
 * works from the outside in: header, type, direction, exact size, and only then the fields. That
 * order matters, because the field checks read at fixed offsets that exist only in a message of
 * the right size. The offsets repeat the order in which the senders build their messages, so a
 * change of layout has to be made in both.
 */
#include "net/protocol/NetMsgCheck.h"

#include <cmath>
#include <vector>

#include "net/protocol/BallFlags.h"
#include "net/protocol/MatchOptionsWord.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/PadBits.h"
#include "shell/GameNumbers.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/PlayerCommand.h"
#include "sim/teams/TeamHud.h"

namespace {

constexpr uint8_t kMarkerModeCount = kMarkerBoth + 1;
constexpr uint8_t kCrowdMoodCount = 3;
constexpr uint8_t kPointStartMood = 50;
constexpr uint8_t kMostSetsWon = 2;
constexpr uint8_t kMostTimeoutsLeft = 2;

bool Side(uint8_t value) { return value <= 1; }
bool Finite(float value) { return std::isfinite(value); }
// The finite test also turns away NaN and infinity, so a duration that passes can be counted down.
bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }
bool FiniteV(const Vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

// At gives a bare pointer without a bounds test, so this relies on the size check made before. The
// decoded command is thrown away; only whether it could be read counts.
bool CommandValid(const NetMessage& m, size_t at)
{
    PlayerCommand command;
    return command.Read(m.At(at));
}

bool StageValid(uint8_t stage) { return stage <= kNetMenuMatch || stage == kNetMenuNone; }

// Two vectors at 5 and 17, the ball value at 29 and the flags at 33 make up the 34 bytes that the
// three ball messages share; BALLHIT adds a byte and a vector after them.
bool BallFieldsValid(const NetMessage& m)
{
    BallValue value;
    return FiniteV(m.V3(5)) && FiniteV(m.V3(17)) && DecodeBallValue(m.F32(29), value) && BallFlagsValid(m.U8(33));
}

bool FieldsValid(const NetMessage& m)
{
    switch (m.Type()) {
    case CREATE_PLAYER:
    case DESTROY_PLAYER:
    // An id of 0 is refused.
    case SET_ID: return m.U32(5) != 0;
    case SERVERINFO: return m.U8(269) <= 1 && MatchOptionsWordValid(m.U16(270));
    case CHOICETEAM: return Side(m.U8(9));
    case SETSTATEMENU: return StageValid(m.U8(5));
    case SETACTION:
        return Side(m.U8(5)) && Side(m.U8(6)) && CommandValid(m, 7) && FiniteV(m.V3(79)) && FiniteV(m.V3(91)) &&
               FiniteV(m.V3(103));
    case BALLSTATUS:
    case BALLBODYCOLL: return BallFieldsValid(m);
    case BALLHIT: return BallFieldsValid(m) && m.U8(34) <= 2 && FiniteV(m.V3(35));
    case PLSTATUS: {
        int16_t clip = m.I16(115);
        // The lower bound kNoClip lets through an athlete without a clip.
        return Side(m.U8(5)) && Side(m.U8(6)) && CommandValid(m, 7) && FiniteV(m.V3(79)) && clip >= kNoClip &&
               clip < kBankSlotCount && Finite(m.F32(117)) && m.F32(117) >= 0.0f;
    }
    case PADSTATUS: return (m.U16(5) & kPadUnusedBits) == 0;
    case PADQUIET: return Side(m.U8(5)) && Side(m.U8(6));
    case STARTBAR: return Side(m.U8(5)) && Positive(m.F32(6));
    case STOPBAR:
    case BALLDESTOFF:
    case HIDEHITTER: return Side(m.U8(5));
    case BALLDESTON: return Side(m.U8(5)) && Finite(m.F32(6)) && Finite(m.F32(10));
    case BALLTIMER: return Side(m.U8(5)) && Positive(m.F32(6));
    // The athlete is at 5 and the team at 6. Both must be 0 or 1, so this check could not notice
    // them swapped.
    case PLMARKER: return Side(m.U8(5)) && Side(m.U8(6)) && m.U8(7) < kHudMarkerSlots && m.U8(8) < kMarkerModeCount;
    case HIDEMARKER: return Side(m.U8(5)) && m.U8(6) <= 2;
    case POINTUPDATE: return m.U8(6) <= kMostSetsWon && m.U8(8) <= kMostSetsWon;
    case SHOWHITTER: return Side(m.U8(5)) && Side(m.U8(6));
    case REFEREEANIM: return m.I16(5) >= kRefereeFirstSlot && m.I16(5) < kBankSlotCount;  // a bank slot
    case PLAYFX: return m.U32(5) < static_cast<uint32_t>(kEffectSoundCount) && m.U8(9) <= 1;
    case SCRIPT: {
        uint8_t who = m.U8(25);
        // Three two-bit values, each 0 or 1, under two clear top bits: 0x15 passes, 0x02 does not.
        return (who >> 6) == 0 && ((who >> 4) & 3) <= 1 && ((who >> 2) & 3) <= 1 && (who & 3) <= 1;
    }
    case CROWDANIM: {
        uint8_t mood = m.U8(5);
        // Folds 50 to 52 onto 0 to 2, so 51 is judged as mood 1, while 3 to 49 and 53 upwards
        // fail.
        if (mood >= kPointStartMood) mood = static_cast<uint8_t>(mood - kPointStartMood);
        return mood < kCrowdMoodCount;
    }
    case MENUINGAMEAV: return m.U8(5) < 8;
    case REFEREESTATE: return m.U8(5) < kPointReasonCount && Side(m.U8(6));
    case UPDATEWAITANIM:
        // One byte holds two values of 0 or 1 in its nibbles: 0x11 passes, 0x12 does not.
        return Side(m.U8(5) >> 4) && Side(m.U8(5) & 15) && FiniteV(m.V3(6)) && FiniteV(m.V3(18)) && Finite(m.F32(30));
    case TIMEOUTCALLER: return Side(m.U8(5) >> 4) && (m.U8(5) & 15) <= kMostTimeoutsLeft;
    // Types without a case, such as CHAT, pass on direction and size alone.
    default: return true;
    }
}

}  // namespace

NetMsgFault CheckNetMessage(const uint8_t* data, size_t size, NetSender from)
{
    if (size < kNetHeaderSize) return NetMsgFault::Short;
    // Put together from single bytes because no NetMessage exists yet; 15, 0, 0, 0 gives type 15,
    // BALLSTATUS.
    uint32_t type = static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
                    (static_cast<uint32_t>(data[2]) << 16) | (static_cast<uint32_t>(data[3]) << 24);
    const NetMsgInfo* info = GetNetMsgInfo(type);
    if (!info) return NetMsgFault::UnknownType;
    // The sender is a bit mask, so a type marked kSentByBoth passes in either direction, while a
    // PADSTATUS arriving from the host fails.
    if (!(info->sender & from)) return NetMsgFault::WrongSender;
    if (size != info->size) return NetMsgFault::WrongSize;
    NetMessage message;
    message.bytes.assign(data, data + size);
    return FieldsValid(message) ? NetMsgFault::None : NetMsgFault::OutOfRange;
}
