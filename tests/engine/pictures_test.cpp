/*
 * Tests how pictures are found, sized, decoded and read ahead. The fixture writes an index with a
 * page of 80 by 40 pixels and a frame that is its right half, and each test then writes the page
 * files it needs. Sizes come from the index, while the pixels are read only when a texture is
 * loaded or read ahead. Several tests make a Pictures object of their own on the same folder, to
 * choose its pixel scale and to start with nothing read.
 */
#include "engine/pictures.h"

#include "base/files.h"
#include "engine/drawing/drawing_image.h"
#include "engine/res_text.h"
#include "platform/coverage.h"
#include "support/scene_test.h"
#include "support/screenshot.h"

#include <filesystem>

namespace mj {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class PicturesTest : public SceneTest {
protected:
    PicturesTest() {
        // Each line gives a name, its page, the page's size, the frame within it and the pixels
        // per layout unit: the blue frame is 40 pixels wide at 2, which makes 20. The index must
        // exist before Pictures is created below.
        EXPECT_TRUE(writeFile(folder + "/images.index", "set.png set.png 80 40 0 0 80 40 2\n"
                                                        "set/blue.png set.png 80 40 40 0 40 40 2\n"));
        std::filesystem::create_directories(folder + "/images");
        std::filesystem::create_directories(folder + "/data");
        globals.create<Pictures>(folder, folder + "/data");
        globals.create<TextDefaults>();
    }
    ~PicturesTest() override { std::filesystem::remove_all(folder); }

    // The process number keeps tests that run at the same time out of each other's folder.
    std::string folder = testing::TempDir() + "pictures" + std::to_string(getpid());
};

TEST_F(PicturesTest, AFrameHasItsLayoutSizeAndIsDecodedWhenFirstDrawn) {
    const auto res = std::make_shared<ResImage>("/set/blue.png");
    root().add<DrawingImage>(res);
    // The page has not been written yet, so the size can only come from the index.
    EXPECT_EQ(res->getSize(), (Size{20, 20}));
    EXPECT_EQ(res->getSubTextureCoord(), (Rect{40, 0, 40, 40}));

    Bitmap atlas = Bitmap::filled({80, 40}, kRed);
    atlas.paste(Bitmap::filled({40, 40}, kBlue), 40, 0);
    ASSERT_TRUE(atlas.savePng(folder + "/images/set.png"));
    EXPECT_EQ(screenshot().at(2, 2), kBlue);
    res->releaseImage();
    // A released image draws nothing and leaves the black background, until setFile() gives it a
    // picture again.
    EXPECT_EQ(screenshot().at(2, 2), kBlack);
    res->setFile("set.png");
    EXPECT_EQ(screenshot().at(2, 2), kRed);
    // The picture is now the whole page, so there is no part of it to name.
    EXPECT_FALSE(res->getSubTextureCoord());
}

TEST_F(PicturesTest, APagePaintedFinerThanTheScreenIsHalvedWhetherReadAheadOrWhenDrawn) {
    Bitmap atlas = Bitmap::filled({80, 40}, kRed);
    atlas.paste(Bitmap::filled({40, 40}, kBlue), 40, 0);
    ASSERT_TRUE(atlas.savePng(folder + "/images/set.png"));
    struct Case {
        float pixelScale;
        bool readAhead;
        PixelSize read;
    };
    // The page has 2 pixels per unit. A screen with 1 needs only half of them in each direction, a
    // screen with 2 needs them all.
    for (const Case& each : {Case{1, false, {40, 20}}, Case{1, true, {40, 20}}, Case{2, true, {80, 40}}}) {
        Pictures pictures(folder, {}, each.pixelScale);
        if (each.readAhead) pictures.readAhead("set/");
        const Picture blue = pictures.find("set/blue.png");
        EXPECT_EQ(blue.sprite.size, (Size{20, 20})) << "the layout size stays";
        const Bitmap page = blue.sprite.texture->load();
        EXPECT_EQ(page.size, each.read) << each.pixelScale;
        // The halves keep their sides when the page shrinks: blue at the right end, red at the
        // left.
        EXPECT_EQ(page.at(page.size.width - 1, 0), kBlue);
        EXPECT_EQ(page.at(0, page.size.height - 1), kRed);
        EXPECT_EQ(blue.sprite.texture->load().size, each.read) << "a page dropped by the GPU is read again";
    }
}

TEST_F(PicturesTest, AScreenThatWouldHalveAPageReadsTheHalfThatTheBuilderMade) {
    constexpr Color kGreen{0, 255, 0};
    // The last name on each line is the page that holds the same pictures at half size.
    ASSERT_TRUE(writeFile(folder + "/images.index", "set.png set.png 80 40 0 0 80 40 2 set-half.png\n"
                                                    "set/blue.png set.png 80 40 40 0 40 40 2 set-half.png\n"));
    ASSERT_TRUE(Bitmap::filled({80, 40}, kRed).savePng(folder + "/images/set.png"));
    // Another colour, to tell which page was read.
    ASSERT_TRUE(Bitmap::filled({40, 20}, kGreen).savePng(folder + "/images/set-half.png"));
    struct Case {
        float pixelScale;
        bool readAhead;
        PixelSize read;
        Color color;
    };
    // At scale 0 the page is left whole. At 1 the prepared half is read as it is, and at 0.5 that
    // half is halved once more, to 20 by 10.
    for (const Case& each :
         {Case{0, false, {80, 40}, kRed}, Case{2, true, {80, 40}, kRed}, Case{1, false, {40, 20}, kGreen},
          Case{1, true, {40, 20}, kGreen}, Case{0.5F, true, {20, 10}, kGreen}}) {
        Pictures pictures(folder, {}, each.pixelScale);
        if (each.readAhead) pictures.readAhead("set/");
        const Picture blue = pictures.find("set/blue.png");
        EXPECT_EQ(blue.sprite.size, (Size{20, 20}));
        // Code that works with frames need not know which page was read.
        EXPECT_EQ(blue.frame, (Rect{40, 0, 40, 40})) << "frames stay in the full page's pixels";
        const Bitmap page = blue.sprite.texture->load();
        EXPECT_EQ(page.size, each.read) << each.pixelScale;
        EXPECT_EQ(page.at(0, 0), each.color) << each.pixelScale;
    }
}

TEST_F(PicturesTest, APageReadAheadIsNotReadAgainWhenDrawnUnlessForgottenOrAlreadyRead) {
    ASSERT_TRUE(Bitmap::filled({80, 40}, kBlue).savePng(folder + "/images/set.png"));
    enum class Ahead { No, Always, Unread, UnreadAfterDrop, DropAfterUnread, UnreadForgottenThenDropped, Forgotten };
    struct Case {
        Ahead ahead;
        /// After the first draw, and after a second one that follows the same read-ahead.
        int readWhenDrawn[2];
    };
    // The counter adds up over both rounds, so {1, 2} means that each draw had to read the page
    // itself, and {0, 1} that only the second had to.
    for (const Case& each : {Case{Ahead::No, {1, 2}}, Case{Ahead::Always, {0, 0}}, Case{Ahead::Unread, {0, 1}},
                             Case{Ahead::UnreadAfterDrop, {0, 0}}, Case{Ahead::DropAfterUnread, {0, 0}},
                             Case{Ahead::UnreadForgottenThenDropped, {1, 2}}, Case{Ahead::Forgotten, {1, 2}}}) {
        Pictures pictures(folder);
        const Picture blue = pictures.find("set/blue.png");
        // Both rounds use the same Pictures object, so the second starts with a page that was
        // already loaded once.
        for (const int expected : each.readWhenDrawn) {
            if (each.ahead == Ahead::Always) pictures.readAhead("set/");
            // In the second round the page counts as read and is passed over, so the draw has to
            // read it.
            if (each.ahead == Ahead::Unread) pictures.readAheadUnread("set/");
            if (each.ahead == Ahead::UnreadAfterDrop) {
                // As the GPU does when it lets go of a page, which must then be read ahead again.
                blue.sprite.texture->dropped();
                pictures.readAheadUnread("set/");
            }
            if (each.ahead == Ahead::DropAfterUnread || each.ahead == Ahead::UnreadForgottenThenDropped) {
                // Asked for while the GPU still holds the page, which a release at the frame's end then lets go of.
                pictures.readAheadUnread("set/");
                // Withdraws the request before the drop, so the drop no longer starts a read.
                // Without this line the drop does start one, as the case before shows.
                if (each.ahead == Ahead::UnreadForgottenThenDropped) pictures.forgetReadAhead("set/");
                blue.sprite.texture->dropped();
            }
            if (each.ahead == Ahead::Forgotten) {
                pictures.readAhead("set/");
                pictures.forgetReadAhead("set/");
            }
            // A texture's pixels are asked for again when the GPU has dropped them.
            EXPECT_EQ(blue.sprite.texture->load().at(0, 0), kBlue);
            EXPECT_EQ(pictures.pagesReadWhenDrawn("set/"), expected) << static_cast<int>(each.ahead);
        }
    }
}

TEST_F(PicturesTest, APageReadAheadIsScannedOnItsThreadAndOneReadWhenDrawnIsLeftToTheGpu) {
    // Half opaque, half clear, and halved as it is read.
    Bitmap page = Bitmap::filled({80, 40}, {0, 0, 0, 0});
    page.paste(Bitmap::filled({40, 40}, kBlue), 0, 0);
    ASSERT_TRUE(page.savePng(folder + "/images/set.png"));
    for (const bool ahead : {false, true}) {
        Pictures pictures(folder, {}, 1);
        if (ahead) pictures.readAhead("set/");
        const ScannedBitmap read = pictures.find("set/blue.png").sprite.texture->loadScanned();
        ASSERT_EQ(read.bitmap.size, (PixelSize{40, 20}));
        // The scan goes with reading ahead; a page read while drawing comes without one.
        ASSERT_EQ(read.scan.has_value(), ahead);
        if (ahead) {
            EXPECT_FALSE(read.scan->opaque);
            EXPECT_EQ(read.scan->coverage.opaque({0, 0, 1, 1}), Coverage(read.bitmap).opaque({0, 0, 1, 1}))
                << "of the pixels as they were read";
            // Without this, two empty results would also pass as equal above.
            EXPECT_FALSE(read.scan->coverage.opaque({0, 0, 1, 1}).empty());
        }
    }
}

TEST_F(PicturesTest, PickersChooseWhatWasNeitherGivenNorChosenBefore) {
    // The picker for the path puts "set/" before a bare name, which is how "blue.png" finds its
    // entry in the index.
    Pictures::getInstance().pickers = {.path = [](auto&) { return "set/"; },
                                       .filter = [](auto&, auto&) { return kFilterNearest; }};
    ResImage res("blue.png", kRGBGray);
    // Set a second time, to show that the folder already chosen is not put in front again.
    res.setFile("blue.png");
    EXPECT_EQ(res.getFile(), "blue.png");
    EXPECT_EQ(res.getWidth(), 20);
    // The format was given to the constructor and there is no picker for it; the filter was not
    // given and comes from its picker.
    EXPECT_EQ(res.getFormat(), kRGBGray);
    EXPECT_EQ(res.getFilter(), kFilterNearest);
}

TEST_F(PicturesTest, DownloadsFollowTheirFileAndStayInTheDataFolder) {
    const std::string path = folder + "/data/head.png";
    ASSERT_TRUE(Bitmap::filled({4, 4}, kRed).savePng(path));
    const ResImage first("head.png");
    ASSERT_TRUE(Bitmap::filled({90, 90}, kRed).savePng(path));
    // An image made earlier keeps the size it had, while a new one for the same path sees the
    // replaced file.
    EXPECT_EQ(first.getWidth(), 4);
    EXPECT_EQ(ResImage(path).getWidth(), 90);
    ASSERT_TRUE(writeFile(path, "<html>"));
    // A file that is no picture gives width 0 and does not throw.
    EXPECT_EQ(ResImage("head.png").getWidth(), 0);

    // This file exists and is a proper picture, so the width 0 below can only come from its path,
    // which leads out of the data folder.
    ASSERT_TRUE(Bitmap::filled({4, 4}, kRed).savePng(folder + "/private.png"));
    expectError("../private.png");
    EXPECT_EQ(ResImage("../private.png").getWidth(), 0);
}

TEST_F(PicturesTest, ANewTextKeepsTheSizeMeasuredLast) {
    ResText text("血战到底");
    text.setText("胡");
    // Still the width of the four characters measured in the constructor, although only one is
    // shown now.
    EXPECT_EQ(text.getWidth(), 4 * kDefaultFontSize);
    // Passing 0 as the size has the text measured again, which gives the width of one character.
    text.setText("胡", 0);
    EXPECT_EQ(text.getWidth(), kDefaultFontSize);
}

} // namespace
} // namespace mj
