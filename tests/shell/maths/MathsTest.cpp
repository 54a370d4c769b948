/*
 * Checks the vector, box, matrix and quaternion types. Their layout is checked at compile time,
 * because they are read as raw memory; the tests then compare results with hand-worked values, or
 * with a second route to the same result, such as a product matrix against two transforms in turn.
 * Together they pin down the conventions: matrix columns hold the axes, Multiply applies its right
 * operand first, and several methods may write over their own inputs.
 */
#include "shell/maths/Maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <type_traits>

// Vertex arrays and glLoadMatrixf read these types straight from memory.
static_assert(sizeof(Vec3) == 12 && offsetof(Vec3, z) == 8);
static_assert(sizeof(Vec2) == 8 && sizeof(Rgba) == 4 && offsetof(Rgba, a) == 3);
static_assert(sizeof(Matrix4) == 64 && sizeof(Quaternion) == 16 && offsetof(Quaternion, w) == 12);
static_assert(sizeof(Aabb) == 24 && offsetof(Aabb, max) == 12);
static_assert(std::is_trivially_copyable_v<Matrix4> && std::is_standard_layout_v<Matrix4>);

namespace {

// About 17 float steps at 1.0, and more than the rounding of the six-decimal constants in the
// Slerp table. A tolerance of 0 in the helpers below asks for equal values.
constexpr float kTolerance = 2e-6f;

Vec3 V(float x, float y, float z) {
    Vec3 v;
    v.Set(x, y, z);
    return v;
}

Quaternion Q(float x, float y, float z, float w) {
    Quaternion q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

Quaternion Normalised(Quaternion q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return Q(q.x / n, q.y / n, q.z / n, q.w / n);
}

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectQuat(const Quaternion& actual, const Quaternion& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

void ExpectMatrix(const Matrix4& actual, const Matrix4& expected, float tolerance = kTolerance) {
    // Elements run column by column: m[0] to m[2] is the x axis, m[4] to m[6] the y axis, and
    // m[12] to m[14] the translation.
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(actual.m[k], expected.m[k], tolerance) << "element " << k;
}

// A rotation with translation that is neither axis-aligned nor symmetric.
Matrix4 SampleTransform(const Vec3& translation) {
    Matrix4 m;
    m.FromQuaternion(Normalised(Q(1, 2, 3, 4)));
    m.SetTranslation(translation);
    return m;
}

}  // namespace

TEST(Vec3Test, NormalizeReturnsPreviousLengthAndKeepsZeroFinite) {
    struct Case {
        Vec3 in;
        bool horizontalOnly;
        float length;
        Vec3 out;
    };
    // NormalizeXZ drops y and measures the rest: (3, 5, 4) has length sqrt(9 + 16) = 5. A vector
    // too short to measure is cleared: 1e-30 squared is 1e-60, which a float holds as 0, so both
    // the result and the length are 0.
    const Case cases[] = {
        {V(3, 5, 4), true, 5.0f, V(0.6f, 0, 0.8f)},
        {V(0, 3, 4), false, 5.0f, V(0, 0.6f, 0.8f)},
        {V(0, 0, 0), false, 0.0f, V(0, 0, 0)},
        {V(0, 7, 0), true, 0.0f, V(0, 0, 0)},       // nothing left in the ground plane
        {V(1e-30f, 0, 0), false, 0.0f, V(0, 0, 0)},  // squared length underflows
    };
    for (const Case& c : cases) {
        Vec3 v = c.in;
        const float length = c.horizontalOnly ? v.NormalizeXZ() : v.Normalize();
        EXPECT_NEAR(length, c.length, kTolerance);
        ExpectVec(v, c.out);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    }
    Vec3 direction;
    ExpectVec(direction.SetDirectionXZ(-3, 4), V(-0.6f, 0, 0.8f));
}

TEST(Vec3Test, RotationsByFacingTurnPlusZTowardsPlusX) {
    struct Case {
        Facing facing;
        Vec3 in;
        Vec3 out;
    };
    // With facing (fx, fz) the turn is x' = x * fz + z * fx and z' = z * fz - x * fx, and y stays.
    // For (0.6, 0.8) and (0, 5, 5) that is 5 * 0.6 = 3 and 5 * 0.8 = 4. A fresh Facing does not
    // turn at all.
    const Case cases[] = {
        {Facing().Set(1, 0), V(0, 0, 1), V(1, 0, 0)},
        {Facing().Set(1, 0), V(1, 2, 0), V(0, 2, -1)},
        {Facing(), V(1, 2, 3), V(1, 2, 3)},
        {Facing().Set(0, -1), V(1, 2, 3), V(-1, 2, -3)},
        {Facing().Set(0.6f, 0.8f), V(0, 5, 5), V(3, 5, 4)},
    };
    for (const Case& c : cases) {
        Vec3 rotated, scaled;
        c.in.RotateY(rotated, c.facing);
        ExpectVec(rotated, c.out);
        // The factor applies to y as well: (3, 5, 4) becomes (6, 10, 8).
        c.facing.RotateScaled(scaled, c.in, 2.0f);
        ExpectVec(scaled, V(2 * c.out.x, 2 * c.out.y, 2 * c.out.z));
    }
    Facing facing;
    facing.Set(0.3f, -0.2f);
    facing.Reset();
    EXPECT_EQ(facing.x, 0.0f);
    EXPECT_EQ(facing.y, 0.0f);
    EXPECT_EQ(facing.z, 1.0f);
}

TEST(Vec3Test, ArithmeticAndCross) {
    Vec3 v;
    ExpectVec(v.Cross(V(1, 0, 0), V(0, 1, 0)), V(0, 0, 1));
    ExpectVec(v.Cross(V(1, 2, 3), V(4, 5, 6)), V(-3, 6, -3));
    EXPECT_FLOAT_EQ(V(1, 2, 3).Dot(V(4, -5, 6)), 12.0f);
    ExpectVec(v.WeightedSum(V(1, 2, 3), 2.0f, V(1, 1, 1), -1.0f), V(1, 3, 5));
    ExpectVec(v.MulAdd(V(1, 1, 1), V(1, 2, 3), 0.5f), V(1.5f, 2, 2.5f));
    // Component-wise operations may write one of their own inputs.
    v.Set(1, 2, 3);
    ExpectVec(v.Add(v, v), V(2, 4, 6));
    ExpectVec(v.MulComponents(v, V(1, 0.5f, -1)), V(2, 2, -6));
    // Chaining: the reference-returning forms act on the object itself.
    v.Clear().AddScaled(V(1, 2, 3), 2.0f);
    ExpectVec(v, V(2, 4, 6));
}

TEST(AabbTest, EmptySinglePointAndFaces) {
    Aabb box;
    box.Reset();
    EXPECT_FALSE(box.IsValid());
    EXPECT_FALSE(box.Contains(V(0, 0, 0)));

    box.Extend(V(1, 2, 3));
    ExpectVec(box.min, V(1, 2, 3), 0);
    ExpectVec(box.max, V(1, 2, 3), 0);
    // A single point has no extent, so the box is not valid, although it contains that point.
    EXPECT_FALSE(box.IsValid());
    EXPECT_TRUE(box.Contains(V(1, 2, 3)));

    box.Extend(V(1, 2, 5));  // grows along z only: already valid
    EXPECT_TRUE(box.IsValid());
    box.Extend(V(-1, 4, 3));
    ExpectVec(box.min, V(-1, 2, 3), 0);
    ExpectVec(box.max, V(1, 4, 5), 0);

    struct Case {
        Vec3 p;
        bool inside;
    };
    // The faces belong to the box, which spans -1 to 1, 2 to 4 and 3 to 5; 0.001 beyond a face is
    // outside.
    const Case cases[] = {
        {V(0, 3, 4), true},      {V(1, 3, 4), true},      {V(-1, 3, 4), true},
        {V(0, 2, 4), true},      {V(0, 4, 5), true},      {V(1, 4, 5), true},
        {V(-1, 2, 3), true},     {V(1.001f, 3, 4), false}, {V(0, 1.999f, 4), false},
        {V(0, 3, 5.001f), false}, {V(0, 3, 2.999f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.Contains(c.p), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;
}

TEST(Matrix4Test, DeterminantOfRows) {
    // 2 * (3 * 2 - 2 * 1) + 1 * (1 * 1 - 3 * 1) = 8 - 2 = 6. The second matrix is the identity
    // with two rows swapped, which turns the sign.
    EXPECT_FLOAT_EQ(Determinant3x3(2, 0, 1, 1, 3, 2, 1, 1, 2), 6.0f);
    EXPECT_FLOAT_EQ(Determinant3x3(0, 1, 0, 1, 0, 0, 0, 0, 1), -1.0f);
}

TEST(Matrix4Test, MultiplyTransformAndInverseRotate) {
    const Matrix4 a = SampleTransform(V(1, 2, 3));
    Matrix4 b;
    b.SetIdentity().ScaleAxes(2.0f).SetTranslation(V(-4, 0.5f, 7));
    Matrix4 ab;
    // The product applies b first and a second, as the two separate transforms below do.
    ab.Multiply(a, b);

    const Vec3 p = V(0.3f, -1.2f, 2.5f);
    Vec3 viaB, sequential, combined;
    b.TransformPoint(viaB, p);
    a.TransformPoint(sequential, viaB);
    ab.TransformPoint(combined, p);
    ExpectVec(combined, sequential, 1e-5f);

    Vec3 turned, back;
    a.TransformPoint(turned, p);
    // InverseRotate undoes the rotation alone, so the translation of a has to be taken off first.
    turned.Sub(turned, V(1, 2, 3));
    a.InverseRotate(back, turned);
    ExpectVec(back, p, 1e-5f);

    Vec3 axis;
    b.SetAxisY(V(0, 0, 3));
    b.GetAxisY(axis);
    ExpectVec(axis, V(0, 0, 3), 0);
    b.GetAxisZ(axis);
    ExpectVec(axis, V(0, 0, 2), 0);
    b.GetTranslation(axis);
    ExpectVec(axis, V(-4, 0.5f, 7), 0);
}

TEST(Matrix4Test, InvertAffineLeavesSmallOrMirroredBlocksUnchanged) {
    Matrix4 small, mirror, flat;
    small.SetIdentity().ScaleAxes(0.05f).SetTranslation(V(1, 2, 3));  // det 0.000125
    mirror.SetIdentity().SetTranslation(V(1, 2, 3));
    mirror.m[0] = -1.0f;  // det -1
    flat.SetIdentity().SetAxisZ(V(0, 0, 0));
    for (const Matrix4& m : {small, mirror, flat}) {
        Matrix4 out;
        // Sevens show whether out is written. When the determinant is too small (0.05 cubed),
        // negative or 0, the matrix has to come back as a copy, both in out and in the return
        // value.
        for (float& element : out.m) element = 7.0f;
        const Matrix4 returned = m.InvertAffine(out);
        ExpectMatrix(out, m, 0);
        ExpectMatrix(returned, m, 0);
    }
}

TEST(Matrix4Test, InvertAffineOfRotationAndTranslation) {
    // 90 degrees about z: x axis to +y, y axis to -x. The inverse is the transpose
    // with translation -(transpose * (1, 2, 3)) = (-2, 1, -3).
    Matrix4 m;
    m.SetIdentity().SetTranslation(V(1, 2, 3));
    m.m[0] = 0, m.m[1] = 1, m.m[4] = -1, m.m[5] = 0;
    Matrix4 expected;
    expected.SetIdentity().SetTranslation(V(-2, 1, -3));
    expected.m[0] = 0, expected.m[1] = -1, expected.m[4] = 1, expected.m[5] = 0;
    Matrix4 out;
    for (float& element : out.m) element = 7.0f;
    ExpectMatrix(m.InvertAffine(out), expected);
    ExpectMatrix(out, expected);

    // A general rotation with a scale: the product with the inverse is the identity.
    Matrix4 general = SampleTransform(V(1, 2, 3));
    // The determinant becomes 1.5 cubed, 3.375, so the inverse must undo a scale and not merely
    // transpose.
    general.ScaleAxes(1.5f);
    Matrix4 inverse, product, identity;
    general.InvertAffine(inverse);
    product.Multiply(general, inverse);
    ExpectMatrix(product, identity.SetIdentity(), 1e-5f);
}

TEST(QuaternionTest, FromQuaternionElementLayout) {
    // The table's convention: a quarter turn about z with positive w sends the
    // x column to -y and the y column to +x.
    const float h = std::sqrt(0.5f);
    Matrix4 m;
    // FromQuaternion must replace all 16 elements, the translation and the last row too; a 7 left
    // behind would show.
    for (float& element : m.m) element = 7.0f;
    m.FromQuaternion(Q(0, 0, h, h));
    Matrix4 expected;
    expected.SetIdentity();
    expected.m[0] = 0, expected.m[1] = -1, expected.m[4] = 1, expected.m[5] = 0;
    ExpectMatrix(m, expected);
}

TEST(QuaternionTest, FromMatrixInvertsFromQuaternion) {
    const float h = std::sqrt(0.5f);
    // At 180 degrees w is 0, so FromMatrix cannot rely on dividing by it. Among the cases each of
    // x, y, z and w is the largest component at least once.
    const Quaternion cases[] = {
        Q(0, 0, 0, 1),  Q(1, 0, 0, 0),  Q(0, 1, 0, 0),  Q(0, 0, 1, 0),  // identity, 180 about x, y, z
        Q(0, h, 0, h),  Q(0, 0, -h, h), Normalised(Q(1, 2, 3, 4)),
        Normalised(Q(0.9f, 0.2f, -0.3f, 0.1f)), Normalised(Q(0.1f, 0.8f, 0.3f, -0.2f)),
        Normalised(Q(-0.2f, 0.1f, 0.9f, 0.15f)),
    };
    for (const Quaternion& q : cases) {
        Matrix4 m;
        m.FromQuaternion(q).SetTranslation(V(5, 6, 7));
        Quaternion back;
        back.FromMatrix(m);
        const float dot = back.x * q.x + back.y * q.y + back.z * q.z + back.w * q.w;
        // q and -q are the same rotation, so either sign is accepted; the dot product tells which
        // one came back.
        const float sign = dot < 0 ? -1.0f : 1.0f;
        ExpectQuat(back, Q(sign * q.x, sign * q.y, sign * q.z, sign * q.w), 1e-5f);
    }
}

TEST(QuaternionTest, SlerpLinearAboveCosineNineTenthsSphericalBelow) {
    // a is the identity and b = (sqrt(1 - c^2), 0, 0, c) * sign, so a . b = c * sign.
    // Expected values from the double-precision formulas.
    struct Case {
        float cosine;
        float sign;
        float t;
        float x, w;
    };
    const Case cases[] = {
        {0.95f, 1, 0.25f, 0.078805f, 0.996890f},   // linear blend, normalised
        {0.95f, -1, 0.25f, 0.078805f, 0.996890f},  // b flipped onto the shorter arc
        {0.9f, 1, 0.25f, 0.111075f, 0.993812f},    // the boundary itself is linear
        {0.89f, 1, 0.25f, 0.118087f, 0.993003f},   // spherical
        {0.0f, 1, 0.5f, 0.707107f, 0.707107f},
        {0.95f, 1, 0.0f, 0.0f, 1.0f},
        {0.95f, -1, 1.0f, 0.312250f, 0.95f},
        {0.5f, 1, 1.0f, 0.866025f, 0.5f},
        {0.5f, -1, 1.0f, 0.866025f, 0.5f},
        {0.5f, -1, 0.0f, 0.0f, 1.0f},
    };
    const Quaternion a = Q(0, 0, 0, 1);
    for (const Case& c : cases) {
        // Makes b unit length. For cosine 0.95 and t 0.25, s is 0.312250 and the blend (0.078063,
        // 0.9875) has length 0.990581; dividing gives 0.078805 and 0.996890. At 0.9 the spherical
        // formula would give x 0.112518, far enough from 0.111075 to tell the branches apart.
        const float s = std::sqrt(1.0f - c.cosine * c.cosine);
        const Quaternion b = Q(c.sign * s, 0, 0, c.sign * c.cosine);
        Quaternion result;
        result.Slerp(a, b, c.t);
        ExpectQuat(result, Q(c.x, 0, 0, c.w));
    }
}

TEST(QuaternionTest, SlerpOfOppositeSignsAndShortInputs) {
    const Quaternion q = Normalised(Q(1, 2, 3, 4));
    const Quaternion minusQ = Q(-q.x, -q.y, -q.z, -q.w);
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        Quaternion result;
        result.Slerp(q, minusQ, t);
        // Without the flip onto the shorter arc, t = 0.5 would blend q and -q to zero.
        ExpectQuat(result, q);
    }
    // Only the linear blend is renormalised.
    Quaternion result;
    ExpectQuat(result.Slerp(Q(0, 0, 0, 1), Q(0, 0, 0, 0.95f), 1.0f), Q(0, 0, 0, 1));
    // The dot product 0.95 above takes the linear branch, whose result is stretched to length 1.
    // Here it is 0.4, so the spherical branch returns its second input, of length 0.5, as it is.
    ExpectQuat(result.Slerp(Q(0, 0, 0, 1), Q(0, 0.3f, 0, 0.4f), 1.0f), Q(0, 0.3f, 0, 0.4f));
    // The result may be written over either input.
    Quaternion a = Q(0, 0, 0, 1);
    const Quaternion b = Q(1, 0, 0, 0);
    a.Slerp(a, b, 0.5f);
    ExpectQuat(a, Q(0.707107f, 0, 0, 0.707107f));
}

TEST(MathsTest, InitAxisVectors) {
    // Nines in each component show that InitAxisVectors sets them all and does not rely on what
    // was there.
    g_WorldOrigin.Set(9, 9, 9);
    g_WorldUp.Set(9, 9, 9);
    InitAxisVectors();
    ExpectVec(g_WorldOrigin, V(0, 0, 0), 0);
    ExpectVec(g_WorldUp, V(0, 1, 0), 0);
}
