// The photo of each venue, "Palazzetti\<VENUE>\photo", that the venue choice shows:
// the venue's own pitch, as its pitch file holds it, seen from the open side of the
// court toward its stands and what stands behind them: buildings, trees, the sea.
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/VenuePhotoRenderer.h"
#include "tools/mkdata/VenueStyles.h"
#include "world/venue/PitchFile.h"

#include <string>

namespace {

constexpr int kPhotoSize = 256;

bool WriteVenuePhotos()
{
    for (const VenueStyle& style : g_VenueStyles) {
        const std::string folder = std::string("Palazzetti/") + style.name;
        std::vector<ArenaMesh> meshes;
        if (!PitchFile::Load((folder + "/Pitch.qpt").c_str(), meshes)) return false;
        PhotoScene scene;
        scene.meshes = &meshes;
        scene.shorelineX = style.shoreline;
        scene.waterHeight = style.waterHeight;
        PhotoView view;
        // From the open side of the court, over it toward the stands and what stands
        // behind them, with the sea to the right.
        view.eye = {70.0f, 60.0f, 210.0f};
        view.target = {-70.0f, 18.0f, -150.0f};
        view.fovDegrees = 62.0f;
        if (style.kind == VenueKind::LightHouse) {  // up to the lighthouse by the shore
            view.eye = {-60.0f, 45.0f, 190.0f};
            view.target = {90.0f, 45.0f, -200.0f};
        } else if (style.kind == VenueKind::Tropical) {  // the huts under the palms
            view.eye = {20.0f, 38.0f, 160.0f};
            view.target = {-10.0f, 16.0f, -200.0f};
        }
        if (!SaveTexture(RenderVenuePhoto(scene, view, kPhotoSize), folder + "/photo.kqt")) return false;
    }
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue photos", 60, WriteVenuePhotos);
