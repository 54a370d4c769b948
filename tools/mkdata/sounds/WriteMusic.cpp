// The music: one piece for each venue in "sound\music.wav", which the match streams
// on a loop, and the menu music "sounds\credits.wav" that plays while a menu is open
// over play. Each piece is a chord progression in its venue's tempo, key and groove,
// with a pad, a bass line, a plucked arpeggio and drums, and lasts a whole number of
// eight-bar phrases of at least a minute.
#include "platform/Files.h"
#include "shell/sound/WavFile.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/venues/VenueStyles.h"
#include "tools/mkdata/sounds/MusicSynth.h"
#include "tools/mkdata/sounds/SoundSynth.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kMinimumSeconds = 60.0f;
constexpr int kPhraseBars = 8;

enum Groove {
    kStraight,     // kick on one and three, snare on two and four
    kFourOnFloor,  // kick on every beat
    kOffbeat,      // chords stabbed on the off-beats, a dropped kick
    kShuffle,      // swung eighths
    kBrushes,      // no kick, soft snare on two and four
};

struct Piece {
    float bpm;
    int root;  // MIDI note of the key's tonic, bass octave
    bool minor;
    int progression[4];  // scale degrees 0 to 6, one a bar
    Groove groove;
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// The venues in the order of the venue styles, then the menu music.
const Piece kVenuePieces[6] = {
    {104.0f, 43, false, {0, 4, 5, 3}, kStraight},    // Camping: G, I-V-vi-IV
    {122.0f, 45, true, {0, 5, 2, 6}, kFourOnFloor},  // City: A minor, i-VI-III-VII
    {96.0f, 41, false, {0, 3, 0, 4}, kShuffle},      // Countryside: F, I-IV-I-V
    {88.0f, 38, true, {0, 3, 5, 4}, kStraight},      // Light House: D minor, i-iv-VI-V
    {100.0f, 46, false, {1, 4, 0, 5}, kBrushes},     // Mansion: Bb, ii-V-I-vi
    {112.0f, 40, false, {0, 3, 4, 3}, kOffbeat},     // Tropical island: E, I-IV-V-IV
};
const Piece kMenuPiece = {84.0f, 36, false, {0, 5, 1, 4}, kBrushes};  // C, I-vi-ii-V

// The MIDI note of a chord tone: degree of the scale, tone 0 root, 1 third, 2 fifth.
int ChordNote(const Piece& piece, int degree, int tone, int octave)
{
    const int* scale = piece.minor ? kMinor : kMajor;
    const int step = degree + tone * 2;
    return piece.root + 12 * octave + scale[step % 7] + 12 * (step / 7);
}

MusicLoop Compose(const Piece& piece)
{
    const float barSeconds = 60.0f / piece.bpm * 4.0f;
    int bars = static_cast<int>(std::ceil(kMinimumSeconds / barSeconds));
    bars = (bars + kPhraseBars - 1) / kPhraseBars * kPhraseBars;
    MusicLoop loop(piece.bpm, bars);
    const float beat = loop.BeatSeconds();
    const float swing = piece.groove == kShuffle ? beat * 0.16f : 0.0f;
    auto eighth = [&](int bar, int index) { return bar * barSeconds + index * beat / 2 + (index % 2 ? swing : 0.0f); };

    for (int bar = 0; bar < bars; ++bar) {
        const int degree = piece.progression[bar % 4];
        const int phrase = bar / kPhraseBars;
        const float start = bar * barSeconds;
        // Pad: the triad held over the bar (stabs on the off-beats for the offbeat groove).
        for (int tone = 0; tone < 3; ++tone) {
            const float hz = NoteHz(ChordNote(piece, degree, tone, 2));
            if (piece.groove == kOffbeat)
                for (int e = 1; e < 8; e += 2) loop.Pluck(eighth(bar, e), hz, 0.12f, 0.08f);
            else
                loop.Pad(start, barSeconds * 0.95f, hz, 0.08f);
        }
        // Bass: root on one, the fifth on three, passing notes between.
        const int root = ChordNote(piece, degree, 0, 0);
        const int fifth = ChordNote(piece, degree, 2, 0);
        loop.Bass(start, beat * 1.4f, NoteHz(root), 0.26f);
        loop.Bass(eighth(bar, 3), beat * 0.45f, NoteHz(root), 0.17f);
        loop.Bass(start + 2 * beat, beat * 1.4f, NoteHz(fifth), 0.23f);
        loop.Bass(eighth(bar, 7), beat * 0.45f, NoteHz(bar % 2 ? root + 12 : fifth), 0.17f);
        // Arpeggio: chord tones up and down, a new order every other phrase.
        static const int kOrders[2][8] = {{0, 1, 2, 1, 0, 2, 1, 2}, {2, 1, 0, 1, 2, 0, 2, 1}};
        const int* order = kOrders[phrase % 2];
        for (int e = 0; e < 8; ++e) {
            if (piece.groove == kBrushes && e % 2) continue;
            const int octave = (e == 5 && bar % 2) ? 4 : 3;
            loop.Pluck(eighth(bar, e), NoteHz(ChordNote(piece, degree, order[e], octave)), 0.12f, 0.22f);
        }
        // Drums.
        for (int b = 0; b < 4; ++b) {
            const float at = start + b * beat;
            const bool kick = piece.groove == kFourOnFloor || (piece.groove != kBrushes && b % 2 == 0) ||
                              (piece.groove == kOffbeat && b == 2);
            if (kick && !(piece.groove == kOffbeat && b == 0)) loop.Kick(at, 0.55f);
            if (b % 2 == 1) loop.Snare(at, piece.groove == kBrushes ? 0.12f : 0.28f);
        }
        for (int e = 0; e < 8; ++e) loop.HiHat(eighth(bar, e), e % 2 ? 0.10f : 0.06f, e == 7 && bar % 2);
        // The last bar of each phrase ends with a fill.
        if (bar % kPhraseBars == kPhraseBars - 1 && piece.groove != kBrushes)
            for (int s = 0; s < 4; ++s) loop.Snare(start + 3 * beat + s * beat / 4, 0.12f + 0.04f * s);
    }
    return loop;
}

bool WritePiece(const Piece& piece, const std::string& path)
{
    const MusicLoop loop = Compose(piece);
    const std::vector<uint8_t> bytes = loop.Bytes(0.8f);
    return WriteWavFile(path.c_str(), MonoFormat(kMusicRate), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool WriteMusic()
{
    int venue = 0;
    for (const VenueStyle& style : g_VenueStyles) {
        const std::string folder = std::string("Palazzetti/") + style.name + "/sound/";
        if (!MakeDirectories(folder.c_str()) || !WritePiece(kVenuePieces[venue++], folder + "music.wav")) return false;
    }
    return MakeDirectories("sounds") && WritePiece(kMenuPiece, "sounds/credits.wav");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("music", 54, WriteMusic);
