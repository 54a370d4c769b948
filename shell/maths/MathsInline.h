// Definitions of the small maths operations that the simulation calls many times a
// step, kept inline so the compiler can fold them into their callers.
#pragma once
#include <cmath>
#include <cstring>

namespace maths_detail {
// Finite rather than infinity, so a point must lie within plus or minus 1e8 on each axis for
// Extend to take it into an empty box.
constexpr float kEmptyBound = 1e8f;  // the empty box's corners
}

// Takes its values as arguments, so a caller such as Add has computed all three before x changes
// and may be given this vector as an operand. Returns a copy, unlike Clear and CopyAssign: a call
// chained onto the result changes the copy, not this vector.
inline Vec3 Vec3::Set(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

inline Vec3& Vec3::Clear() {
    x = y = z = 0.0f;
    return *this;
}

inline Vec3 Vec3::Assign(const Vec3& v) { return Set(v.x, v.y, v.z); }

inline Vec3& Vec3::CopyAssign(const Vec3& v) {
    Set(v.x, v.y, v.z);
    return *this;
}

inline Vec3 Vec3::CopyFrom(const Vec3& v) { return Set(v.x, v.y, v.z); }

inline Vec3 Vec3::Add(const Vec3& a, const Vec3& b) { return Set(a.x + b.x, a.y + b.y, a.z + b.z); }

inline Vec3 Vec3::AddAssign(const Vec3& v) { return Set(x + v.x, y + v.y, z + v.z); }

inline Vec3 Vec3::Sub(const Vec3& a, const Vec3& b) { return Set(a.x - b.x, a.y - b.y, a.z - b.z); }

inline Vec3 Vec3::Scale(float s) { return Set(s * x, s * y, s * z); }

inline Vec3 Vec3::SetScaled(const Vec3& v, float s) { return Set(s * v.x, s * v.y, s * v.z); }

inline Vec3 Vec3::MulAdd(const Vec3& a, const Vec3& b, float s) {
    return Set(a.x + s * b.x, a.y + s * b.y, a.z + s * b.z);
}

inline Vec3 Vec3::AddScaled(const Vec3& v, float s) { return Set(x + s * v.x, y + s * v.y, z + s * v.z); }

inline Vec3 Vec3::WeightedSum(const Vec3& a, float s, const Vec3& b, float t) {
    return Set(s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z);
}

inline Vec3 Vec3::MulComponents(const Vec3& a, const Vec3& b) {
    return Set(a.x * b.x, a.y * b.y, a.z * b.z);
}

inline float Vec3::Dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }

// Neither operand may be this vector, because x is overwritten before y and z read a.x and b.x.
// The order of the operands sets the sign: (1,0,0) with (0,1,0) gives (0,0,1).
inline Vec3 Vec3::Cross(const Vec3& a, const Vec3& b) {
    x = a.y * b.z - a.z * b.y;
    y = a.z * b.x - a.x * b.z;
    z = a.x * b.y - a.y * b.x;
    return *this;
}

inline float Vec3::LengthSquared() const { return x * x + y * y + z * z; }

inline float Vec3::Length() const { return std::sqrt(LengthSquared()); }

// Returns the length from before the division, so one call gives both direction and distance:
// (3,0,4) becomes (0.6,0,0.8) and returns 5.
inline float Vec3::Normalize() {
    const float length = Length();
    if (length == 0.0f) {
        // Also catches vectors so short that the squared length underflows: they
        // become zero instead of infinite.
        Clear();
        return 0.0f;
    }
    Scale(1.0f / length);
    return length;
}

// The height goes first so that it does not count in the length: (3,7,4) returns 5, and a vertical
// vector becomes zero and returns 0.
inline float Vec3::NormalizeXZ() {
    y = 0.0f;
    return Normalize();
}

// The facing holds the sine in x and the cosine in z and must have unit length there, or the
// result is scaled too. Facing x 1, z 0 turns (0,0,1) into (1,0,0). out must be another vector
// than this one, since out.x is written before x is read for out.z.
inline void Vec3::RotateY(Vec3& out, const Facing& facing) const {
    const float s = facing.x;
    const float c = facing.z;
    out.x = c * x + s * z;
    out.y = y;
    out.z = c * z - s * x;
}

// The same turn as Vec3::RotateY with a scale k on all three axes, height included; out must not
// be v.
inline void Facing::RotateScaled(Vec3& out, const Vec3& v, float k) const {
    const float s = x;
    const float c = z;
    out.x = k * (c * v.x + s * v.z);
    out.y = k * v.y;
    out.z = k * (c * v.z - s * v.x);
}

// Puts min above max on every axis, so Contains is false for any point and the first Extend makes
// its point both corners.
inline Aabb Aabb::Reset() {
    min.Set(maths_detail::kEmptyBound, maths_detail::kEmptyBound, maths_detail::kEmptyBound);
    max.Set(-maths_detail::kEmptyBound, -maths_detail::kEmptyBound, -maths_detail::kEmptyBound);
    return *this;
}

// A NaN coordinate fails both comparisons and leaves that axis unchanged. The returned box is a
// copy, so a chained Extend would not reach this one.
inline Aabb Aabb::Extend(const Vec3& p) {
    // Written as selections, not branches, so they compile to min and max instructions.
    min.x = p.x < min.x ? p.x : min.x;
    max.x = p.x > max.x ? p.x : max.x;
    min.y = p.y < min.y ? p.y : min.y;
    max.y = p.y > max.y ? p.y : max.y;
    min.z = p.z < min.z ? p.z : min.z;
    max.z = p.z > max.z ? p.z : max.z;
    return *this;
}

// The faces count as inside, so a box extended by a single point contains that point.
inline bool Aabb::Contains(const Vec3& p) const {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z &&
           p.z <= max.z;
}

// Extent on one axis is enough, so a flat box passes; a box just reset, or holding one single
// point, does not.
inline bool Aabb::IsValid() const { return min.x < max.x || min.y < max.y || min.z < max.z; }

inline Matrix4& Matrix4::SetIdentity() {
    static constexpr float kIdentity[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    std::memcpy(m, kIdentity, sizeof m);
    return *this;
}

inline Matrix4& Matrix4::Assign(const Matrix4& other) {
    for (int k = 0; k < 16; ++k) m[k] = other.m[k];
    return *this;
}

// Elements are stored column by column, row r of column c at m[c * 4 + r], so the translation is
// elements 12 to 14. The rotation and m[15] stay as they were.
inline Matrix4& Matrix4::SetTranslation(const Vec3& v) {
    m[12] = v.x;
    m[13] = v.y;
    m[14] = v.z;
    return *this;
}

inline void Matrix4::GetTranslation(Vec3& out) const { out.Set(m[12], m[13], m[14]); }

inline void Matrix4::GetAxisY(Vec3& out) const { out.Set(m[4], m[5], m[6]); }

inline void Matrix4::GetAxisZ(Vec3& out) const { out.Set(m[8], m[9], m[10]); }

// Treats p as having a fourth component of 1 and ignores the bottom row, so there is no
// perspective division. out must not be p, which is still read after out.x is written.
inline void Matrix4::TransformPoint(Vec3& out, const Vec3& p) const {
    out.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    out.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    out.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
}

// Multiplies by the transposed 3x3 part, which is the inverse only while the axes are
// perpendicular and of unit length. The translation is left out: to bring a point back, subtract
// it first.
inline void Matrix4::InverseRotate(Vec3& out, const Vec3& v) const {
    out.x = m[0] * v.x + m[1] * v.y + m[2] * v.z;
    out.y = m[4] * v.x + m[5] * v.y + m[6] * v.z;
    out.z = m[8] * v.x + m[9] * v.y + m[10] * v.z;
}

// The product applies b first and then a when it is used in TransformPoint. All four result
// columns are finished before m is written, so a or b may be this matrix.
inline Matrix4 Matrix4::Multiply(const Matrix4& a, const Matrix4& b) {
    // Column by column, all four rows at once; each element still sums its four
    // products in the same order, starting from zero.
    typedef float Column __attribute__((vector_size(16)));
    Column a0, a1, a2, a3;
    std::memcpy(&a0, a.m, sizeof a0);
    std::memcpy(&a1, a.m + 4, sizeof a1);
    std::memcpy(&a2, a.m + 8, sizeof a2);
    std::memcpy(&a3, a.m + 12, sizeof a3);
    // Starting from +0 makes a sum of four -0 products come out as +0.
    const Column zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const float* f = b.m;
    const Column c0 = zero + a0 * f[0] + a1 * f[1] + a2 * f[2] + a3 * f[3];
    const Column c1 = zero + a0 * f[4] + a1 * f[5] + a2 * f[6] + a3 * f[7];
    const Column c2 = zero + a0 * f[8] + a1 * f[9] + a2 * f[10] + a3 * f[11];
    const Column c3 = zero + a0 * f[12] + a1 * f[13] + a2 * f[14] + a3 * f[15];
    std::memcpy(m, &c0, sizeof c0);
    std::memcpy(m + 4, &c1, sizeof c1);
    std::memcpy(m + 8, &c2, sizeof c2);
    std::memcpy(m + 12, &c3, sizeof c3);
    return *this;
}

// Needs a unit quaternion for a pure rotation. In this column layout the signs of the w terms turn
// the opposite way to the usual quaternion formula: z and w both 0.7071 give m[0] = 0 and m[1] =
// -1, so TransformPoint takes (1,0,0) to (0,-1,0).
inline Matrix4 Matrix4::FromQuaternion(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    m[0] = 1.0f - 2.0f * (y * y + z * z);
    m[1] = 2.0f * (x * y - w * z);
    m[2] = 2.0f * (w * y + x * z);
    m[4] = 2.0f * (x * y + w * z);
    m[5] = 1.0f - 2.0f * (x * x + z * z);
    m[6] = 2.0f * (y * z - w * x);
    m[8] = 2.0f * (x * z - w * y);
    m[9] = 2.0f * (y * z + w * x);
    m[10] = 1.0f - 2.0f * (x * x + y * y);
    m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0f;
    m[15] = 1.0f;
    return *this;
}

inline Quaternion& Quaternion::Assign(const Quaternion& q) {
    x = q.x;
    y = q.y;
    z = q.z;
    w = q.w;
    return *this;
}

// The quaternion must not be zero, as the length is a divisor. FromQuaternion relies on the unit
// length made here.
inline void Quaternion::ScaleToUnitLength()
{
    const float inverseLength = 1.0f / std::sqrt(x * x + y * y + z * z + w * w);
    x *= inverseLength;
    y *= inverseLength;
    z *= inverseLength;
    w *= inverseLength;
}

// Overwrites out and so starts a blend that AddWeightedPoint continues with further matrices. With
// weights that sum to 1, such as 0.75 and 0.25, out ends as the average of the transformed points.
// p must not be out in either method.
inline void Matrix4::SetWeightedPoint(Vec3& out, const Vec3& p, float w) const {
    out.x = w * (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]);
    out.y = w * (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]);
    out.z = w * (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

inline void Matrix4::AddWeightedPoint(Vec3& out, const Vec3& p, float w) const {
    out.x += w * (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]);
    out.y += w * (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]);
    out.z += w * (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

// Leaves out the translation, as suits directions. A blend of differing rotations comes out
// shorter than v, so normalize it where unit length matters.
inline void Matrix4::SetWeightedVector(Vec3& out, const Vec3& v, float w) const {
    out.x = w * (m[0] * v.x + m[4] * v.y + m[8] * v.z);
    out.y = w * (m[1] * v.x + m[5] * v.y + m[9] * v.z);
    out.z = w * (m[2] * v.x + m[6] * v.y + m[10] * v.z);
}

inline void Matrix4::AddWeightedVector(Vec3& out, const Vec3& v, float w) const {
    out.x += w * (m[0] * v.x + m[4] * v.y + m[8] * v.z);
    out.y += w * (m[1] * v.x + m[5] * v.y + m[9] * v.z);
    out.z += w * (m[2] * v.x + m[6] * v.y + m[10] * v.z);
}
