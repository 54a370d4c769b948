// The people's data beside their body meshes: the special athletes' bodies, the
// collision and shadow parts, the skins with their faces, the 41 suits, the hair styles
// with their colours, the shared textures the meshes name, and the referee's clothes.
#include <cstdio>
#include <string>

#include "graphics/models/ModelFile.h"
#include "graphics/models/SkinnedModelFile.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/BodyMeshBuilder.h"
#include "tools/mkdata/BodyPartsBuilder.h"
#include "tools/mkdata/BodyTextures.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/HairBuilder.h"

namespace {

// Indexed by the part number handed to BuildCollisionPart, so the order here must follow that
// function's numbering. Right comes before left, the reverse of the shadow names, so an index into
// one table doesn't fit the other.
constexpr const char* kCollisionFiles[12] = {"chest",  "head",   "arm-r",   "arm-l",   "forearm-r", "forearm-l",
                                             "hand-r", "hand-l", "thigh-r", "thigh-l", "leg-r",     "leg-l"};
// Indexed by BuildShadowPart's own numbering; moving an entry would save a part under another
// part's name.
constexpr const char* kShadowNames[16] = {"Pelvis", "chest-1", "Thigh-L", "leg-L",     "Foot-L", "Thigh-R",
                                          "leg-R",  "Foot-R",  "chest-2", "Head",      "Arm-L",  "Forearm-L",
                                          "Hand-L", "Arm-R",   "Forearm-R", "Hand-R"};

// Takes the path without its extension, unlike SaveModel and SaveSkinned. Each call draws one
// number from NextRandom, so adding, dropping or reordering saves changes the number that later
// images get.
bool Save(const TextureImage& image, const std::string& path)
{
    return image.Write((path + ".kqt").c_str(), NextRandom() % 4);
}

// The model is built in memory first; if ModelFile::Write fails, the && skips the save and no file
// is written for it.
bool SaveModel(const std::vector<ModelSubmesh>& submeshes, const std::string& path)
{
    ByteWriter writer;
    return ModelFile::Write(writer, submeshes) && writer.Save(path.c_str());
}

bool SaveSkinned(const SkinnedModelData& data, const std::string& path)
{
    ByteWriter writer;
    return SkinnedModelFile::Write(writer, false, data) && writer.Save(path.c_str());
}

// Pads to three digits, so 7 gives "007" and 41 gives "041". The buffer holds seven characters and
// the terminator.
std::string Numbered(int n)
{
    char text[8];
    snprintf(text, sizeof text, "%03d", n);
    return text;
}

// Shared by the athletes and the referee, with only the shape and the root folder differing. It
// stops at the first failure and leaves the files already written in place.
bool WriteParts(const BodyShape& shape, const std::string& folder)
{
    if (!MakeDirectories((folder + "/collision").c_str()) || !MakeDirectories((folder + "/shadow").c_str()))
        return false;
    for (int part = 0; part < 12; ++part)
        if (!SaveModel(BuildCollisionPart(shape, part), folder + "/collision/" + kCollisionFiles[part] + ".qmd"))
            return false;
    for (int index = 0; index < 16; ++index)
        if (!SaveModel(BuildShadowPart(shape, index), folder + "/shadow/" + kShadowNames[index] + ".qmd"))
            return false;
    return true;
}

bool WriteAthletes()
{
    // This one shape serves the collision parts, the shadow parts and the hair; Body1 and Body2
    // are built from variants of their own but get no separate parts.
    const BodyShape shape = MakeBodyShape(BodyVariant::Athlete);
    ByteWriter tavro, voskara;
    if (!MakeDirectories("Models/Woman") || !MakeDirectories("Models/textures")) return false;
    if (!SaveSkinned(BodyMeshBuilder(BodyVariant::Tavro).Build(), "Models/Woman/Body1.qhr") ||
        !SaveSkinned(BodyMeshBuilder(BodyVariant::Voskara).Build(), "Models/Woman/Body2.qhr"))
        return false;
    if (!WriteParts(shape, "Models/Woman")) return false;
    // Skins and faces count from 1: skin 2, face 3 becomes "Models/Woman/Skin/002/003.kqt", beside
    // that skin's main and body images.
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        const std::string folder = "Models/Woman/Skin/" + Numbered(skin);
        if (!MakeDirectories(folder.c_str())) return false;
        const SkinTone tone = AthleteSkinTone(skin);
        if (!Save(MainTexture(tone, false), folder + "/main") || !Save(BodyTexture(tone), folder + "/body"))
            return false;
        for (int face = 1; face <= kFacesPerSkin; ++face)
            if (!Save(FaceTexture(tone, face), folder + "/" + Numbered(face))) return false;
    }
    if (!MakeDirectories("Models/Woman/Suit")) return false;
    for (int suit = 1; suit <= kSuitCount; ++suit)
        if (!Save(SuitTexture(suit), "Models/Woman/Suit/" + Numbered(suit))) return false;
    for (int style = 1; style <= kHairStyleCount; ++style) {
        const std::string folder = "Models/Woman/Hair/" + Numbered(style);
        // Nothing creates "Models/Woman/Hair" separately, so this relies on MakeDirectories making
        // missing parents too.
        if (!MakeDirectories(folder.c_str())) return false;
        // A style gets exactly one model file, and its extension tells which kind: .qhr for
        // skinned hair, .qmd for static.
        const bool written = HairStyleIsSkinned(style) ? SaveSkinned(BuildSkinnedHair(shape, style), folder + "/model.qhr")
                                                       : SaveModel(BuildStaticHair(shape, style), folder + "/model.qmd");
        if (!written) return false;
        // HairTexture takes only the colour, yet the images are saved again in every style's
        // folder, next to the model.
        for (int colour = 1; colour <= kHairColourCount; ++colour)
            if (!Save(HairTexture(colour), folder + "/" + Numbered(colour))) return false;
    }
    // The records the meshes name; each body draws its own images through them.
    const SkinTone first = AthleteSkinTone(1);
    // Tone 1 supplies the main, body and face images, but the hair uses colour 2. "Tmain" takes
    // tone 3 and is the one call here that passes true to MainTexture.
    return Save(MainTexture(first, false), "Models/textures/main") && Save(BodyTexture(first), "Models/textures/body") &&
           Save(FaceTexture(first, 1), "Models/textures/face") && Save(HairTexture(2), "Models/textures/hair") &&
           Save(MainTexture(AthleteSkinTone(3), true), "Models/textures/Tmain");
}

bool WriteReferee()
{
    const BodyShape shape = MakeBodyShape(BodyVariant::Referee);
    if (!MakeDirectories("Models/Referee/textures") || !WriteParts(shape, "Models/Referee")) return false;
    for (int tone = 1; tone <= kRefereeTones; ++tone) {
        const std::string folder = "Models/Referee/Skin/" + Numbered(tone);
        if (!MakeDirectories(folder.c_str())) return false;
        const SkinTone skin = RefereeSkinTone(tone);
        if (!Save(BodyTexture(skin), folder + "/skin") || !Save(RefereeFeetTexture(skin), folder + "/piede"))
            return false;
        // The numbered faces share the folder with "skin" and "piede", whose names can't collide
        // with digits.
        for (int face = 1; face <= kRefereeFaces; ++face)
            if (!Save(FaceTexture(skin, face), folder + "/" + Numbered(face))) return false;
    }
    if (!MakeDirectories("Models/Referee/Hair")) return false;
    for (int colour = 1; colour <= kRefereeHairColours; ++colour)
        if (!Save(HairTexture(colour), "Models/Referee/Hair/" + Numbered(colour))) return false;
    // Shirt numbers aren't padded here: the first file is "shirt1", not "shirt001".
    for (int shirt = 1; shirt <= kRefereeShirts; ++shirt)
        if (!Save(RefereeShirtTexture(shirt), "Models/Referee/textures/shirt" + std::to_string(shirt))) return false;
    // The names the referee's mesh gives its materials: never those of the athletes' textures.
    const SkinTone tone = RefereeSkinTone(1);
    return Save(FaceTexture(tone, 1), "Models/Referee/textures/Fref") &&
           Save(HairTexture(1), "Models/Referee/textures/Href") &&
           Save(RefereeFeetTexture(tone), "Models/Referee/textures/Pref") &&
           Save(BodyTexture(tone), "Models/Referee/textures/Skref") &&
           Save(RefereeShirtTexture(1), "Models/Referee/textures/Sref") &&
           Save(RefereeShortsTexture(), "Models/Referee/textures/Bref");
}

// The referee is written only once all the athletes' files have succeeded.
bool WriteBodies() { return WriteAthletes() && WriteReferee(); }

}  // namespace

DNV_REGISTER_DATA_WRITER("bodies", 41, WriteBodies);
