/*
 * Runs the asset builder on a small source tree in a temporary folder and checks what comes out,
 * after two tests that need no files, for formulas and for manifest rows. The tests change some
 * sources, build, and look at the output through the game's own picture lookup or at the files
 * themselves. Each build uses a new builder, so what carries over from one build to the next does
 * so through the cache folder on disk. The count of painted items shows whether a change reached
 * only what depends on it.
 */
#include "tools/assets/builder.h"

#include "base/files.h"
#include "base/json.h"
#include "engine/pictures.h"
#include "platform/bitmap.h"

#include <gmock/gmock.h>

#include <sstream>

namespace mj::assets {
namespace {

namespace fs = std::filesystem;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

TEST(Formulas, AreWorkedOut) {
    const Variables variables{{"w", "80"}, {"side", "left"}, {"text", "确定 A"}};
    // With w at 80, the first row is 40 - 6 = 34, and -80 % 7 keeps the sign of its left side, so
    // -3. A comma inside quotes splits nothing, pick counts from 0, sin takes degrees, and 81
    // padded to four digits is 0081.
    const std::pair<const char*, const char*> cases[] = {
        {"{w / 2 - 4 * (1 + .5)} {-w % 7}", "34 -3"},
        {"{side == 'left' ? 'a, b' : w}", "a, b"},
        {"{w > 80 ? 1 : w >= 80 ? 2 : 3}{!w}", "20"},
        {"{min(100, w, 9)} {pick(1, 'x', side)} {sin(180)} {ems(text)}", "9 left 0 2.86"},
        {"frame{w + 1:04}.png", "frame0081.png"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(substitute(text, variables), value);
}

TEST(Manifest, ListsAdvanceTogetherUnlessCrossed) {
    // n and c step side by side, giving (1, #f00) and (2, #00f), and the star crosses these pairs
    // with m, whose items change fastest. A # inside quotes or brackets belongs to the value.
    const auto rows = parseManifest("shop/shop.art", R"(
        a{n}{m}.png {n * 10}x5 kit/x n=[1..2] c=[#f00,#00f] * m=[p,q] text="{n} # 元"  # a comment
        [rare]
        b.png 1x1 kit/x scale=1)");
    std::vector<std::string> seen;
    // The scale is 2 when a row gives none: a1p.png is 10 wide and yields 20, while b.png sets 1
    // and stays at 1.
    for (const Row& row : rows)
        seen.push_back(row.name + " " + std::to_string(row.width * row.scale) + " " + row.group);
    EXPECT_THAT(seen, testing::ElementsAre("a1p.png 20 shop", "a1q.png 20 shop", "a2p.png 40 shop", "a2q.png 40 shop",
                                           "b.png 1 rare"));
    EXPECT_EQ(rows[2].parameters.at("c"), "#00f");
    EXPECT_EQ(rows[2].parameters.at("text"), "2 # 元");
}

class BuilderTest : public testing::Test {
protected:
    // The initializer of folder runs before this body, so write can already use it. At 20x10,
    // pair.svg places own twice, a red square from 0 to 10 and a blue one from 10 to 20, and both
    // bring a gradient with the id g. shared.svg takes its gradient from defs.svg without
    // including it.
    BuilderTest() {
        write("art/defs.svg", R"(<svg><linearGradient id="blue"><stop stop-color="#00f"/></linearGradient></svg>)");
        write("art/own.svg", R"svg(<svg viewBox="0 0 1 1"><defaults color="#f00"/>
            <linearGradient id="g"><stop stop-color="{color}"/></linearGradient>
            <rect width="1" height="1" fill="url(#g)"/></svg>)svg");
        write("art/pair.svg", R"(<svg><for i="0,1" color="#f00,#00f">
            <include src="own" x="{i * h}" w="{h}" color="{color}"/></for></svg>)");
        write("art/shared.svg", R"svg(<svg><rect width="{w}" height="{h}" fill="url(#blue)"/></svg>)svg");
        write("art/a.art", "pair.png 20x10 pair\nshared.png 6x6 shared\nlarge.png 600x600 shared scale=1");
    }
    ~BuilderTest() override { fs::remove_all(folder); }

    void write(const std::string& path, const std::string& text) { ASSERT_TRUE(writeFile(folder / path, text)); }

    /// Returns how many pictures and pages had to be painted.
    int build(const std::string& output = "out") {
        Builder builder(folder, folder / "cache");
        builder.build(folder / output);
        return builder.paintedCount();
    }

    // The process number keeps test processes that run side by side apart. Tests within one
    // process share the path, so the destructor has to clear it, cache included, before the next
    // begins.
    fs::path folder = testing::TempDir() + "builder" + std::to_string(getpid());
};

TEST_F(BuilderTest, TheGameFindsPackedPicturesAtTheirLayoutSize) {
    build();
    Pictures pictures(folder / "out");
    const Picture pair = pictures.find("pair.png");
    EXPECT_EQ(pair.sprite.size, (Size{20, 10}));
    EXPECT_EQ(pair.sprite.texture, pictures.find("shared.png").sprite.texture);
    EXPECT_EQ(pictures.find("large.png").sprite.size, (Size{600, 600}));
    EXPECT_FALSE(pictures.find("large.png").frame);

    // Just outside the frame, where its edge is repeated. Each include has kept its own gradient.
    const Bitmap page = pair.sprite.texture->load();
    // The frame is in page pixels, twice the layout size, so the 20x10 picture covers 40x20 and (x
    // + 40, y + 20) is the first pixel past its lower right corner.
    const int x = static_cast<int>(pair.frame->x), y = static_cast<int>(pair.frame->y);
    EXPECT_EQ(page.at(x - 1, y - 1), kRed);
    EXPECT_EQ(page.at(x + 40, y + 20), kBlue);
}

TEST_F(BuilderTest, AHalfPageHasTheColoursOfTheFullPageHalvedAsItIsRead) {
    write("art/glass.svg", R"(<svg viewBox="0 0 9 7"><circle cx="4" cy="3" r="3" fill="#3a8" opacity="0.4"/>
        <rect x="1" width="5" height="1" fill="#fff3c9" opacity="0.7"/></svg>)");
    write("art/b.art", "glass.png 9x7 glass");
    build();
    std::istringstream index(readFile(folder / "out/images.index").value_or(""));
    std::string line;
    while (std::getline(index, line) && !line.starts_with("glass.png ")) {
    }
    std::vector<std::string> fields;
    // A word is appended before each read, so the read that fails at the end leaves one empty
    // string too many, which is dropped below.
    for (std::istringstream words(line); words >> fields.emplace_back();) {
    }
    fields.pop_back();
    ASSERT_EQ(fields.size(), 10U) << line;
    const auto half = Bitmap::load(folder / "out/images" / fields[9]);
    ASSERT_TRUE(half);
    const Bitmap full = Pictures(folder / "out").find("glass.png").sprite.texture->load();
    const Bitmap halved = full.halved();
    ASSERT_EQ(half->size, halved.size);
    int translucent = 0, largestDifference = 0;
    for (int y = 0; y < halved.size.height; ++y)
        for (int x = 0; x < halved.size.width; ++x) {
            if (halved.at(x, y).a > 0 && halved.at(x, y).a < 255) ++translucent;
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
                largestDifference =
                    std::max(largestDifference, std::abs(half->at(x, y).*channel - halved.at(x, y).*channel));
        }
    // Enough half-clear pixels must have been compared, as opaque or empty ones alone would leave
    // the handling of alpha untested.
    EXPECT_GT(translucent, 10);
    EXPECT_LE(largestDifference, 1) << "only the rounding of a PNG's straight colours";
}

// The six are three pictures, the page that pair and shared lie on, its half-size copy, and the
// page of large.
TEST_F(BuilderTest, RepaintsOnlyWhatUsesAChangedSourceAndDropsWhatIsGone) {
    write("layouts/old.json", "{}");
    // The pages at half size count too, except for the one painted at a pixel a unit.
    EXPECT_EQ(build(), 6);
    EXPECT_EQ(build("other"), 0);
    EXPECT_EQ(readFile(folder / "out/layouts/old.json"), "{}");

    write("art/own.svg", R"(<svg><circle r="3"/></svg>)");
    write("art/defs.svg",
          R"(<svg><linearGradient id="blue"><stop stop-color="#00f"/></linearGradient><g id="new"/></svg>)");
    fs::remove(folder / "layouts/old.json");
    // pair uses own.svg, so it is painted again along with its page and the half-size copy.
    // defs.svg changed too, but its gradient blue did not, so shared is left alone.
    EXPECT_EQ(build(), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out/images"), {}), 3);
    EXPECT_FALSE(exists(folder / "out/layouts/old.json"));
}

// A document's path below editor/animation becomes its table's path below atomAnimTable, with
// .json for .xml. In the table, the image comes before the animation that uses it.
TEST_F(BuilderTest, TheAnimationEditorsDocumentsBecomeTablesBesideTheWrittenOnes) {
    write("animations/atomAnimTable/shake.json", "{}");
    write("editor/animation/halls/bow.xml", R"(<AnimationDefine><Resources>
        <Image Name="hall" Id="1" Path="hall.png" Visible="true"/></Resources><Animations>
        <Alpha ResourceId="1" Duration="300" StartValue="0" StopValue="1"/></Animations></AnimationDefine>)");
    build();
    const Json table = Json::decode(readFile(folder / "out/animations/atomAnimTable/halls/bow.json").value_or(""));
    EXPECT_EQ(table["children"][0]["name"].asString(), "hall");
    EXPECT_EQ(table["children"][1]["type"].asString(), "AtomAnimAlpha");
    EXPECT_EQ(readFile(folder / "out/animations/atomAnimTable/shake.json"), "{}");

    // A document is its table's source: without it the table goes, and one that a written table already names fails.
    fs::remove(folder / "editor/animation/halls/bow.xml");
    build();
    EXPECT_FALSE(exists(folder / "out/animations/atomAnimTable/halls/bow.json"));
    write("editor/animation/shake.xml", "<AnimationDefine/>");
    EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<std::runtime_error>(
                                      testing::HasSubstr("atomAnimTable/shake.json is made twice")));
    // shake.json is still there, so the unknown element has to be refused before the doubled name
    // is noticed.
    write("editor/animation/shake.xml", "<AnimationDefine><Animations><Wobble/></Animations></AnimationDefine>");
    EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Wobble")));
}

TEST_F(BuilderTest, ABadSourceStopsTheBuildWithItsNameAndTheReason) {
    // Each turn overwrites the same two files, so one fault is present at a time. a.art stays in
    // place, which is what the last row collides with.
    const std::array<const char*, 3> cases[] = {
        {"x.png 8x8 bad", "<svg>\n<g></svg>", "bad.svg:2: "},
        {"x.png 8x8 bad", "<svg><g x='{nope}'/></svg>", "b.art:1: x.png: bad.svg: {nope}: \"nope\" has no value"},
        {"x.png 8x8 bad", "<svg><g fill='url(#nope)'/></svg>", "x.png: nothing has the id \"nope\""},
        {"x.png 8x8 bad", "<svg><include src='bad'/></svg>", "circle"},
        {"x.png 8x8 gone", "<svg/>", "there is no gone.svg"},
        {"x.png 8 bad", "<svg/>", "b.art:1: \"8\" is not a size"},
        {"x{a}.png 8x8 bad a=[1,2] b=[1]", "<svg/>", "\"b\" has 1 items, not 2"},
        {"pair.png 8x8 bad", "<svg/>", "b.art:1: pair.png is already made by a.art:1"},
    };
    for (const auto& [row, svg, reason] : cases) {
        write("art/b.art", row);
        write("art/bad.svg", svg);
        EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace mj::assets
