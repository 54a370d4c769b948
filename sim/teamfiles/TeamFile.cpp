/*
 * Translates between a TeamInfo and its fixed byte layout, and writes that layout to disk.
 * Decoding brings looks, heights and skills into range, so later code can rely on them, while
 * encoding stores the fields as they are. DecodePlayer and EncodePlayer use the same literal
 * offsets within a block, so a change to one must be matched in the other and in
 * kTeamFileVersion's readers.
 */
#include "sim/teamfiles/TeamFile.h"

#include <cstring>

#include "platform/Files.h"
#include "shell/GameNumbers.h"

namespace {

constexpr size_t kNameOffset = 1;
constexpr size_t kTitleOffset = 21;
constexpr size_t kPlayerOffsets[2] = {71, 127};
constexpr size_t kPlayerBlockSize = 56;

constexpr int kMaxStat = 100;
constexpr uint8_t kMinLook = 1;            // build, breast1, breast2: 1 to 3
constexpr uint8_t kMaxLook = 3;
constexpr uint8_t kMinHeight = 170;        // the editor's range, 170 to 210 cm
constexpr uint8_t kMaxHeight = 210;
constexpr uint8_t kMaxSuit = 41;

// N comes from the destination array, so that array's size must equal the width of the field in
// the file. The last byte is overwritten by the terminator: a 20-byte name gives at most 19
// characters.
template <size_t N>
void ReadText(const uint8_t* data, char (&out)[N])
{
    memcpy(out, data, N);
    out[N - 1] = '\0';
}

template <size_t N>
void WriteText(uint8_t* data, const char (&text)[N])
{
    // Stopping at N - 1 leaves room for a zero byte, and clearing the field first keeps old buffer
    // contents out of the file.
    size_t length = strnlen(text, N - 1);
    memset(data, 0, N);
    memcpy(data, text, length);
}

int8_t StatFrom(uint8_t byte)
{
    // The byte is read as signed before limiting, so 200 becomes -56 and then 0, whereas 120
    // becomes 100.
    int value = static_cast<int8_t>(byte);
    return static_cast<int8_t>(value < 0 ? 0 : value > kMaxStat ? kMaxStat : value);
}

uint8_t Between(uint8_t value, uint8_t low, uint8_t high) { return value < low ? low : value > high ? high : value; }

void DecodePlayer(const uint8_t* block, PlayerInfo& player)
{
    ReadText(block, player.firstName);
    ReadText(block + 20, player.secondName);
    player.height = Between(block[40], kMinHeight, kMaxHeight);
    player.build = Between(block[41], kMinLook, kMaxLook);
    player.breast1 = Between(block[42], kMinLook, kMaxLook);
    // Runs after the range limit, so a stored 7 is first cut to 3 and then also ends as 2.
    if (player.breast1 == 3) player.breast1 = 2;
    player.breast2 = Between(block[43], kMinLook, kMaxLook);
    player.spare = block[44];
    player.hair1 = block[45];
    player.skin = block[46];
    player.suit = Between(block[47], 1, kMaxSuit);
    player.face = block[48];
    player.hair2 = block[49];
    player.stamina = StatFrom(block[50]);
    player.morale = StatFrom(block[51]);
    player.physique = StatFrom(block[52]);
    player.attack = StatFrom(block[53]);
    player.defence = StatFrom(block[54]);
    player.hand = block[55];
}

void EncodePlayer(const PlayerInfo& player, uint8_t* block)
{
    WriteText(block, player.firstName);
    WriteText(block + 20, player.secondName);
    block[40] = player.height;
    block[41] = player.build;
    block[42] = player.breast1;
    block[43] = player.breast2;
    block[44] = player.spare;
    block[45] = player.hair1;
    block[46] = player.skin;
    block[47] = player.suit;
    block[48] = player.face;
    block[49] = player.hair2;
    block[50] = static_cast<uint8_t>(player.stamina);
    block[51] = static_cast<uint8_t>(player.morale);
    block[52] = static_cast<uint8_t>(player.physique);
    block[53] = static_cast<uint8_t>(player.attack);
    block[54] = static_cast<uint8_t>(player.defence);
    block[55] = player.hand;
}

}  // namespace

const char* CategoryFolder(uint8_t category) { return kCategoryFolders[category == 0 ? 0 : 1]; }

// The second player block has to end exactly at the file size: 127 + 56 = 183.
static_assert(kPlayerOffsets[1] + kPlayerBlockSize == kTeamFileSize);

bool DecodeTeamFile(const uint8_t* data, size_t size, TeamInfo& team)
{
    // The size is tested before the first byte is read. Extra bytes after the layout are ignored,
    // and a refusal leaves the team untouched.
    if (!data || size < kTeamFileSize || data[0] != kTeamFileVersion) return false;
    ReadText(data + kNameOffset, team.name);
    ReadText(data + kTitleOffset, team.title);
    for (int slot = 0; slot < 2; ++slot) DecodePlayer(data + kPlayerOffsets[slot], team.players[slot]);
    return true;
}

void EncodeTeamFile(const TeamInfo& team, uint8_t (&bytes)[kTeamFileSize])
{
    // The version, both texts and both blocks cover all of the array (1 + 20 + 50 + 2 * 56 = 183),
    // so the caller need not clear it.
    bytes[0] = kTeamFileVersion;
    WriteText(bytes + kNameOffset, team.name);
    WriteText(bytes + kTitleOffset, team.title);
    for (int slot = 0; slot < 2; ++slot) EncodePlayer(team.players[slot], bytes + kPlayerOffsets[slot]);
}

bool WriteTeamFile(const char* path, const TeamInfo& team)
{
    uint8_t bytes[kTeamFileSize];
    EncodeTeamFile(team, bytes);
    AtomicFileWriter writer;
    // The chain stops at the first failure, so Commit is reached only after the whole layout has
    // been written.
    return writer.Open(path) && writer.Write(bytes, sizeof bytes) && writer.Commit();
}
