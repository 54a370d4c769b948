#include "world/bodies/BodyModel.h"

const uint8_t g_BodyPartBones[kCollisionPartCount] = {9, 11, 15, 12, 16, 13, 17, 14, 5, 2, 6, 3};

BodyModel::BodyModel() { ResetState(); }
BodyModel::~BodyModel() = default;

void BodyModel::ResetState()
{
    shadowCountdown = 255;
    lookBlend = -1.0f;
    headLook = Quaternion{0.0f, 0.0f, 0.0f, 1.0f};
    box.Reset();
    for (Matrix4& m : breastBones) m.SetIdentity();
    neckMatrix.SetIdentity();
    for (BodyPart& part : parts) part.matrix.SetIdentity();
}

void BodyModel::BuildFromLooks(bool, const BodyLooks*, BodyLibrary*, AnimationBank*) {}
void BodyModel::ComposeSkin(uint8_t, uint8_t) {}
void BodyModel::RenderPortrait() {}
void BodyModel::Unload() {}
void BodyModel::Update(float, const Vec3&) {}
void BodyModel::Pose(const Vec3&, float) {}
void BodyModel::UpdateSkeleton() {}
void BodyModel::Draw() {}
void BodyModel::DrawHair() {}
bool BodyModel::InView() const { return false; }
void BodyModel::RenderShadow(bool) {}
void BodyModel::DrawProjectedShadow() {}
void BodyModel::DrawBlobShadow(Texture*) {}
void BodyModel::SetUpParts(BodyLibrary*) {}
void BodyModel::UpdatePartBoxes(bool) {}
bool BodyModel::CollideSphere(const Vec3&, float) { return false; }
bool BodyModel::SegmentHits(const Vec3&, const Vec3&) { return false; }
void BodyModel::InitHair() {}
void BodyModel::ResetHair() {}
void BodyModel::SimulateHair(float) {}
void BodyModel::PoseHair(bool) {}
void BodyModel::ConstrainHairNode(const Vec3&, const Vec3&, Vec3&, float, float, float) {}
void BodyModel::CollideHairWithHead(Vec3&, Vec3&, const Vec3&) {}
