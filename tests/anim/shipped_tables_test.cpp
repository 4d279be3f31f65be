// The keyframe tables that ship for playing by name, though no screen plays them, held to what each must contain.
#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>

namespace mj {
namespace {

/// A node entry. Where `name` is null, only its place is fixed.
struct NodeRow {
    // The `resourceId` by which the test looks the row up. Rows can therefore stand in any order,
    // and a parent's row need not come before those of its children.
    const char* id;
    const char* name;
    /// The `resourceId` of the node that holds it; "" at the top of the table.
    const char* parent = "";
    /// Among the children of its parent, from 0.
    std::size_t place = 0;
    /// "" for an empty node.
    const char* kind = "";
    /// An image's picture, or a frame node's pictures in order; a picture of an atlas as "frame in atlas module".
    std::vector<std::string> files;
    // Compared exactly, like `y`. A named row that leaves them out still demands 0, so the default
    // is a requirement and not an open value.
    float x = 0;
    float y = 0;
    /// Placed in screen pixels before it shows.
    bool px = false;
    // Compared with the node's `width` and `height` only when set. An unset size leaves the node's
    // own size unchecked.
    std::optional<Size> size;
};

// An animation entry. Entries have no key of their own, so a row is matched by its position among
// the table's entries, and reordering either side makes the comparison fail.
struct EntryRow {
    const char* type;
    const char* id;
    // Milliseconds, as is `duration`. Together they give the entry's end: a delay of 100 and a
    // duration of 3000 end at 3100.
    int delay;
    int duration;
    int animType;
    const char* easeType;
    /// "" when the entry has none.
    std::string period;
    // The numeric fields that the entry must hold. Fields of the entry that are not listed here
    // are not looked at.
    std::map<std::string, double> values;
};

struct TableRow {
    const char* name;
    /// None where the size is open.
    std::optional<Size> rootSize;
    /// The nodes and entries below are all that the table holds; otherwise they are the part that is fixed.
    bool complete = true;
    // When true, every node must carry `filter` 1. When false, no node may have the field at all,
    // so even an explicit 0 fails.
    bool filtered = false;
    std::vector<NodeRow> nodes;
    // Read only for complete tables, as is `length`. The partial tables leave both out.
    std::vector<EntryRow> entries;
    /// From the start of play until it has played through.
    std::optional<Millis> length;
};

/// `prefix`, the number padded to `digits`, ".png", for `first` to `last` in steps of `step`.
std::vector<std::string> numbered(std::string_view prefix, int first, int last, int step = 1, int digits = 0) {
    // Both ends count when the step lands on them: 1 to 53 in steps of 4 gives 1, 5, 9 and so on
    // up to 53, which is 14 files. A `first` above `last` gives none.
    std::vector<std::string> files;
    // The inner braces take `digits` as the width, so 5 with 4 digits becomes "0005", while a
    // width of 0 adds no padding. `step` must be positive, or the loop would not reach its end.
    for (int n = first; n <= last; n += step) files.push_back(fmt::format("{}{:0{}}.png", prefix, n, digits));
    return files;
}

/// The gleam: it rests on frame 12, runs through frames 1 to 11 and rests again.
std::vector<std::string> gleam(std::string_view prefix, std::string_view atlas) {
    // Twelve resting frames fill indices 0 to 11, and the run of 1 to 11 then fills 12 to 22.
    std::vector<std::string> frames(12, "12");
    for (int n = 1; n <= 11; ++n) frames.push_back(std::to_string(n));
    // The closing rest fills indices 23 to 47, 25 frames more. The total of 48 has to agree with
    // the `num` of 48 in the entries that play these frames.
    frames.resize(48, "12");
    // The frame numbers are strings here, so the fill and the right alignment are spelled out: "3"
    // becomes "0003". The atlas suffix follows ".png", in the same "frame in atlas module" form
    // that filesOf() builds.
    for (std::string& frame : frames) frame = fmt::format("{}{:0>4}.png{}", prefix, frame, atlas);
    return frames;
}

// Brings the forms that `file` can take to one list that compares directly with `NodeRow::files`.
// A single picture becomes a list of one, and a node without the field gives an empty list, which
// is what the rows from empty() expect.
std::vector<std::string> filesOf(const Json& node) {
    const Json& file = node["file"];
    if (!file.isArray()) return file.exists() ? std::vector{file.asString()} : std::vector<std::string>{};
    std::vector<std::string> files;
    for (const Json& frame : file.items()) {
        // An array may mix plain paths with objects. An object's `path` stands alone unless a
        // `packFile` names the atlas that it comes from.
        if (!frame.isObject())
            files.push_back(frame.asString());
        else if (frame["packFile"].exists())
            files.push_back(frame["path"].asString() + " in " + frame["packFile"].asString());
        else
            files.push_back(frame["path"].asString());
    }
    return files;
}

// Lets one string column stand for a field that may hold a number or text: the number 0.3 becomes
// "0.3", and the text "nil" stays as it is.
std::string textOf(const Json& value) {
    return value.isNumber() ? fmt::format("{}", value.asDouble()) : value.asString();
}

/// Every node entry of a table, by its `resourceId`.
struct Placed {
    // Points into the table's Json and does not own it, so the table must outlive the map that
    // collect() fills.
    const Json* node;
    std::string parent;
    std::size_t place;
};

// Walks the tree depth first and files all nodes in one flat map. The top call passes "" as the
// parent, which is the value that rows at the top of a table carry.
void collect(const Json& holder, const std::string& parent, std::map<std::string, Placed>& nodes) {
    std::size_t place = 0;
    for (const Json& child : holder["children"].items()) {
        // A child with a `type` is an animation entry and not a node. It is skipped before `place`
        // advances, so entries standing between nodes do not shift the places that the rows
        // expect.
        if (child["type"].exists()) continue;
        const std::string id = child["resourceId"].asString();
        // The map can hold only one node for an id. A repeated id is reported here, and the later
        // node then replaces the earlier one.
        EXPECT_FALSE(nodes.contains(id)) << id << " names two nodes";
        nodes[id] = {&child, parent, place++};
        collect(child, id, nodes);
    }
}

const Json& shipped(std::string_view name) {
    // Static, so that the manager outlives the call and the returned reference stays usable. The
    // calls for the different tables share this one manager.
    static AtomAnimManager tables(assetDirectory() + "/animations");
    return tables.table(fmt::format("atomAnimTable/{}", name));
}

// These builders fill NodeRow by position, so their lists must follow the order of its fields.
// `size` is left unset; a row that needs one is written out in full, as node 20 of "shanghai" is.
NodeRow image(const char* id, const char* name, const char* parent, std::size_t place, std::string file, float x = 0,
              float y = 0, bool px = false) {
    return {id, name, parent, place, "Image", {std::move(file)}, x, y, px};
}

// The place is fixed at 0 and the coordinates at 0. A frame node that stands elsewhere is written
// out as a full row, such as node 19 of "grade" at place 1 and position 40, 250.
NodeRow frames(const char* id, const char* name, const char* parent, std::vector<std::string> files, bool px = false) {
    return {id, name, parent, 0, "AnimFrame", std::move(files), 0, 0, px};
}

NodeRow empty(const char* id, const char* name, const char* parent, std::size_t place, float x = 0, float y = 0,
              bool px = false) {
    return {id, name, parent, place, "", {}, x, y, px};
}

/// A node that holds others, with its name and fields open.
NodeRow container(const char* id, const char* parent, std::size_t place) {
    // The null name makes expectNode() stop after the parent and the place, so nothing else about
    // the node is held fixed.
    return {id, nullptr, parent, place};
}

constexpr bool kPx = true;

// A complete row's `length` has to fit its entries. In "grade" the light ends at 1500 + 2500 and
// the still picture at 2500 + 1500, both 4000 ms, while the sequence ends at 2500. When a delay, a
// duration or a frame count changes here, the length and the file list must be kept in step with
// it.
const std::vector<TableRow>& expectedTables() {
    // Nodes 42 and 43 of "guobiao" share this list, and its order matters because frame lists are
    // compared element by element.
    const std::vector<std::string> heads{"animation/guobiao/toukai.png", "animation/guobiao/touban.png",
                                         "animation/guobiao/toubi.png"};
    // A translation that starts and ends at 0, so it moves nothing. What it adds to "grade" is its
    // timing: it starts at 2500 ms and lasts 1500 ms.
    const std::map<std::string, double> still{
        {"startValueX", 0}, {"startValueY", 0}, {"endValueX", 0}, {"endValueY", 0}};
    // A row for each node and each entry.
    // clang-format off
    static const std::vector<TableRow> tables{
        {.name = "grade",
         .rootSize = Size{1280, 720},
         .nodes = {empty("14", "grade", "", 0, 0, 0, kPx),
                   image("18", "light", "14", 0, "animation/grade/light.png"),
                   {"19", "sequence", "14", 1, "AnimFrame", numbered("animation/grade/grade", 1, 21), 40, 250},
                   image("20", "grade21", "14", 2, "animation/grade/grade21.png", 40, 250)},
         .entries = {{"AtomAnimRotate", "18", 1500, 2500, 0, "Nil", "nil",
                      {{"startValue", 0}, {"endValue", 100}, {"centerType", 1}, {"centerX", 0}, {"centerY", 0}}},
                     {"AtomAnimFrame", "19", 0, 2500, 0, "Nil", "nil", {{"num", 21}}},
                     {"AtomAnimTranslate", "20", 2500, 1500, 0, "Nil", "nil", still}},
         .length = 4000ms},
        {.name = "moneybag",
         .rootSize = Size{0, 0},
         .nodes = {empty("1", "Node_Relat", "", 0, 0, 0, kPx),
                   frames("2", "Image_moneybag_seq", "1", numbered("animation/moneybag/moneybag0001", 1, 53, 4, 4))},
         .entries = {{"AtomAnimFrame", "2", 0, 2300, 1, "Nil", "nil", {{"num", 14}}}},
         .length = 2300ms},
        {.name = "shake",
         .rootSize = Size{0, 0},
         .nodes = {image("1", "scenc_right_decorate2", "", 0, "common/scenc_right_decorate2.png", 100, 100, kPx)},
         .entries = {{"AtomAnimRotate", "1", 0, 1000, 2, "Nil", "nil",
                      {{"startValue", -10}, {"endValue", 10}, {"centerType", 2}, {"centerX", 22}, {"centerY", 0}}}},
         .length = 1000ms},
        {.name = "shine",
         .rootSize = Size{0, 0},
         .filtered = true,
         .nodes = {frames("1", "Image_shine_seq", "", gleam("shine", " in pin_map/shine_flower_pin.json"), kPx)},
         .entries = {{"AtomAnimFrame", "1", 100, 3000, 1, "SinIn", "", {{"num", 48}}}},
         .length = 3100ms},
        {.name = "shine_seq",
         .rootSize = Size{0, 0},
         .filtered = true,
         .nodes = {frames("1", "Image_shine_seq", "", gleam("animation/shine/shine", ""), kPx)},
         .entries = {{"AtomAnimFrame", "1", 100, 3000, 1, "Nil", "0.3", {{"num", 48}}}},
         .length = 3100ms},
        {.name = "startGameBtnMagnify",
         .rootSize = Size{0, 0},
         .nodes = {empty("1", "Node_magnify", "", 0, 0, 0, kPx),
                   frames("2", "Image_seq", "1", numbered("animation/magnify/magnify", 1, 13, 2, 4))},
         .entries = {{"AtomAnimFrame", "2", 0, 500, 2, "Nil", "nil", {{"num", 7}}}},
         .length = 500ms},
        {.name = "guobiao",
         .complete = false,
         .nodes = {image("2", "hall", "", 0, "animation/guobiao/hall.png", 0, 0, kPx),
                   container("3", "", 1),
                   image("46", "wutai", "3", 0, "animation/guobiao/wutai.png", -120, 275),
                   image("47", "pingfeng2", "3", 1, "animation/guobiao/pingfeng2.png", -130, 120),
                   image("48", "majiangxiang", "3", 2, "animation/guobiao/majiangxiang.png", -30, 285),
                   container("11", "3", 3),
                   empty("12", "head", "11", 0, -100, -100),
                   image("22", "bianzi", "12", 0, "animation/guobiao/bianzi.png", 130, 0),
                   image("15", "zuobinfa", "12", 1, "animation/guobiao/zuobinfa.png", -17, 70),
                   {"43", "Image_tou_seq2", "12", 2, "AnimFrame", heads},
                   {"42", "Image_tou_seq1", "12", 3, "AnimFrame", heads},
                   image("13", "toubi", "12", 4, "animation/guobiao/toubi.png"),
                   image("44", "touban", "12", 5, "animation/guobiao/touban.png"),
                   image("45", "toukai", "12", 6, "animation/guobiao/toukai.png"),
                   image("14", "youbinfa", "12", 7, "animation/guobiao/youbinfa.png", 70, 90)}},
        {.name = "hebei",
         .complete = false,
         .nodes = {empty("1", "Relat", "", 0, 0, 0, kPx), image("4", "hall", "1", 0, "animation/guobiao/hall.png"),
                   image("22", "wutai", "1", 1, "animation/hebei/wutai.png", 585, 478),
                   image("24", "chengqiang", "1", 2, "animation/hebei/chengqiang.png", 590, 355),
                   image("21", "bandeng", "1", 3, "animation/hebei/bandeng.png", 884, 403),
                   image("23", "taohuaji", "1", 4, "animation/hebei/taohuaji.png", 690, 412),
                   container("15", "1", 5),
                   empty("16", "Node_zuobianzi", "15", 0),
                   image("17", "zuobianzi", "16", 0, "animation/hebei/zuobianzi.png", 5, 115)}},
        {.name = "shanghai",
         .complete = false,
         .nodes = {empty("1", "Relat", "", 0, 0, 0, kPx),
                   image("3", "hall", "1", 0, "animation/guobiao/hall.png"),
                   {"20", "shanghaiwutai", "1", 1, "Image", {"animation/shanghai/shanghaiwutai.png"}, 585, 480, false,
                    Size{438, 134}},
                   image("24", "pingfeng", "1", 2, "animation/shanghai/pingfeng.png", 635, 340),
                   image("22", "bandeng", "1", 3, "animation/shanghai/bandeng.png", 645, 470),
                   empty("2", "Node_Body", "1", 4, 950, 120),
                   empty("4", "tou", "2", 0),
                   empty("12", "shenti", "2", 1, 35, 105),
                   image("23", "mai", "1", 5, "animation/shanghai/mai.png", 708, 232),
                   image("10", "zuofa", "4", 0, "animation/shanghai/zuofa.png", -18, 68),
                   image("5", "touban", "4", 1, "animation/shanghai/touban.png"),
                   image("18", "toutai", "4", 2, "animation/shanghai/toutai.png"),
                   image("19", "toubi", "4", 3, "animation/shanghai/toubi.png"),
                   image("9", "youfa", "4", 4, "animation/shanghai/youfa.png", 80, 25),
                   image("11", "zuibi", "4", 5, "animation/shanghai/zuibi.png", 15, 110),
                   image("16", "zuiban", "4", 6, "animation/shanghai/zuiban.png", 15, 110),
                   image("17", "zuikai", "4", 7, "animation/shanghai/zuikai.png", 15, 110),
                   image("13", "shenti", "12", 0, "animation/shanghai/shenti.png"),
                   image("14", "bao", "12", 1, "animation/shanghai/bao.png", 130, 150)}},
        {.name = "guangDong",
         .complete = false,
         .nodes = {empty("44", "Node_292", "", 0, 400, 200, kPx),
                   image("14", "stage", "44", 0, "animation/guangDong/stage.png", 40, 360, kPx),
                   image("2", "house", "44", 1, "animation/guangDong/house.png", 52, 173, kPx),
                   image("41", "box", "44", 2, "animation/guangDong/box.png", 100, 335, kPx),
                   empty("22", "Node", "44", 3, 410, -5, kPx),
                   image("45", "shadow", "22", 0, "animation/guangDong/shadow.png", -15, 380),
                   image("26", "skirt", "22", 1, "animation/guangDong/skirt.png", -10, 240),
                   container("33", "22", 2),
                   empty("34", "Node_leftArm", "33", 0, -80, 90),
                   image("35", "leftArm", "34", 0, "animation/guangDong/leftArm.png"),
                   empty("37", "Node_bird", "35", 0, -11, -38),
                   image("38", "bird", "37", 0, "animation/guangDong/bird.png"),
                   image("39", "birdWing", "37", 1, "animation/guangDong/birdWing.png", -6, 13)}},
    };
    // clang-format on
    return tables;
}

void expectNode(const NodeRow& row, const Placed& placed) {
    const Json& node = *placed.node;
    // Adds the id to failure messages, since the checks below would otherwise show only the
    // differing values.
    SCOPED_TRACE(row.id);
    EXPECT_EQ(placed.parent, row.parent);
    EXPECT_EQ(placed.place, row.place);
    // Parent and place are already checked by now. The return also keeps the null `name` out of
    // the string comparison below.
    if (!row.name) return;
    EXPECT_EQ(node["name"].asString(), row.name);
    EXPECT_EQ(node["typeName"].asString(), row.kind);
    EXPECT_EQ(filesOf(node), row.files);
    EXPECT_EQ(node["x"].asFloat(), row.x);
    EXPECT_EQ(node["y"].asFloat(), row.y);
    // A node that leaves `xyScale` out counts as scaled, so a `px` row passes only when the table
    // sets the field to false.
    EXPECT_EQ(!node["xyScale"].asBool(true), row.px);
    if (row.size) {
        EXPECT_EQ((Size{node["width"].asFloat(), node["height"].asFloat()}), *row.size);
    }
}

void expectEntry(const EntryRow& row, const Json& entry) {
    SCOPED_TRACE(fmt::format("{} on {}", row.type, row.id));
    EXPECT_EQ(entry["type"].asString(), row.type);
    EXPECT_EQ(entry["id"].asString(), row.id);
    EXPECT_EQ(entry["delay"].asInt(), row.delay);
    EXPECT_EQ(entry["duration"].asInt(), row.duration);
    EXPECT_EQ(entry["animType"].asInt(), row.animType);
    EXPECT_EQ(entry["easeType"].asString(), row.easeType);
    EXPECT_EQ(textOf(entry["period"]), row.period);
    // Only the listed fields are walked. The number check makes sure that a row of zeros, such as
    // the still translation, is met by fields that are really there and not by missing ones.
    for (const auto& [field, value] : row.values) {
        EXPECT_TRUE(entry[field].isNumber()) << field;
        EXPECT_EQ(entry[field].asDouble(), value) << field;
    }
}

TEST(ShippedTables, EachHoldsTheNodesAndEntriesThatItMust) {
    for (const TableRow& expected : expectedTables()) {
        SCOPED_TRACE(expected.name);
        const Json& table = shipped(expected.name);
        // An assertion here ends the whole test, so the tables after a failing one are not looked
        // at in that run.
        ASSERT_TRUE(table.isObject());
        EXPECT_EQ(table["name"].asString(), "Aircraft");
        EXPECT_EQ(table["typeName"].asString(), "AnimNode");
        EXPECT_EQ(table["nodeAlign"].asInt(), 8);
        for (const char* zero : {"x", "y", "fillParentWidth", "fillParentHeight"}) EXPECT_EQ(table[zero].asInt(), 0);
        // The default of 1 lets a table leave `visible` out. The same holds for the nodes below,
        // whereas `origVisible` has no such default passed to it.
        EXPECT_EQ(table["visible"].asInt(1), 1);
        if (expected.rootSize) {
            EXPECT_EQ((Size{table["width"].asFloat(), table["height"].asFloat()}), *expected.rootSize);
        }

        std::map<std::string, Placed> nodes;
        collect(table, "", nodes);
        // These checks cover all collected nodes, including those of a partial table that have no
        // row of their own.
        for (const auto& [id, placed] : nodes) {
            const Json& node = *placed.node;
            EXPECT_EQ(node["visible"].asInt(1), 1) << id;
            EXPECT_TRUE(node["origVisible"].asBool()) << id;
            EXPECT_EQ(node["time"].asString("0"), "0") << id;
            EXPECT_EQ(node["filter"].asInt(), expected.filtered ? 1 : 0) << id;
            // Needed beside the value check because a missing `filter` also reads as 0: this line
            // tells a field that is absent from one that is set to 0.
            EXPECT_EQ(node["filter"].exists(), expected.filtered) << id;
        }
        for (const NodeRow& row : expected.nodes) {
            // Guards the at() below, which would throw for an id that the table lacks.
            ASSERT_TRUE(nodes.contains(row.id)) << row.id;
            expectNode(row, nodes.at(row.id));
        }
        // A partial table may hold further nodes and entries. An added sibling must still come
        // after the fixed ones, or it would shift their places and fail above.
        if (!expected.complete) continue;

        // Each row has found its node by now, so with distinct ids in the rows an equal count
        // means that the table has no node beyond them.
        EXPECT_EQ(nodes.size(), expected.nodes.size());
        std::vector<const Json*> entries;
        // Entries are gathered from the table's direct children alone, in table order, which is
        // the order that the rows follow.
        for (const Json& child : table["children"].items())
            if (child["type"].exists()) entries.push_back(&child);
        // Has to be fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(entries.size(), expected.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) expectEntry(expected.entries[i], *entries[i]);
        EXPECT_EQ(atom_anim_loader::firstRunLength(table), expected.length);
    }
}

/// The tables played as the game plays them, with their pictures.
class PlayedTables : public SceneTest {
protected:
    // The manager is created before a test body runs, since play() reaches it through
    // getInstance().
    PlayedTables() {
        globals.create<Pictures>(assetDirectory());
        createUiServices(globals);
        globals.create<AtomAnimManager>(assetDirectory() + "/animations");
    }

    // The returned handle doubles as the probe for the end of a play: it tests true while the
    // animation lives and false once it has ended.
    Handle<AtomAnimNode> play(std::string_view name) {
        return AtomAnimManager::getInstance().playAnim(fmt::format("atomAnimTable/{}", name), AtomAnimParams{});
    }
};

TEST_F(PlayedTables, TheGradeSealsLightAndStillPictureComeInTurnAndTheRestEndAfterTheirFirstRun) {
    // The play starts 200 ms after the call, and every start and end waits for the next frame.
    const Handle<AtomAnimNode> grade = play("grade");
    ASSERT_TRUE(grade);
    // Plain pointers to nodes of the running animation. They are last used 2730 ms after the call,
    // well before "grade" ends at 200 + 4000 = 4200 ms.
    DrawingBase* sequence = grade->findNode("19");
    DrawingBase* light = grade->findNode("18");
    DrawingBase* still = grade->findNode("20");
    ASSERT_TRUE(sequence && light && still);
    // The light is due at 200 + 1500 = 1700 ms. At 1690 only the sequence, which has no delay, may
    // show.
    advance(1690ms);
    EXPECT_TRUE(sequence->getVisible());
    EXPECT_FALSE(light->getVisible());
    // Now at 1730 ms, which leaves 30 ms past the due time for the next frame to come.
    advance(40ms);
    EXPECT_TRUE(light->getVisible());
    EXPECT_FALSE(still->getVisible());
    // Now at 2730 ms, just past the still picture's start at 200 + 2500 = 2700 ms.
    advance(1000ms);
    EXPECT_TRUE(still->getVisible());

    // These three start together at 2730 ms, while "grade" is still running. The times below count
    // from this call, and each animation is checked about 20 ms before its end and 40 ms after it.
    const Handle<AtomAnimNode> moneybag = play("moneybag");
    const Handle<AtomAnimNode> shine = play("shine_seq");
    const Handle<AtomAnimNode> magnify = play("startGameBtnMagnify");
    // "startGameBtnMagnify" ends at 200 + 500 = 700 ms, so it lives at 680 and is gone at 740.
    advance(680ms);
    EXPECT_TRUE(magnify);
    advance(60ms);
    EXPECT_FALSE(magnify);
    // Reaches 2480 ms, short of the end of "moneybag" at 200 + 2300 = 2500. Counted from its own
    // call, "grade" is at 5210 ms by now, past its end at 4200.
    advance(1740ms);
    EXPECT_TRUE(moneybag);
    EXPECT_FALSE(grade);
    advance(60ms);
    EXPECT_FALSE(moneybag);
    // Reaches 3280 ms, short of the end of "shine_seq" at 200 + 100 + 3000 = 3300. The last step
    // to 3340 passes it.
    advance(740ms);
    EXPECT_TRUE(shine);
    advance(60ms);
    EXPECT_FALSE(shine);
}

} // namespace
} // namespace mj
