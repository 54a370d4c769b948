// The sky's GL objects and drawing.
#include "world/venue/sky/Cloud.h"

#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

namespace {

// Turns the cloud and sky data into GL textures and buffers and draws them as two pyramids around
// the eye, the clouds blended over the sky. UploadImage works in two stages: the first call
// creates the objects, and later calls only replace the cloud pixels. A nonzero skyTexture marks
// the first stage as done, and Draw does nothing until then. Vertex data comes from buffers if
// they were made, otherwise straight from the arrays in Cloud.
void SetLinear()
{
    // The default minifying filter needs mipmaps; these textures have a single level and would be
    // incomplete with it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void DrawPyramid(GLuint vertexBuffer, GLuint indexBuffer, const VertexT2fV3f* vertices, const uint8_t* indices)
{
    if (vertexBuffer) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, vertexBuffer);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, indexBuffer);
        // With a buffer bound, the null pointer means offset 0 into it.
        glInterleavedArrays(GL_T2F_V3F, 0, nullptr);
    } else {
        // A buffer still bound from elsewhere would make GL read the memory pointers below as
        // offsets.
        if (g_UseVertexBuffers && glBindBufferARB) {
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
        }
        glInterleavedArrays(GL_T2F_V3F, 0, vertices);
    }
    const void* source = indexBuffer ? nullptr : indices;
    if (g_UseDrawRangeElements && glDrawRangeElementsEXT)
        glDrawRangeElementsEXT(GL_TRIANGLES, 0, 4, 12, GL_UNSIGNED_BYTE, source);
    else
        glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_BYTE, source);
}

}  // namespace

// Names of 0 are skipped, so a Cloud set up without graphics makes no GL call here. Otherwise the
// GL context must still be current.
Cloud::~Cloud()
{
    if (cloudTexture) glDeleteTextures(1, &cloudTexture);
    if (skyTexture) glDeleteTextures(1, &skyTexture);
    GLuint buffers[3] = {cloudVertexBuffer, indexBuffer, skyVertexBuffer};
    for (GLuint buffer : buffers)
        if (buffer) glDeleteBuffersARB(1, &buffer);
}

void Cloud::UploadImage()
{
    if (!skyTexture) {
        const std::vector<uint8_t> sky = SkyImage();
        glGenTextures(1, &skyTexture);
        glBindTexture(GL_TEXTURE_2D, skyTexture);
        SetLinear();
        // With repeat wrapping, the linear filter would mix the blue top row into the pale horizon
        // row.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kSkySize, kSkySize, 0, GL_RGB, GL_UNSIGNED_BYTE, sky.data());
        glGenTextures(1, &cloudTexture);
        glBindTexture(GL_TEXTURE_2D, cloudTexture);
        SetLinear();
        // Only reserves storage; the next BuildTexture fills it. Wrapping stays at the GL default,
        // repeat, which the growing drift relies on.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kCloudSize, kCloudSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
        if (g_UseVertexBuffers) {
            glGenBuffersARB(1, &indexBuffer);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, indexBuffer);
            glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, sizeof indices, indices, GL_STATIC_DRAW_ARB);
            glGenBuffersARB(1, &cloudVertexBuffer);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, cloudVertexBuffer);
            glBufferDataARB(GL_ARRAY_BUFFER_ARB, sizeof cloudVertices, cloudVertices, GL_STATIC_DRAW_ARB);
            glGenBuffersARB(1, &skyVertexBuffer);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, skyVertexBuffer);
            glBufferDataARB(GL_ARRAY_BUFFER_ARB, sizeof skyVertices, skyVertices, GL_STATIC_DRAW_ARB);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
        }
        return;
    }
    glBindTexture(GL_TEXTURE_2D, cloudTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kCloudSize, kCloudSize, GL_ALPHA, GL_UNSIGNED_BYTE, imageBuffer.data());
}

void Cloud::Draw(const Vec3& eye, uint8_t r, uint8_t g, uint8_t b)
{
    if (!skyTexture) return;
    // Turning the depth test off also stops depth writes, so the pyramid cannot hide anything
    // drawn after it.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(eye.x, eye.y, eye.z);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, skyTexture);
    SetLinear();
    glColor4ub(255, 255, 255, 255);
    DrawPyramid(skyVertexBuffer, indexBuffer, skyVertices, indices);

    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Slides the cloud image across fixed vertices, so the vertex buffer never needs updating.
    glTranslatef(driftU, driftV, 0.0f);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, cloudTexture);
    SetLinear();
    glColor4ub(r, g, b, 255);
    DrawPyramid(cloudVertexBuffer, indexBuffer, cloudVertices, indices);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clears the drift, or later textured drawing would be shifted as well.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // The matrix pushed above is on the modelview stack, so that mode must be active for the pop.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Unbinds the buffers so that later drawing from plain memory pointers is not read as buffer
    // offsets.
    if (g_UseVertexBuffers && glBindBufferARB) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
}
