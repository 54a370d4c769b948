// The generated ball: a panelled sphere of radius 1 and its soft shadow disc, drawn
// for a person to look at.
#include <GL/glu.h>

#include <cmath>
#include <set>
#include <string>

#include "graphics/models/Model.h"
#include "graphics/models/ModelFile.h"
#include "tests/graphics/GlFixture.h"

namespace {

const std::string kData = DNV_TEST_DATA;

TEST(BallData, SphereOfRadiusOneWithThePanelTexture)
{
    FILE* file = OpenFile((kData + "/Ball/ball.qmd").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> bytes(1 << 20);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), file));
    fclose(file);
    ByteReader reader(bytes.data(), bytes.size());
    std::vector<ModelSubmesh> submeshes;
    Aabb box;
    box.Reset();
    ASSERT_TRUE(ModelFile::Read(reader, submeshes, box));
    ASSERT_FALSE(submeshes.empty());
    // Textures are cached by name alone: the HUD's landing marker "ball" must not be it.
    EXPECT_STREQ(submeshes[0].textureName, "panels");
    for (const ModelVertex& v : submeshes[0].vertices)
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1.0f, 1e-4f);

    // Three panel colours and the seams between them.
    TextureImage panels;
    ASSERT_TRUE(panels.Read((kData + "/Ball/Textures/panels.kqt").c_str()));
    std::set<int> colours;
    for (size_t i = 0; i + 2 < panels.pixels.size(); i += 3)
        colours.insert(panels.pixels[i] << 16 | panels.pixels[i + 1] << 8 | panels.pixels[i + 2]);
    EXPECT_EQ(colours.size(), 4u);
}

TEST(BallData, ShadowIsASoftDiscInItsAlpha)
{
    TextureImage circle;
    ASSERT_TRUE(circle.Read((kData + "/Ball/Textures/circle.kqt").c_str()));
    ASSERT_EQ(circle.channels, 4);
    const int n = circle.width;
    auto alpha = [&](int x, int y) { return circle.pixels[(size_t(y) * n + x) * 4 + 3]; };
    EXPECT_EQ(alpha(n / 2, n / 2), 255);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_GT(alpha(n / 2, n / 8), 0);    // fading toward the rim
    EXPECT_LT(alpha(n / 2, n / 8), 255);
}

class BallDrawTest : public GlFixture {};

TEST_F(BallDrawTest, DrawsAsAPanelledBall)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, (kData + "/Ball/Textures/").c_str());
    FILE* file = OpenFile((kData + "/Ball/ball.qmd").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Model model;
    ASSERT_TRUE(model.Read(file, true));
    fclose(file);
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(30.0, double(kWidth) / kHeight, 0.5, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(2.5, 2.0, 4.0, 0, 0, 0, 0, 1, 0);
    model.Draw();
    uint8_t centre[3];
    ReadPixel(kWidth / 2, kHeight / 2, centre);
    EXPECT_FALSE(centre[0] == 51 && centre[1] == 76 && centre[2] == 102);  // the ball covers the middle
    EXPECT_TRUE(window_->SaveScreenshot("ball_model"));
}

}  // namespace
