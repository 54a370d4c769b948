/*
 * Writes small square models and textures to disk, loads them through Model::Read and checks the
 * result in rendered pixels and OpenGL state. WriteSquare and Load serve every test, and the
 * static flag given to Load decides whether the vertices stay in memory once they are in buffers.
 * Draw works from the current matrices and GL state, so a test sets its camera first and reads
 * pixels or state afterwards. The global switches for buffers and specular light are set before
 * the model is loaded.
 */
#include "shell/settings/GameOptions.h"
#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "tests/graphics/GlFixture.h"

#include <GL/glu.h>

namespace {

// A square of side 2 facing +z around the origin, textured with "tile".
void WriteSquare(const char* path, uint8_t alpha, const char* texture)
{
    std::vector<ModelSubmesh> submeshes(1);
    ModelSubmesh& square = submeshes[0];
    square.vertexCount = 4;
    square.indexCount = 6;
    square.vertices = {{0, 0, 0, 0, 1, -1, -1, 0}, {1, 0, 0, 0, 1, 1, -1, 0}, {0, 1, 0, 0, 1, -1, 1, 0},
                       {1, 1, 0, 0, 1, 1, 1, 0}};
    square.indices = {0, 1, 2, 2, 1, 3};
    square.colour[0] = square.colour[1] = square.colour[2] = 255;
    square.colour[3] = alpha;
    // snprintf cuts a name that is too long and still ends it with a null; an empty name gives an
    // untextured square.
    snprintf(square.textureName, sizeof square.textureName, "%s", texture);
    ByteWriter writer;
    // An ASSERT here leaves only this helper. The test that called it goes on, and then fails in
    // Load if there is no file to open.
    ASSERT_TRUE(ModelFile::Write(writer, submeshes));
    ASSERT_TRUE(writer.Save(path));
}

std::unique_ptr<Model> Load(const char* path, bool isStatic)
{
    auto model = std::make_unique<Model>();
    FILE* file = OpenFile(path, "rb");
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // a model. If the file does not open, the caller gets an empty model, not a null pointer.
    EXPECT_NE(file, nullptr);
    if (!file) return model;
    EXPECT_TRUE(model->Read(file, isStatic));
    fclose(file);
    return model;
}

}  // namespace

class ModelTest : public GlFixture {};

TEST_F(ModelTest, TexturedModelDrawsWhereTheCameraSeesIt)
{
    WriteTexture("tile.kqt", 8, 8, 3, {40, 200, 90});
    WriteSquare("square.qmd", 255, "tile");
    std::unique_ptr<Model> model = Load("square.qmd", true);
    ASSERT_NE(model->submeshes[0].texture, nullptr);
    EXPECT_TRUE(model->submeshes[0].vertices.empty());  // static: only in the buffers now

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, double(kWidth) / kHeight, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 12, 0, 0, 0, 0, 1, 0);
    // Moved off centre so that a draw that ignored the model-view matrix would miss the expected
    // pixel.
    glTranslatef(3.0f, 1.0f, 0.0f);
    model->Draw();

    // The expected pixel is worked out from the matrices as they stand after Draw, so this also
    // relies on Draw leaving them as they were set.
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x, y, z;
    gluProject(0, 0, 0, modelView, projection, viewport, &x, &y, &z);
    ASSERT_GT(x, kWidth / 2 + 10.0);  // to the right of and above the centre
    ASSERT_GT(y, kHeight / 2 + 2.0);
    window_->SaveScreenshot("model_textured_square");
    uint8_t inside[3], outside[3];
    ReadPixel(int(x), int(y), inside);
    // The square's left edge is at x = 2, right of the view's centre, so a pixel 20 to the left of
    // centre must still show the black background.
    ReadPixel(kWidth / 2 - 20, kHeight / 2, outside);
    EXPECT_NEAR(inside[0], 40, 3);
    EXPECT_NEAR(inside[1], 200, 3);
    EXPECT_NEAR(inside[2], 90, 3);
    EXPECT_EQ(outside[1], 0);
}

TEST_F(ModelTest, TextureNamesWithFoldersStayUntextured)
{
    MakeDirectory("sub");
    WriteTexture("sub/tile.kqt", 8, 8, 3, {40, 200, 90});
    // A texture that is merely missing keeps its name in the submesh, as the ModelFile tests show.
    // The empty name checked below therefore means the name itself was refused, while the rest of
    // the model still loads.
    for (const char* name : {"sub/tile", "sub\\tile", "../tile"}) {
        WriteSquare("square.qmd", 255, name);
        std::unique_ptr<Model> model = Load("square.qmd", true);
        ASSERT_EQ(model->submeshes.size(), 1u);
        EXPECT_EQ(model->submeshes[0].texture, nullptr) << name;
        EXPECT_STREQ(model->submeshes[0].textureName, "") << name;
    }
}

TEST_F(ModelTest, MaterialFollowsColourAlphaAndTheSpecularOption)
{
    WriteSquare("opaque.qmd", 250, "");
    WriteSquare("seethrough.qmd", 249, "");
    WriteTexture("holes.kqt", 8, 8, 4, {255, 255, 255, 0});
    WriteSquare("holes.qmd", 255, "holes");
    struct Case {
        const char* file;
        bool specular;
        bool blended;
    };
    // Alpha 250 still counts as opaque and 249 is blended. The third square has alpha 255, so its
    // blending comes from the four-channel texture.
    const Case cases[] = {{"opaque.qmd", true, false}, {"seethrough.qmd", false, true}, {"holes.qmd", true, true}};
    for (const Case& c : cases) {
        g_GameOptions.specular = c.specular ? 1 : 0;
        std::unique_ptr<Model> model = Load(c.file, false);
        // Switched on beforehand so that an untextured square passes only if Draw turns texturing
        // off.
        glEnable(GL_TEXTURE_2D);
        model->Draw();
        // Draw leaves its blend, texture and material settings in place, which is what lets them
        // be read back here.
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blended) << c.file;
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, model->submeshes[0].texture != nullptr) << c.file;
        float specular[4];
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
        EXPECT_FLOAT_EQ(specular[0], c.specular ? 0.5f : 0.0f) << c.file;
        float shininess = 0;
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
        EXPECT_FLOAT_EQ(shininess, 96.0f);
    }
    // The option is global, so it is put back to off for whatever runs next.
    g_GameOptions.specular = 0;
}

TEST_F(ModelTest, WithoutVertexBuffersModelsDrawFromMemory)
{
    g_UseVertexBuffers = false;
    WriteTexture("tile.kqt", 8, 8, 3, {250, 10, 10});
    WriteSquare("square.qmd", 255, "tile");
    std::unique_ptr<Model> model = Load("square.qmd", true);
    EXPECT_EQ(model->submeshes[0].vertexBuffer, 0u);
    // Even a static model must keep its vertices when there are no buffers, since Draw has nothing
    // else to read them from.
    EXPECT_EQ(model->submeshes[0].vertices.size(), 4u);
    model->UploadVertices(0);  // nothing to upload to

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view spans -2 to 2 and the square -1 to 1, so the middle pixel falls on the square.
    glOrtho(-2, 2, -2, 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    model->Draw();
    uint8_t centre[3];
    ReadPixel(kWidth / 2, kHeight / 2, centre);
    EXPECT_NEAR(centre[0], 250, 3);

    // The silhouette keeps the shape but draws it black.
    model->DrawSilhouette();
    ReadPixel(kWidth / 2, kHeight / 2, centre);
    EXPECT_EQ(centre[0], 0);
    // The black belongs to that one draw: the stored diffuse colour is still 255 / 255, so a later
    // Draw is not darkened.
    EXPECT_FLOAT_EQ(model->submeshes[0].diffuse[0], 1.0f);
}

TEST_F(ModelTest, DynamicModelsUploadChangedVertices)
{
    WriteSquare("square.qmd", 255, "");
    std::unique_ptr<Model> model = Load("square.qmd", false);
    // A dynamic model holds both a buffer and its vertices in memory. Edits go to the memory copy
    // and reach the screen only after UploadVertices.
    ASSERT_NE(model->submeshes[0].vertexBuffer, 0u);
    ASSERT_EQ(model->submeshes[0].vertices.size(), 4u);
    // x now runs from 9 to 11, beyond the view's edge at 2. If the upload did nothing, the buffer
    // would still hold the square at the centre.
    for (ModelVertex& vertex : model->submeshes[0].vertices) vertex.x += 10.0f;  // move it off screen
    model->UploadVertices(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    model->Draw();
    uint8_t centre[3];
    ReadPixel(kWidth / 2, kHeight / 2, centre);
    EXPECT_EQ(centre[0], 0);
}
