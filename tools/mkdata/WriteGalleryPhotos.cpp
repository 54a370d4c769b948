// The photo gallery's photos "Photos\00000000" and on, with their list "Photos\dim.ini":
// each venue seen from its own pitch and athletes of the teams on the sand, at the
// aspects of the cameras that took them (wide, standard and upright). A photo's
// picture is a power-of-two texture; the list gives the size it is shown at.
#include "platform/Files.h"
#include "shell/data/PhotoDimensions.h"
#include "tools/mkdata/AthleteFigure.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/VenuePhotoRenderer.h"
#include "tools/mkdata/venues/VenueStyles.h"
#include "world/venue/PitchFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Figure {
    AthleteLook look;
    Vec3 feet;
    float heading;  // radians, 0 faces +z
};

struct Photo {
    int venue;  // index into g_VenueStyles
    PhotoView view;
    PhotoSize shown;    // the size dim.ini states
    int width, height;  // the texture's
    std::vector<Figure> figures;
};

constexpr float kHalfPi = 1.5707963f;

std::vector<Photo> Photos()
{
    const PhotoView overCourt = {{70.0f, 60.0f, 210.0f}, {-70.0f, 18.0f, -150.0f}, 55.0f};
    return {
        {0, overCourt, {1280, 720}, 512, 256, {}},
        {1, overCourt, {800, 600}, 512, 512, {}},
        {2, {{-150.0f, 40.0f, 150.0f}, {60.0f, 10.0f, -60.0f}, 50.0f}, {1920, 1080}, 512, 256, {}},
        {3, {{-60.0f, 45.0f, 190.0f}, {90.0f, 45.0f, -200.0f}, 55.0f}, {1024, 512}, 512, 256, {}},
        {4, {{0.0f, 70.0f, 230.0f}, {0.0f, 10.0f, -80.0f}, 50.0f}, {800, 600}, 512, 512, {}},
        {5, {{20.0f, 38.0f, 160.0f}, {-10.0f, 16.0f, -200.0f}, 55.0f}, {1280, 720}, 512, 256, {}},
        // Athletes in a half of the court, seen from its end line toward the net: a
        // pair, a closer pair, one upright portrait and a pair turned to each other.
        {5,
         {{78.0f, 14.0f, 4.0f}, {0.0f, 11.0f, 0.0f}, 45.0f},
         {1280, 720},
         512,
         256,
         {{{2, 1, 3, 1, 2}, {40.0f, 0.0f, -9.0f}, kHalfPi + 0.2f},
          {{4, 2, 3, 2, 1}, {42.0f, 0.0f, 9.0f}, kHalfPi - 0.25f}}},
        {0,
         {{70.0f, 13.0f, 0.0f}, {0.0f, 11.0f, 0.0f}, 40.0f},
         {800, 600},
         512,
         512,
         {{{1, 3, 7, 3, 3}, {48.0f, 0.0f, -6.0f}, kHalfPi + 0.35f},
          {{5, 1, 7, 1, 1}, {50.0f, 0.0f, 6.0f}, kHalfPi - 0.3f}}},
        {1,
         {{68.0f, 11.0f, 0.0f}, {0.0f, 11.0f, 0.0f}, 45.0f},
         {600, 800},
         256,
         512,
         {{{3, 4, 12, 2, 4}, {45.0f, 0.0f, 0.0f}, kHalfPi + 0.1f}}},
        {2,
         {{75.0f, 18.0f, 30.0f}, {30.0f, 9.0f, 0.0f}, 48.0f},
         {1024, 768},
         512,
         512,
         {{{1, 2, 20, 3, 2}, {32.0f, 0.0f, -6.0f}, kHalfPi * 0.4f},
          {{3, 1, 20, 1, 3}, {34.0f, 0.0f, 6.0f}, kHalfPi * 1.6f}}},
    };
}

bool WriteGalleryPhotos()
{
    if (!MakeDirectories("Photos")) return false;
    std::vector<PhotoSize> sizes;
    int index = 0;
    for (const Photo& photo : Photos()) {
        const VenueStyle& style = g_VenueStyles[photo.venue];
        std::vector<ArenaMesh> meshes;
        if (!PitchFile::Load((std::string("Palazzetti/") + style.name + "/Pitch.qpt").c_str(), meshes)) return false;
        std::vector<TexturedMesh> figures;
        for (const Figure& figure : photo.figures) AddAthleteFigure(figures, figure.look, figure.feet, figure.heading);
        PhotoScene scene;
        scene.meshes = &meshes;
        scene.figures = &figures;
        scene.shorelineX = style.shoreline;
        scene.waterHeight = style.waterHeight;
        const float aspect = static_cast<float>(photo.shown.width) / photo.shown.height;
        char name[32];
        std::snprintf(name, sizeof name, "Photos/%08i.kqt", index++);
        if (!SaveTexture(RenderVenuePhoto(scene, photo.view, photo.width, photo.height, aspect), name)) return false;
        sizes.push_back(photo.shown);
    }
    return WritePhotoList(kPhotoListPath, sizes);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("gallery photos", 61, WriteGalleryPhotos);
