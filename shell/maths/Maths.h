// The small value types everything else computes with: vectors, colours, boxes,
// matrices, quaternions and ground-plane headings, all plain 32-bit floats.
#pragma once
#include <cstdint>

// Operations that set the object return a copy of the new value so calls chain;
// those documented as "returns *this" hand back a reference instead. Operations
// with an `out` argument need `out` to be a different object from their inputs.

struct Facing;
struct Quaternion;

struct Vec3 {
    // Setting
    Vec3 Set(float nx, float ny, float nz);
    Vec3& Clear();
    Vec3 Assign(const Vec3& v);
    Vec3& CopyAssign(const Vec3& v);  // returns *this
    Vec3 CopyFrom(const Vec3& v);

    // Component-wise arithmetic (this may be one of the inputs)
    Vec3 Add(const Vec3& a, const Vec3& b);
    Vec3 AddAssign(const Vec3& v);
    Vec3 Sub(const Vec3& a, const Vec3& b);
    Vec3 Scale(float s);
    Vec3 SetScaled(const Vec3& v, float s);
    Vec3 MulAdd(const Vec3& a, const Vec3& b, float s);  // a + s b
    Vec3 AddScaled(const Vec3& v, float s);               // this + s v
    Vec3 WeightedSum(const Vec3& a, float s, const Vec3& b, float t);
    Vec3 MulComponents(const Vec3& a, const Vec3& b);

    // Products and lengths
    float Dot(const Vec3& v) const;
    Vec3 Cross(const Vec3& a, const Vec3& b);  // this must be neither a nor b
    float LengthSquared() const;
    float Length() const;
    float Normalize();    // returns the length before; a zero vector stays zero and gives 0
    float NormalizeXZ();  // drops y first; returns the horizontal length
    Vec3& SetDirectionXZ(float nx, float nz);  // returns *this

    // Turns about the y axis by a heading; out must not be this.
    void RotateY(Vec3& out, const Facing& facing) const;

    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Whether every component is a finite number (no NaN, no infinity).
bool Finite(const Vec3& v);
bool Finite(const Facing& f);

struct Vec2 {
    Vec2 Set(float nx, float ny);

    float x = 0.0f, y = 0.0f;
};

struct Rgba {
    Rgba Set(uint8_t nr, uint8_t ng, uint8_t nb, uint8_t na);

    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A heading in the ground plane: (sine of the yaw, 0, cosine of the yaw). A positive
// yaw turns +z towards +x; the default faces +z.
struct Facing {
    Facing Set(float s, float c);  // taken as given, not normalised
    Facing Reset();

    // out = k times v turned by this heading; out must not be v.
    void RotateScaled(Vec3& out, const Vec3& v, float k) const;

    float x = 0.0f, y = 0.0f, z = 1.0f;
};

// An axis-aligned box. The empty box has min at +1e8 and max at -1e8, so the first
// point extended into it sets both corners.
struct Aabb {
    Aabb Reset();
    Aabb Extend(const Vec3& p);
    bool Contains(const Vec3& p) const;  // bounds included
    bool IsValid() const;                // min < max on at least one axis

    Vec3 min, max;
};

// Sixteen floats in OpenGL column order (element 4 * column + row): basis columns
// at 0-2, 4-6, 8-10, the translation at 12-14.
struct Matrix4 {
    // Setting
    Matrix4& SetIdentity();               // returns *this
    Matrix4& Assign(const Matrix4& m);    // returns *this
    Matrix4& SetTranslation(const Vec3& v);  // returns *this
    Matrix4 SetAxisY(const Vec3& v);
    Matrix4 SetAxisZ(const Vec3& v);
    Matrix4& ScaleAxes(float s);          // returns *this
    Matrix4 FromQuaternion(const Quaternion& q);  // rotation with zero translation

    // Queries
    void GetTranslation(Vec3& out) const;
    void GetAxisY(Vec3& out) const;
    void GetAxisZ(Vec3& out) const;

    // Applying (out must not be the input)
    void TransformPoint(Vec3& out, const Vec3& p) const;
    void InverseRotate(Vec3& out, const Vec3& v) const;  // transposed 3x3 times v

    // Products and inverse
    Matrix4 Multiply(const Matrix4& a, const Matrix4& b);  // this must be neither a nor b
    // A block with determinant below 0.001 (degenerate or mirrored) is copied
    // unchanged. out must not be this.
    Matrix4 InvertAffine(Matrix4& out) const;

    // Weighted transforms of the processor skinning: out = w (M p + translation), or
    // w times the rotation part applied to v; the Add forms add that to out.
    void SetWeightedPoint(Vec3& out, const Vec3& p, float w) const;
    void AddWeightedPoint(Vec3& out, const Vec3& p, float w) const;
    void SetWeightedVector(Vec3& out, const Vec3& v, float w) const;
    void AddWeightedVector(Vec3& out, const Vec3& v, float w) const;

    float m[16] = {};
};

struct Quaternion {
    Quaternion& Assign(const Quaternion& q);  // returns *this
    Quaternion FromMatrix(const Matrix4& m);  // unit quaternion of the rotation part
    Quaternion FromYaw(float angle);          // about y: (0, sin(angle / 2), 0, cos(angle / 2))
    // Shorter-arc interpolation from a (t = 0) to b (t = 1); a normalised linear
    // blend when the two are close. this may be a or b.
    Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

    // Every component multiplied by 1 / length.
    void ScaleToUnitLength();

    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
};

// Determinant of the rows (a b c), (d e f), (g h i).
float Determinant3x3(float a, float b, float c, float d, float e, float f, float g, float h,
                     float i);

extern Vec3 g_WorldOrigin;
extern Vec3 g_WorldUp;

// Sets g_WorldOrigin to (0, 0, 0) and g_WorldUp to (0, 1, 0).
void InitAxisVectors();

#include "shell/maths/MathsInline.h"
