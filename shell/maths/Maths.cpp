#include "shell/maths/Maths.h"

#include <cmath>

Vec3 g_WorldOrigin;
Vec3 g_WorldUp;

void InitAxisVectors() {
    g_WorldOrigin.Set(0.0f, 0.0f, 0.0f);
    g_WorldUp.Set(0.0f, 1.0f, 0.0f);
}

// ---- Vec3 ----

Vec3 Vec3::Set(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

Vec3& Vec3::Clear() {
    x = y = z = 0.0f;
    return *this;
}

Vec3 Vec3::Assign(const Vec3& v) { return Set(v.x, v.y, v.z); }

Vec3& Vec3::CopyAssign(const Vec3& v) {
    Set(v.x, v.y, v.z);
    return *this;
}

Vec3 Vec3::CopyFrom(const Vec3& v) { return Set(v.x, v.y, v.z); }

Vec3 Vec3::Add(const Vec3& a, const Vec3& b) { return Set(a.x + b.x, a.y + b.y, a.z + b.z); }

Vec3 Vec3::AddAssign(const Vec3& v) { return Set(x + v.x, y + v.y, z + v.z); }

Vec3 Vec3::Sub(const Vec3& a, const Vec3& b) { return Set(a.x - b.x, a.y - b.y, a.z - b.z); }

Vec3 Vec3::Scale(float s) { return Set(s * x, s * y, s * z); }

Vec3 Vec3::SetScaled(const Vec3& v, float s) { return Set(s * v.x, s * v.y, s * v.z); }

Vec3 Vec3::MulAdd(const Vec3& a, const Vec3& b, float s) {
    return Set(a.x + s * b.x, a.y + s * b.y, a.z + s * b.z);
}

Vec3 Vec3::AddScaled(const Vec3& v, float s) { return Set(x + s * v.x, y + s * v.y, z + s * v.z); }

Vec3 Vec3::WeightedSum(const Vec3& a, float s, const Vec3& b, float t) {
    return Set(s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z);
}

Vec3 Vec3::MulComponents(const Vec3& a, const Vec3& b) {
    return Set(a.x * b.x, a.y * b.y, a.z * b.z);
}

float Vec3::Dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }

Vec3 Vec3::Cross(const Vec3& a, const Vec3& b) {
    x = a.y * b.z - a.z * b.y;
    y = a.z * b.x - a.x * b.z;
    z = a.x * b.y - a.y * b.x;
    return *this;
}

float Vec3::LengthSquared() const { return x * x + y * y + z * z; }

float Vec3::Length() const { return std::sqrt(LengthSquared()); }

float Vec3::Normalize() {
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

float Vec3::NormalizeXZ() {
    y = 0.0f;
    return Normalize();
}

Vec3& Vec3::SetDirectionXZ(float nx, float nz) {
    Set(nx, 0.0f, nz);
    Normalize();
    return *this;
}

void Vec3::RotateY(Vec3& out, const Facing& facing) const {
    const float s = facing.x;
    const float c = facing.z;
    out.x = c * x + s * z;
    out.y = y;
    out.z = c * z - s * x;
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

Facing Facing::Reset() { return Set(0.0f, 1.0f); }

void Facing::RotateScaled(Vec3& out, const Vec3& v, float k) const {
    const float s = x;
    const float c = z;
    out.x = k * (c * v.x + s * v.z);
    out.y = k * v.y;
    out.z = k * (c * v.z - s * v.x);
}

// ---- Aabb ----

namespace {
constexpr float kEmptyBound = 1e8f;
}

Aabb Aabb::Reset() {
    min.Set(kEmptyBound, kEmptyBound, kEmptyBound);
    max.Set(-kEmptyBound, -kEmptyBound, -kEmptyBound);
    return *this;
}

Aabb Aabb::Extend(const Vec3& p) {
    if (p.x < min.x) min.x = p.x;
    if (p.x > max.x) max.x = p.x;
    if (p.y < min.y) min.y = p.y;
    if (p.y > max.y) max.y = p.y;
    if (p.z < min.z) min.z = p.z;
    if (p.z > max.z) max.z = p.z;
    return *this;
}

bool Aabb::Contains(const Vec3& p) const {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z &&
           p.z <= max.z;
}

bool Aabb::IsValid() const { return min.x < max.x || min.y < max.y || min.z < max.z; }

// ---- Matrix4 ----

float Determinant3x3(float a, float b, float c, float d, float e, float f, float g, float h,
                     float i) {
    return a * e * i + b * f * g + c * d * h - h * a * f - i * b * d - g * e * c;
}

Matrix4& Matrix4::SetIdentity() {
    for (int k = 0; k < 16; ++k) m[k] = (k % 5 == 0) ? 1.0f : 0.0f;
    return *this;
}

Matrix4& Matrix4::Assign(const Matrix4& other) {
    for (int k = 0; k < 16; ++k) m[k] = other.m[k];
    return *this;
}

Matrix4& Matrix4::SetTranslation(const Vec3& v) {
    m[12] = v.x;
    m[13] = v.y;
    m[14] = v.z;
    return *this;
}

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
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m[4 * column + row] *= s;
    return *this;
}

void Matrix4::GetTranslation(Vec3& out) const { out.Set(m[12], m[13], m[14]); }

void Matrix4::GetAxisY(Vec3& out) const { out.Set(m[4], m[5], m[6]); }

void Matrix4::GetAxisZ(Vec3& out) const { out.Set(m[8], m[9], m[10]); }

void Matrix4::TransformPoint(Vec3& out, const Vec3& p) const {
    out.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    out.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    out.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
}

void Matrix4::InverseRotate(Vec3& out, const Vec3& v) const {
    out.x = m[0] * v.x + m[1] * v.y + m[2] * v.z;
    out.y = m[4] * v.x + m[5] * v.y + m[6] * v.z;
    out.z = m[8] * v.x + m[9] * v.y + m[10] * v.z;
}

Matrix4 Matrix4::Multiply(const Matrix4& a, const Matrix4& b) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[4 * k + row] * b.m[4 * column + k];
            m[4 * column + row] = sum;
        }
    }
    return *this;
}

Matrix4 Matrix4::InvertAffine(Matrix4& out) const {
    const float det = Determinant3x3(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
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
    for (int i = 0; i < 3; ++i)
        out.m[12 + i] = -(out.m[i] * tx + out.m[4 + i] * ty + out.m[8 + i] * tz);
    return out;
}

Matrix4 Matrix4::FromQuaternion(const Quaternion& q) {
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

// ---- Quaternion ----

Quaternion& Quaternion::Assign(const Quaternion& q) {
    x = q.x;
    y = q.y;
    z = q.z;
    w = q.w;
    return *this;
}

Quaternion Quaternion::FromMatrix(const Matrix4& matrix) {
    const float* m = matrix.m;
    const float trace = m[0] + m[5] + m[10];
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f);
        w = s / 2.0f;
        s = 0.5f / s;
        x = (m[9] - m[6]) * s;
        y = (m[2] - m[8]) * s;
        z = (m[4] - m[1]) * s;
    } else {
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

void Quaternion::ScaleToUnitLength()
{
    const float inverseLength = 1.0f / std::sqrt(x * x + y * y + z * z + w * w);
    x *= inverseLength;
    y *= inverseLength;
    z *= inverseLength;
    w *= inverseLength;
}

Quaternion Quaternion::FromYaw(float angle) {
    x = 0.0f;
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
    if (cosine < 0.0f) {
        cosine = -cosine;
        sign = -1.0f;
    }
    float weightA, weightB;
    const bool linear = !(cosine < kLinearBlendCosine);
    if (!linear) {
        const float theta = std::acos(cosine);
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
    if (linear) {
        ScaleToUnitLength();
    }
    return *this;
}

void Matrix4::SetWeightedPoint(Vec3& out, const Vec3& p, float w) const {
    out.x = w * (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]);
    out.y = w * (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]);
    out.z = w * (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

void Matrix4::AddWeightedPoint(Vec3& out, const Vec3& p, float w) const {
    out.x += w * (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]);
    out.y += w * (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]);
    out.z += w * (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

void Matrix4::SetWeightedVector(Vec3& out, const Vec3& v, float w) const {
    out.x = w * (m[0] * v.x + m[4] * v.y + m[8] * v.z);
    out.y = w * (m[1] * v.x + m[5] * v.y + m[9] * v.z);
    out.z = w * (m[2] * v.x + m[6] * v.y + m[10] * v.z);
}

void Matrix4::AddWeightedVector(Vec3& out, const Vec3& v, float w) const {
    out.x += w * (m[0] * v.x + m[4] * v.y + m[8] * v.z);
    out.y += w * (m[1] * v.x + m[5] * v.y + m[9] * v.z);
    out.z += w * (m[2] * v.x + m[6] * v.y + m[10] * v.z);
}
