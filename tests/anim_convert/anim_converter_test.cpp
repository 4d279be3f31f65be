/*
 * Animation documents in XML are turned into JSON tables, and the results are compared field by
 * field or as encoded text. The first tests convert strings in memory: resources and animations
 * both end up in the table's children list, and a document that cannot be converted raises
 * ConvertError. The later ones cover the path rules, by which the folders below "animation" decide
 * where a table goes, and then convert real files in a temporary folder that is removed after each
 * test.
 */
#include "anim_convert/anim_converter.h"

#include "base/files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace mj;
using namespace mj::anim_convert;

namespace {

// Either part may be empty, so a test can give just the resources or just the animations and find
// its first element at index 0 of the children.
std::string document(std::string_view resources, std::string_view animations) {
    return fmt::format(
        R"(<?xml version="1.0"?><AnimationDefine><Resources>{}</Resources><Animations>{}</Animations></AnimationDefine>)",
        resources, animations);
}

// Gives a reference into the table, so the table must be a named variable that lives as long as
// the entry is used.
const Json& entry(const Json& table, std::size_t index) {
    return table["children"][index];
}

// Gives each test an empty folder of its own on disk and removes it afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process get the same name, which is why the folder is cleared before it is made.
        m_root = std::filesystem::temp_directory_path() /
                 fmt::format("anim_convert_{}_{}", getpid(), ::testing::UnitTest::GetInstance()->random_seed());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }
    // Takes a path relative to the temporary folder and returns the full one. The folders in
    // between need not exist: writeFile has to make them, or the expectation fails.
    std::string put(const std::string& relative, std::string_view text) {
        const std::string path = (m_root / relative).string();
        EXPECT_TRUE(writeFile(path, text));
        return path;
    }
    std::filesystem::path m_root;
};

} // namespace

TEST(AnimConverter, ResourcesBecomeNodeEntriesWithTheirFields) {
    const Json table = convertDocument(document(
        R"(<Node Name="Node_Relat" Id="1" X="0" Y="0" Visible="true" XYScale="false" Time="0" PackFile="NULL">
             <Children>
               <Image Name="light" Id="18" Path="animation/grade/light.png" X="12.5" Y="oops" Width="30" Visible="True" XYScale="true" PackFile="pin_map/a_pin.json"/>
             </Children>
           </Node>
           <Images Name="seq" Id="19" Visible="true" PackFile="nil">
             <Frames>
               <Frame Path="f1.png" PackFile="NULL"/><Frame Path="f2.png" PackFile="pin_map/p.json"/>
               <Frame Path="f3.png" PackFile="Nil"/><Frame Path="f4.png" PackFile=""/>
             </Frames>
           </Images>)",
        ""));

    const Json& node = entry(table, 0);
    // A plain Node has an empty type name, and its PackFile of "NULL" stands for no pack file, so
    // the key is missing instead of holding that text.
    EXPECT_EQ(node["typeName"].asString(), "");
    EXPECT_FALSE(node.contains("file"));
    EXPECT_FALSE(node.contains("packFile"));
    EXPECT_EQ(node["name"].asString(), "Node_Relat");
    EXPECT_EQ(node["resourceId"].asString(), "1");
    EXPECT_EQ(node["filter"].asInt(), 1);
    // Visibility is written twice, as the number 1 or 0 in visible and as a boolean in
    // origVisible.
    EXPECT_EQ(node["visible"].asInt(), 1);
    EXPECT_TRUE(node["origVisible"].asBool());
    EXPECT_FALSE(node["xyScale"].asBool());
    // Time stays text, as the id does, while positions and sizes become numbers.
    EXPECT_EQ(node["time"].asString(), "0");
    // An attribute that the element does not have makes no key; no default is filled in.
    EXPECT_FALSE(node["width"].exists());

    const Json& light = node["children"][0];
    EXPECT_EQ(light["typeName"].asString(), "Image");
    EXPECT_EQ(light["file"].asString(), "animation/grade/light.png");
    EXPECT_EQ(light["packFile"].asString(), "pin_map/a_pin.json");
    EXPECT_DOUBLE_EQ(light["x"].asDouble(), 12.5);
    EXPECT_FALSE(light.contains("y")) << "a text that is no number is left out";
    EXPECT_EQ(light["width"].asInt(), 30);
    EXPECT_EQ(light["visible"].asInt(), 0) << "only \"true\" shows";
    EXPECT_FALSE(light["origVisible"].asBool());
    EXPECT_TRUE(light["xyScale"].asBool());

    const Json& frames = entry(table, 1);
    EXPECT_EQ(frames["typeName"].asString(), "AnimFrame");
    // An Images element lists its pictures under file, one object per frame, where an Image has a
    // single path. "NULL", "Nil" and an empty PackFile all leave the pack file out, so the first
    // frame encodes to its path alone.
    ASSERT_EQ(frames["file"].size(), 4u);
    EXPECT_EQ(frames["file"][0].encode(), R"({"path":"f1.png"})");
    EXPECT_EQ(frames["file"][1].encode(), R"({"path":"f2.png","packFile":"pin_map/p.json"})");
    EXPECT_FALSE(frames["file"][2].contains("packFile"));
    EXPECT_FALSE(frames["file"][3].contains("packFile"));
    EXPECT_FALSE(frames.contains("children"));

    // The table itself carries fixed fields that the document does not give.
    EXPECT_EQ(table["name"].asString(), "Aircraft");
    EXPECT_EQ(table["typeName"].asString(), "AnimNode");
    EXPECT_EQ(table["nodeAlign"].asInt(), 8);
    EXPECT_EQ(table["visible"].asInt(), 1);
}

// Each case is one animation element and its exact encoded entry, so the order of the keys counts
// as well as their values. Attributes that are missing give no key, and the Stop values of the
// document become end values in the table.
TEST(AnimConverter, AnimationsCarryTheirCommonAndOwnFields) {
    // An animation element and the JSON text its entry must encode to.
    struct Case {
        std::string element;
        std::string expected;
    };
    // Names become numbers where they are known: Normal, Repeat and Loop give animType 0, 1 and 2,
    // NodeCenter and CustomCenter give centerType 1 and 2. An unknown animation type such as
    // PingPong stays as its text, while an unknown centre such as Elsewhere is left out. A Period
    // of "nil" is dropped but an EaseType of "Nil" is kept. The two Solid kinds put the delay
    // before the id, and RotateSolid loses its duration and ease type.
    const std::vector<Case> cases{
        {R"(<Rotate ResourceId="18" StartTime="1500" Duration="2500" AnimType="Normal" EaseType="Nil" Period="nil"
                    StartValue="0" StopValue="100" CenterType="NodeCenter" CenterX="0" CenterY="0"/>)",
         R"({"type":"AtomAnimRotate","id":"18","delay":1500,"duration":2500,"animType":0,"easeType":"Nil","startValue":0,"endValue":100,"centerType":1,"centerX":0,"centerY":0})"},
        {R"(<Frame ResourceId="2" StartTime="100" Duration="3000" AnimType="Repeat" EaseType="Nil" Period="0.3" Num="48"/>)",
         R"({"type":"AtomAnimFrame","id":"2","delay":100,"duration":3000,"animType":1,"easeType":"Nil","period":0.3,"num":48})"},
        {R"(<Scale ResourceId="3" Duration="10" AnimType="Loop" StartValueX="0.2" StopValueX="0.8" StartValueY="1"
                   StopValueY="2" CenterType="Elsewhere"/>)",
         R"({"type":"AtomAnimScale","id":"3","duration":10,"animType":2,"startValueX":0.2,"endValueX":0.8,"startValueY":1,"endValueY":2})"},
        {R"(<Alpha ResourceId="4" AnimType="PingPong" StartValue="1" StopValue="0"/>)",
         R"({"type":"AtomAnimAlpha","id":"4","animType":"PingPong","startValue":1,"endValue":0})"},
        {R"(<Color ResourceId="5" StartValueRed="1" StartValueGreen="2" StartValueBlue="3" StopValueRed="4" StopValueGreen="5" StopValueBlue="6"/>)",
         R"({"type":"AtomAnimColor","id":"5","startValueRed":1,"startValueGreen":2,"startValueBlue":3,"endValueRed":4,"endValueGreen":5,"endValueBlue":6})"},
        {R"(<Bezier ResourceId="6" StartValueX="0" StopValueX="1" StartValueY="2" StopValueY="3" ControlValueX="4" ControlValueY="5"/>)",
         R"({"type":"AtomAnimBezier","id":"6","startValueX":0,"endValueX":1,"startValueY":2,"endValueY":3,"controlValueX":4,"controlValueY":5})"},
        {R"(<EllipseY ResourceId="7" Center="1" Axis="2" StartAngle="3" StopAngle="4"/>)",
         R"({"type":"AtomAnimEllipseY","id":"7","center":1,"axis":2,"startAngle":3,"endAngle":4})"},
        {R"(<Jump ResourceId="8" StartValueX="0" TimesX="2" TimesY="3" JumpX="4" JumpY="5"/>)",
         R"({"type":"AtomAnimJump","id":"8","startValueX":0,"timesX":2,"timesY":3,"jumpX":4,"jumpY":5})"},
        {R"(<RotateSolid ResourceId="9" StartTime="20" Duration="99" EaseType="SinIn" AngleValue="45" CenterType="CustomCenter" CenterX="22"/>)",
         R"({"type":"AtomAnimRotateSolid","delay":20,"id":"9","angleValue":45,"centerType":2,"centerX":22})"},
        {R"(<FrameSolid ResourceId="10" StartTime="0" Iterator="3"/>)",
         R"({"type":"AtomAnimFrameSolid","delay":0,"id":"10","iterator":3})"},
    };
    for (const Case& c : cases) {
        // With no resources in the document, the animation is the first child. The element is
        // added to the message, as the loop would not tell which case failed.
        const Json table = convertDocument(document("", c.element));
        EXPECT_EQ(entry(table, 0).encode(), c.expected) << c.element;
    }
}

// Broken XML, a different root element and an unknown animation element are errors. A root without
// Resources and Animations is not: it gives a table with no children.
TEST(AnimConverter, RefusesWhatItCannotConvert) {
    EXPECT_THROW(convertDocument("<AnimationDefine><Resources>"), ConvertError);
    EXPECT_THROW(convertDocument("<Other><Resources/></Other>"), ConvertError);
    EXPECT_THROW(convertDocument(document("", R"(<Wobble ResourceId="1"/>)")), ConvertError);
    EXPECT_EQ(convertDocument("<AnimationDefine/>")["children"].size(), 0u) << "missing parts add nothing";
}

// Both endings of flower.anim.xml are cut from the name. The folders are those after the first
// "animation" in the path, so a second one further down counts as an ordinary folder, empty parts
// from a double slash are skipped, and a path without "animation" has none. As these folders are
// used again below the table folder, ".." among them is refused even where it would stay inside,
// as in x/../f.xml.
TEST(AnimConverter, TheFolderAndNameFollowTheAnimationFolder) {
    EXPECT_EQ(tableName("/home/a/animation/x/y/flower.anim.xml"), "flower");
    EXPECT_EQ(subfolders("/home/a/animation/x//y/flower.xml"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(subfolders("/home/a/animation/flower.xml"), std::vector<std::string>{});
    EXPECT_EQ(subfolders("/home/a/flower.xml"), std::vector<std::string>{});
    EXPECT_EQ(subfolders("/r/animation/a/animation/b/f.xml"), (std::vector<std::string>{"a", "animation", "b"}));
    EXPECT_THROW(subfolders("/home/a/animation/../../etc/f.xml"), ConvertError);
    EXPECT_THROW(subfolders("/home/a/animation/x/../f.xml"), ConvertError);
    EXPECT_NO_THROW(subfolders("/home/../a/animation/f.xml")) << "only the folders below animation count";
}

TEST_F(TempFolder, ConvertingWritesTheTableBelowItsFolders) {
    const std::string xml = put("editor/animation/rooms/grade.xml",
                                document(R"(<Image Name="a" Id="1" Path="a.png" Visible="true"/>)",
                                         R"(<Alpha ResourceId="1" Duration="100" StartValue="0" StopValue="1"/>)"));
    const std::string tables = (m_root / "tables").string();
    // The table folder does not exist yet, so the conversion has to make it along with
    // atomAnimTable/rooms. The module path is the file's path without the table folder and the
    // .json ending.
    const Converted converted = convertFile(xml, tables);
    EXPECT_EQ(converted.modulePath, "atomAnimTable/rooms/grade");
    EXPECT_EQ(converted.file, tables + "/atomAnimTable/rooms/grade.json");
    const Json written = Json::decode(readFile(converted.file).value_or(""));
    // What was written must read back as the same table that converting the text in memory gives.
    EXPECT_EQ(written, convertDocument(*readFile(xml)));

    // A file directly in the animation folder has no subfolders, and its module path must not get
    // an empty part.
    const std::string flat = put("editor/animation/lose.xml", document("", ""));
    EXPECT_EQ(convertFile(flat, tables).modulePath, "atomAnimTable/lose");
}

TEST_F(TempFolder, ConvertingReportsWhatCouldNotBeReadOrWritten) {
    const std::string tables = (m_root / "tables").string();
    // The source file is missing, so this fails on reading.
    EXPECT_THROW(convertFile((m_root / "animation/none.xml").string(), tables), ConvertError);

    // A file where the table folder should be: nothing can be made below it.
    const std::string xml = put("animation/a.xml", document("", ""));
    put("tables", "not a folder");
    EXPECT_THROW(convertFile(xml, tables), ConvertError);
    // The failed conversion must leave the file that stood in its way as it was.
    EXPECT_EQ(readFile(tables).value_or(""), "not a folder");
}
