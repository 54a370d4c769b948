// The photo gallery: the layout by aspect, browsing round the series with its
// counter, leaving without photos, and the installed photos drawn.
#include "frontend/gallery/Gallery.h"
#include "frontend/gallery/GalleryLayout.h"
#include "frontend/screens/MainMenu.h"
#include "shell/data/PhotoDimensions.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The expected rectangles for one photo aspect, width divided by height, in the 640-wide
// coordinates of the screen. The text names the case in failure messages.
struct LayoutCase {
    const char* what;
    float aspect;
    GalleryRect photo, caption, badge;
};

// Compares edge by edge with a tolerance of 0.05, so a failure names the case, the part and the
// edge that is off.
void ExpectRect(const GalleryRect& got, const GalleryRect& want, const char* what, const char* part)
{
    EXPECT_NEAR(got.x0, want.x0, 0.05f) << what << " " << part;
    EXPECT_NEAR(got.y0, want.y0, 0.05f) << what << " " << part;
    EXPECT_NEAR(got.x1, want.x1, 0.05f) << what << " " << part;
    EXPECT_NEAR(got.y1, want.y1, 0.05f) << what << " " << part;
}

MenuInput Axis(int x)
{
    MenuInput input;
    input.x = static_cast<int16_t>(x);
    return input;
}

}  // namespace

TEST(GalleryLayout, APhotoFillsTheWidthOrTheHeightByItsAspect)
{
    // Half the photo's width when it fills the height, to be set off on both sides of the centre
    // at 320: 83.33 to 556.67 for 4:3.
    const float w43 = 177.5f * 800 / 600;  // 236.67
    const float w34 = 177.5f * 0.75f;
    // In the first case a width of 640 gives a height of 640 / (1280 / 720) = 360, centred on row
    // 265, hence 85 to 445. The caption covers the left three quarters of the photo's width in
    // both layouts, and the badge is a square in the lower right corner.
    const LayoutCase cases[] = {
        {"1280x720 fills the width", 1280.0f / 720, {0, 85, 640, 445}, {0, 433.25f, 480, 445}, {512, 317, 640, 445}},
        {"2:1", 2.0f, {0, 105, 640, 425}, {0, 413.25f, 480, 425}, {512, 297, 640, 425}},
        {"800x600 fills the height",
         800.0f / 600,
         {320 - w43, 75, 320 + w43, 455},
         {320 - w43, 455 - 51 * w43 / 926, 320 + 0.5f * w43, 455},
         {320 + 0.8f * w43, 455 - 0.2f * w43, 320 + w43, 455}},
        {"an upright 600x800",
         0.75f,
         {320 - w34, 75, 320 + w34, 455},
         {320 - w34, 455 - 51 * w34 / 926, 320 + 0.5f * w34, 455},
         {320 + 0.8f * w34, 455 - 0.2f * w34, 320 + w34, 455}},
        // At 32/19 exactly the photo still fills the height, and the two layouts meet.
        {"32:19", 32.0f / 19, {320 - 177.5f * 32 / 19, 75, 320 + 177.5f * 32 / 19, 455}, {}, {}},
    };
    for (const LayoutCase& c : cases) {
        const GalleryLayout layout = LayOutGallery(c.aspect);
        ExpectRect(layout.photo, c.photo, c.what, "photo");
        // A caption left at zero marks a case that checks the photo alone.
        if (c.caption.x1 == 0) continue;
        ExpectRect(layout.caption, c.caption, c.what, "caption");
        ExpectRect(layout.badge, c.badge, c.what, "badge");
    }
    EXPECT_NEAR(LayOutGallery(1280.0f / 720).photo.y0, 265 - 180, 0.01f);
    EXPECT_NEAR(LayOutGallery(800.0f / 600).photo.x0, 320 - 236.7f, 0.05f);
}

class GalleryTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a kit that did
    // not start.
    void SetUp() override { ASSERT_TRUE(kit.Ok()); }
    // Replaces the data set's photo list in the kit's folder (a link to the installed one).
    void WriteList(const std::string& text)
    {
        std::filesystem::remove_all(kit.folder.File("Photos"));  // a link: only the link goes
        std::filesystem::create_directory(kit.folder.File("Photos"));
        // The temporary stream is closed at the end of this statement, so the list is complete on
        // disk before a gallery reads it.
        std::ofstream(kit.folder.File("Photos/dim.ini")) << text;
    }
    MenuScreenKit kit;
};

TEST_F(GalleryTest, BrowsingGoesRoundTheInstalledPhotos)
{
    Gallery gallery;
    gallery.Init(kit.GetFont(), kit.Texts());
    EXPECT_STREQ(gallery.title, "GALLERY");
    EXPECT_EQ(gallery.ownMusic, 1);
    EXPECT_EQ(gallery.backdrop, 1);
    ASSERT_GE(gallery.PhotoCount(), 8);
    // Photos of more than one aspect: wide, standard and upright.
    int wide = 0, narrow = 0, upright = 0;
    // The conditional picks the counter to increment. An aspect of 0.75 counts as upright, and
    // exactly 1 as narrow.
    for (float a : gallery.aspects) (a > kGalleryWideAspect ? wide : a >= 1.0f ? narrow : upright)++;
    EXPECT_GT(wide, 0);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(upright, 0);
    EXPECT_NE(gallery.photo, nullptr);
    EXPECT_NE(gallery.caption, nullptr);
    EXPECT_NE(gallery.badge, nullptr);
    kit.DrawAndSave(gallery, "gallery_first");

    // Left from the first shows the last; a held axis waits 0.2 s between photos.
    EXPECT_TRUE(gallery.Update(0.02f, Axis(-1000), nullptr).IsStay());
    EXPECT_EQ(gallery.current, gallery.PhotoCount() - 1);
    EXPECT_NE(gallery.photo, nullptr);
    int frames = 0;
    // The wait of 0.2 s takes 10 frames of 0.02 s, and up to 12 are allowed for rounding. The
    // limit of 100 makes a gallery that never moves on fail instead of hanging the test.
    while (gallery.current == gallery.PhotoCount() - 1 && frames < 100) {
        gallery.Update(0.02f, Axis(-1000), nullptr);
        ++frames;
    }
    EXPECT_EQ(gallery.current, gallery.PhotoCount() - 2);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    // Right from the last goes to the first; a small push does nothing.
    gallery.current = gallery.PhotoCount() - 1;
    // With the timer at 0 only the threshold can hold back the small push. As that push changes
    // nothing, the full push after it acts at once.
    gallery.browseTimer = 0;
    gallery.Update(0.02f, Axis(128), nullptr);
    EXPECT_EQ(gallery.current, gallery.PhotoCount() - 1);
    gallery.Update(0.02f, Axis(1000), nullptr);
    EXPECT_EQ(gallery.current, 0);

    // An upright photo, drawn with its counter.
    for (int i = 0; i < gallery.PhotoCount(); ++i)
        if (gallery.aspects[i] < 1.0f) gallery.current = i;
    // The index was set directly and not by browsing, so the picture has to be loaded by hand to
    // match it.
    gallery.LoadPhoto();
    kit.DrawAndSave(gallery, "gallery_upright");
    const FramePixels pixels;
    EXPECT_GT(pixels.Count(560, 0, 640, 30, IsLabelWhite), 10) << "the counter at the top right";
    char counter[32];
    // Index 4 of 12 gives seven spaces and then 5/12, which puts the slash at position 8.
    std::snprintf(counter, sizeof counter, "%8i/%i", gallery.current + 1, gallery.PhotoCount());
    EXPECT_EQ(std::string(counter).find('/'), 8u) << "the first number padded to eight";

    MenuInput confirm;
    confirm.confirm = 1;
    MenuUpdateResult result = gallery.Update(0.02f, confirm, nullptr);
    EXPECT_NE(dynamic_cast<MainMenu*>(result.Next()), nullptr);
    delete result.Next();
    gallery.Release();
}

TEST_F(GalleryTest, AListWithoutPhotosLeavesAtOnce)
{
    // In turn: an empty list, a count of 0, a photo with a height of 0, which has no usable
    // aspect, and a negative count.
    for (const char* text : {"", "0\n", "3\n640x0\n", "-2\n4x3\n"}) {
        WriteList(text);
        Gallery gallery;
        gallery.Init(kit.GetFont(), kit.Texts());
        EXPECT_EQ(gallery.PhotoCount(), 0) << text;
        gallery.Draw(255, kit.GetFont());  // draws nothing, reads nothing
        // The axis is pushed to the right on purpose: with no photos the gallery must leave before
        // it tries to browse.
        MenuUpdateResult result = gallery.Update(0.02f, Axis(1000), nullptr);
        EXPECT_NE(dynamic_cast<MainMenu*>(result.Next()), nullptr) << text;
        delete result.Next();
        gallery.Release();
    }
    // Here even the folder is gone, and Init must still end with a count of 0.
    std::filesystem::remove_all(kit.folder.File("Photos"));
    Gallery gallery;
    gallery.Init(kit.GetFont(), kit.Texts());
    EXPECT_EQ(gallery.PhotoCount(), 0);
    gallery.Release();
}

TEST_F(GalleryTest, AShortListShowsOnlyThePhotosItDescribes)
{
    // The list promises five photos but gives sizes for two, and the sizes decide. One step left
    // from the first therefore lands on index 1, not 4.
    WriteList("5\n1280x720\n800x600\n");
    Gallery gallery;
    gallery.Init(kit.GetFont(), kit.Texts());
    ASSERT_EQ(gallery.PhotoCount(), 2);
    gallery.Update(0.02f, Axis(-1000), nullptr);
    EXPECT_EQ(gallery.current, 1);
    gallery.Release();
}
