/*
 * Implements the out-of-line part of the maths types: setters, the affine inverse, and building
 * and blending quaternions. Most setters change the object and return a copy, so a further call
 * chained onto such a result changes the copy and not the original object. Rotations enter through
 * FromMatrix or FromYaw and are blended by Slerp. The two world vectors are shared globals that
 * stay zero until InitAxisVectors has run.
 */
#include "shell/maths/Maths.h"

#include <cmath>

Vec3 g_WorldOrigin;
Vec3 g_WorldUp;

void InitAxisVectors() {
    g_WorldOrigin.Set(0.0f, 0.0f, 0.0f);
    g_WorldUp.Set(0.0f, 1.0f, 0.0f);
}

// ---- Vec3 ----

Vec3& Vec3::SetDirectionXZ(float nx, float nz) {
    // A zero direction stays the zero vector, because Normalize leaves it so; callers that need a
    // unit heading must rule that input out.
    Set(nx, 0.0f, nz);
    Normalize();
    return *this;
}

// ---- Vec2, Rgba, Facing ----

Vec2 Vec2::Set(float nx, float ny) {
    x = nx;
    y = ny;
    return *this;
}

Rgba Rgba::Set(uint8_t nr, uint8_t ng, uint8_t nb, uint8_t na) {
    r = nr;
    g = ng;
    b = nb;
    a = na;
    return *this;
}

Facing Facing::Set(float s, float c) {
    x = s;
    y = 0.0f;
    z = c;
    return *this;
}

// Yaw 0 has sine 0 and cosine 1, which faces +z.
Facing Facing::Reset() { return Set(0.0f, 1.0f); }

// ---- Matrix4 ----

float Determinant3x3(float a, float b, float c, float d, float e, float f, float g, float h,
                     float i) {
    // Three products along the falling diagonals minus three along the rising ones. Swapping rows
    // for columns gives the same value, so InvertAffine can pass its basis columns as rows.
    return a * e * i + b * f * g + c * d * h - h * a * f - i * b * d - g * e * c;
}

// Overwrites one basis column and nothing else; the other axes are not made perpendicular to it
// again.
Matrix4 Matrix4::SetAxisY(const Vec3& v) {
    m[4] = v.x;
    m[5] = v.y;
    m[6] = v.z;
    return *this;
}

Matrix4 Matrix4::SetAxisZ(const Vec3& v) {
    m[8] = v.x;
    m[9] = v.y;
    m[10] = v.z;
    return *this;
}

Matrix4& Matrix4::ScaleAxes(float s) {
    // Covers the nine basis elements only, so the translation and the bottom row keep their
    // values.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m[4 * column + row] *= s;
    return *this;
}

Matrix4 Matrix4::InvertAffine(Matrix4& out) const {
    const float det = Determinant3x3(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
    // The determinant grows with the cube of a uniform scale: 0.05 gives 0.000125 and is copied,
    // not inverted. The caller gets no sign of which case applied.
    if (det < 0.001f) {
        out.Assign(*this);
        return out;
    }
    // Row r of the inverse is the cross product of the other two basis columns.
    Vec3 column0, column1, column2;
    column0.Set(m[0], m[1], m[2]);
    column1.Set(m[4], m[5], m[6]);
    column2.Set(m[8], m[9], m[10]);
    Vec3 rows[3];
    rows[0].Cross(column1, column2);
    rows[1].Cross(column2, column0);
    rows[2].Cross(column0, column1);
    const float inverseDet = 1.0f / det;
    for (int row = 0; row < 3; ++row) {
        out.m[row] = rows[row].x * inverseDet;
        out.m[4 + row] = rows[row].y * inverseDet;
        out.m[8 + row] = rows[row].z * inverseDet;
    }
    out.m[3] = out.m[7] = out.m[11] = 0.0f;
    out.m[15] = 1.0f;
    const float tx = m[12], ty = m[13], tz = m[14];
    // The new translation is the inverted block applied to the old one, negated, so it needs the
    // block written above. With scale 2 and translation (4, 0, 0) the block holds 0.5 and the x
    // translation becomes -2.
    for (int i = 0; i < 3; ++i)
        out.m[12 + i] = -(out.m[i] * tx + out.m[4 + i] * ty + out.m[8 + i] * tz);
    return out;
}

// ---- Quaternion ----

Quaternion Quaternion::FromMatrix(const Matrix4& matrix) {
    const float* m = matrix.m;
    const float trace = m[0] + m[5] + m[10];
    if (trace > 0.0f) {
        // For a rotation this root is twice w, and 0.5 / s is then 1 / (4w). The identity has
        // trace 3, so s is 2 and w is 1.
        float s = std::sqrt(trace + 1.0f);
        w = s / 2.0f;
        s = 0.5f / s;
        x = (m[9] - m[6]) * s;
        y = (m[2] - m[8]) * s;
        z = (m[4] - m[1]) * s;
    } else {
        // Here w may be near zero, so the component with the largest diagonal element is found
        // first and the others are divided by it. A half turn about y has the diagonal -1, 1, -1:
        // i is 1, s is 2 and y becomes 1.
        int i = 0;
        if (m[5] > m[0]) i = 1;
        if (m[10] > m[5 * i]) i = 2;
        const int j = (i + 1) % 3;
        const int k = (j + 1) % 3;
        float s = std::sqrt(m[5 * i] - (m[5 * j] + m[5 * k]) + 1.0f);
        float v[3];
        v[i] = s / 2.0f;
        if (s != 0.0f) s = 0.5f / s;
        w = (m[4 * k + j] - m[4 * j + k]) * s;
        v[j] = (m[4 * j + i] + m[4 * i + j]) * s;
        v[k] = (m[4 * k + i] + m[4 * i + k]) * s;
        x = v[0];
        y = v[1];
        z = v[2];
    }
    ScaleToUnitLength();
    return *this;
}

Quaternion Quaternion::FromYaw(float angle) {
    x = 0.0f;
    // Half the angle goes in: a quarter turn gives y and w of about 0.707. The result already has
    // unit length.
    y = std::sin(angle * 0.5f);
    z = 0.0f;
    w = std::cos(angle * 0.5f);
    return *this;
}

namespace {
constexpr float kLinearBlendCosine = 0.9f;  // above this the arc is short enough to blend
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    float sign = 1.0f;
    // q and -q are the same rotation, so a negative cosine means the other sign of b is nearer.
    // Its weight is negated further down to take the shorter arc.
    if (cosine < 0.0f) {
        cosine = -cosine;
        sign = -1.0f;
    }
    float weightA, weightB;
    const bool linear = !(cosine < kLinearBlendCosine);
    if (!linear) {
        const float theta = std::acos(cosine);
        // The cosine is below 0.9 here, so the sine is at least about 0.43 for unit inputs and the
        // divisions are well conditioned.
        const float sinTheta = std::sin(theta);
        weightA = std::sin((1.0f - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    } else {
        weightA = 1.0f - t;
        weightB = t;
    }
    weightB *= sign;
    // Read a and b fully before writing: this may be either of them.
    const float nx = weightA * a.x + weightB * b.x;
    const float ny = weightA * a.y + weightB * b.y;
    const float nz = weightA * a.z + weightB * b.z;
    const float nw = weightA * a.w + weightB * b.w;
    x = nx;
    y = ny;
    z = nz;
    w = nw;
    // A straight blend cuts across the arc and comes out short: at cosine 0.9 and t 0.5 the length
    // is about 0.975. The sine weights keep unit inputs at unit length and need no rescaling.
    if (linear) {
        ScaleToUnitLength();
    }
    return *this;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const Facing& f) { return std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z); }
