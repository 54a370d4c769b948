#include "world/venue/ArenaCollision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A floor square outside the court at y = 0, a wall at x = 150 facing -x, and a post
// (a thin upright box) at (140, 0..20, -110).
ArenaCollision Fixture()
{
    ArenaCollision set;
    const Vec3 floor[4] = {{135, 0, 105}, {200, 0, 105}, {200, 0, 200}, {135, 0, 200}};
    const uint16_t floorIndices[6] = {0, 2, 1, 0, 3, 2};
    set.AddTriangles(floor, 4, floorIndices, 6);
    const Vec3 wall[4] = {{150, 0, -50}, {150, 0, 50}, {150, 30, 50}, {150, 30, -50}};
    const uint16_t wallIndices[6] = {0, 1, 2, 0, 2, 3};
    set.AddTriangles(wall, 4, wallIndices, 6);
    // The post's four sides, each two triangles facing out.
    const Vec3 post[8] = {{139, 0, -111}, {141, 0, -111}, {141, 0, -109}, {139, 0, -109},
                          {139, 20, -111}, {141, 20, -111}, {141, 20, -109}, {139, 20, -109}};
    const uint16_t postIndices[24] = {3, 2, 6, 3, 6, 7, 2, 1, 5, 2, 5, 6, 1, 0, 4, 1, 4, 5, 0, 3, 7, 0, 7, 4};
    set.AddTriangles(post, 8, postIndices, 24);
    set.Sort();
    return set;
}

}  // namespace

TEST(CollisionTriangle, FaceHitNeedsTheCentreInFrontAndNearerThanTheRadius)
{
    CollisionTriangle t;
    ASSERT_TRUE(t.Build(Vec3{0, 0, 0}, Vec3{0, 0, 10}, Vec3{10, 0, 0}));
    ASSERT_NEAR(t.normal.y, 1.0f, 1e-6f);  // (A - B) x (A - C) points up here
    Vec3 point, normal;
    struct Case {
        float height;
        bool hits;
    } cases[] = {{0.0f, false}, {0.5f, true}, {1.0f - 0.0005f, false}, {-0.5f, false}};
    for (const Case& c : cases) {
        const float d = t.HitFace(Vec3{2, c.height, 2}, 1.0f, point, normal);
        EXPECT_EQ(d > 0, c.hits) << c.height;
        if (c.hits) {
            EXPECT_FLOAT_EQ(d, c.height);
            EXPECT_FLOAT_EQ(point.y, 0.0f);
            EXPECT_FLOAT_EQ(normal.y, 1.0f);
        }
    }
    // Over the edge but not the inside of the face: only the edge test finds it.
    EXPECT_LT(t.HitFace(Vec3{-0.5f, 0.5f, 2}, 1.0f, point, normal), 0.0f);
    const float d = t.HitEdges(Vec3{-0.5f, 0.5f, 2}, 1.0f, point, normal);
    EXPECT_NEAR(d, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(point.x, 0.0f, 1e-5f);
    EXPECT_NEAR(normal.x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(normal.y, std::sqrt(0.5f), 1e-5f);
    // Near a corner.
    EXPECT_GT(t.HitEdges(Vec3{-0.3f, 0.3f, -0.3f}, 1.0f, point, normal), 0.0f);
    EXPECT_NEAR(point.x, 0.0f, 1e-5f);
    EXPECT_NEAR(point.z, 0.0f, 1e-5f);
    EXPECT_LT(t.HitEdges(Vec3{-1.5f, 0.3f, 2}, 1.0f, point, normal), 0.0f);
}

TEST(CollisionTriangle, DegenerateCornersAreRefused)
{
    CollisionTriangle t;
    EXPECT_FALSE(t.Build(Vec3{0, 0, 0}, Vec3{1, 1, 1}, Vec3{2, 2, 2}));
    ArenaCollision set;
    const Vec3 p[3] = {{140, 0, 0}, {150, 0, 0}, {160, 0, 0}};
    const uint16_t bad[6] = {0, 1, 2, 0, 1, 7};
    EXPECT_EQ(set.AddTriangles(p, 3, bad, 6), 0);
}

TEST(ArenaCollision, BallRestingOnTheSandAndAgainstAWall)
{
    const ArenaCollision set = Fixture();
    Vec3 point, normal;
    ASSERT_TRUE(set.CollideSphere(Vec3{160, 0.8f, 150}, 1.0f, point, normal));
    EXPECT_NEAR(normal.y, 1.0f, 1e-6f);
    EXPECT_NEAR(point.y, 0.0f, 1e-6f);
    EXPECT_FALSE(set.CollideSphere(Vec3{160, 1.2f, 150}, 1.0f, point, normal));
    ASSERT_TRUE(set.CollideSphere(Vec3{149.5f, 10, 0}, 1.0f, point, normal));
    EXPECT_NEAR(std::fabs(normal.x), 1.0f, 1e-6f);
    // Past the wall's end the edge pass gives a normal from its edge toward the centre.
    ASSERT_TRUE(set.CollideSphere(Vec3{149.5f, 10, 50.5f}, 1.0f, point, normal));
    EXPECT_NEAR(point.z, 50.0f, 1e-4f);
    EXPECT_GT(normal.z, 0.5f);
}

TEST(ArenaCollision, BallAgainstAPostFaceAndCorner)
{
    const ArenaCollision set = Fixture();
    Vec3 point, normal;
    ASSERT_TRUE(set.CollideSphere(Vec3{140, 10, -108.4f}, 1.0f, point, normal));  // the +z face
    EXPECT_NEAR(normal.z, 1.0f, 1e-5f);
    EXPECT_NEAR(point.z, -109.0f, 1e-5f);
    // Off the corner edge at (141, y, -109): the normal leans out between the two faces.
    ASSERT_TRUE(set.CollideSphere(Vec3{141.5f, 10, -108.5f}, 1.0f, point, normal));
    EXPECT_NEAR(point.x, 141.0f, 1e-4f);
    EXPECT_NEAR(point.z, -109.0f, 1e-4f);
    EXPECT_NEAR(normal.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(normal.z, std::sqrt(0.5f), 1e-4f);
    EXPECT_FALSE(set.CollideSphere(Vec3{142.5f, 10, -107.5f}, 1.0f, point, normal));
}

TEST(ArenaCollision, TheCourtBoxNeverCollides)
{
    ArenaCollision set;
    const Vec3 p[3] = {{90, 0, 40}, {110, 0, 60}, {110, 0, 40}};
    const uint16_t i[3] = {0, 1, 2};
    set.AddTriangles(p, 3, i, 3);
    set.Sort();
    Vec3 point, normal;
    EXPECT_FALSE(set.CollideSphere(Vec3{100, 0.5f, 45}, 1.0f, point, normal));
    EXPECT_FALSE(set.CollideSphere(Vec3{100, 5, 50}, 10.0f, point, normal));
}
