/*
 * A preview is driven through named Dicts, as an editor would do it: the path of an XML file goes
 * into "animXml", the preview converts that file into the table folder and plays the result, and
 * the module path comes back in "animLua" with a flag in "animXml". The tests check what then
 * stands on the scene, and that a failed conversion sets neither key.
 */
#include "anim_convert/anim_preview.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "base/files.h"
#include "engine/dict.h"
#include "engine/pictures.h"
#include "engine/screen_metrics.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"

#include <fmt/core.h>

namespace mj {
namespace {

/// An editor's file of one picture that fades in, named `name`.
std::string oneImage(std::string_view name) {
    return fmt::format(R"(<AnimationDefine><Resources>
        <Image Name="{}" Id="1" Path="common/scenc_right_decorate2.png" X="10" Y="20" Visible="true"/>
      </Resources><Animations>
        <Alpha ResourceId="1" StartTime="0" Duration="300" AnimType="Normal" EaseType="Nil" StartValue="0" StopValue="1"/>
      </Animations></AnimationDefine>)",
                       name);
}

// The manager and the preview get the same table folder, so the manager finds the tables that the
// preview has just converted.
class AnimPreviewTest : public SceneTest {
protected:
    AnimPreviewTest() {
        globals.create<Pictures>(assetDirectory());
        createUiServices(globals);
        globals.create<AtomAnimManager>(m_tables);
    }

    // Each call writes to the same path, so a second call replaces the first file and the module
    // path stays the same. It also names the file in the Dict, as the request that the preview
    // reads.
    std::string editorFile(std::string_view text) {
        const std::string path = machine.dataDirectory + "/editor/animation/preview/sample.xml";
        EXPECT_TRUE(writeFile(path, text));
        Dict("animXml").setString("animXmlPath", path);
        return path;
    }

    const std::string m_tables = machine.dataDirectory + "/tables";
    // Declared after m_tables, which it is built from. Both are initialised before the constructor
    // body runs, so the preview is constructed before the services made there.
    AnimPreview m_preview{m_tables};
};

TEST_F(AnimPreviewTest, AFileConvertedAgainPlaysItsNewContentInPlaceOfTheOld) {
    editorFile(oneImage("first"));
    ASSERT_TRUE(m_preview.preview()) << m_preview.lastError();
    EXPECT_EQ(Dict("animLua").getString("animLuaPath"), "atomAnimTable/preview/sample");
    EXPECT_EQ(Dict("animXml").getString("flag"), " ");
    // The fade takes 300 ms, so the picture is fully shown by now.
    advance(350ms);
    EXPECT_TRUE(isShown("first"));
    advance(1s);
    EXPECT_TRUE(m_preview.playing()) << "the preview stays after its end";

    // The new table has the same module path as the old one. Playing a copy kept from the first
    // load would show "first" again.
    editorFile(oneImage("second"));
    ASSERT_TRUE(m_preview.preview());
    advance(350ms);
    EXPECT_TRUE(isShown("second"));
    EXPECT_EQ(tryFind("first"), nullptr);
    // The new preview replaces the old one on the stage instead of being added beside it.
    EXPECT_EQ(m_preview.stage()->getChildren().size(), 1u);
}

TEST_F(AnimPreviewTest, ATableStandsWhereTheEditorPlacedItOnTheScreen) {
    editorFile(R"(<AnimationDefine><Resources>
        <Image Name="hall" Id="1" Path="animation/guobiao/hall.png" X="0" Y="0" Visible="true" XYScale="true"/>
      </Resources><Animations>
        <Alpha ResourceId="1" StartTime="0" Duration="300" AnimType="Normal" StartValue="0" StopValue="1"/>
      </Animations></AnimationDefine>)");
    ASSERT_TRUE(m_preview.preview()) << m_preview.lastError();
    advance(350ms);
    ASSERT_TRUE(isShown("hall"));
    const DrawingBase& hall = find("hall");
    EXPECT_EQ(hall.getAbsolutePos(), (Vec2{0, 0})) << "a picture of the whole screen covers it";
    EXPECT_EQ(hall.getSize(), (Size{display::width(), display::height()}));
}

TEST_F(AnimPreviewTest, AFailedConversionLeavesTheStatusUnset) {
    // Three ways to fail follow: an empty path, an animation element that is not known, and a file
    // that does not exist.
    Dict("animXml").setString("animXmlPath", "");
    EXPECT_FALSE(m_preview.convertRequested());
    EXPECT_NE(m_preview.lastError().find(AnimPreview::kPathError), std::string::npos);

    editorFile("<AnimationDefine><Animations><Wobble/></Animations></AnimationDefine>");
    EXPECT_FALSE(m_preview.convertRequested());
    Dict("animXml").setString("animXmlPath", machine.dataDirectory + "/editor/animation/none.xml");
    EXPECT_FALSE(m_preview.convertRequested());
    EXPECT_FALSE(Dict("animXml").contains("flag"));
    EXPECT_FALSE(Dict("animLua").contains("animLuaPath"));
}

} // namespace
} // namespace mj
