/*
 * Turns an animation definition in XML into a JSON table and writes it to a file whose place
 * follows from the XML's path. convertFile runs the steps: it reads the file, works out the module
 * path, has convertDocument build the table and tableText lay it out, and writes last, so a failed
 * conversion writes nothing. The table is one root node whose children are the converted resources
 * followed by the animations. Attributes are mostly copied only when present, so a missing one
 * tends to be a missing field, not a default. Failures are thrown as ConvertError.
 */
#include "anim_convert/anim_converter.h"

#include "base/files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace mj::anim_convert {
namespace {

using Element = pugi::xml_node;

constexpr int kFilterLinear = 1;
constexpr int kAlignTopLeft = 8;

// Gives an empty view when the attribute is missing. The view points into the parsed document, so
// callers copy it into a std::string before storing it.
std::string_view text(Element element, const char* attribute) {
    return element.attribute(attribute).as_string();
}

// Tells a missing attribute from an empty one, which text() cannot.
bool hasAttribute(Element element, const char* attribute) {
    return static_cast<bool>(element.attribute(attribute));
}

/// The editor writes plain decimals; surrounding blanks are allowed, any other text is no number.
std::optional<double> number(std::string_view value) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    double result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // Comparing end with the end of the text refuses trailing characters, as in "12px". The
    // finiteness check is needed because from_chars also reads "inf" and "nan".
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() || !std::isfinite(result))
        return std::nullopt;
    return result;
}

Json numberJson(double value) {
    // Whole values are stored as integers, so 3.0 becomes 3. The bound lies just under 2^53, about
    // 9.007e15, up to which a double holds each whole number exactly, and it keeps the cast within
    // range.
    if (value == std::floor(value) && std::abs(value) < 9e15) return static_cast<std::int64_t>(value);
    return value;
}

// A missing attribute and one that is no number both leave the field out, so "12px" does not turn
// into 0.
void setNumber(Json& entry, std::string_view field, Element element, const char* attribute) {
    if (!hasAttribute(element, attribute)) return;
    if (const auto value = number(text(element, attribute))) entry.set(field, numberJson(*value));
}

// An attribute that is present but empty is kept as an empty string.
void setText(Json& entry, std::string_view field, Element element, const char* attribute) {
    if (hasAttribute(element, attribute)) entry.set(field, std::string(text(element, attribute)));
}

std::string lower(std::string_view value) {
    std::string result(value);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

/// "NIL", "NULL" in any case, or nothing, stand for no atlas.
std::optional<std::string> packFile(Element element) {
    const std::string_view value = text(element, "PackFile");
    const std::string folded = lower(value);
    if (value.empty() || folded == "nil" || folded == "null") return std::nullopt;
    return std::string(value);
}

// Skips comments, text and other nodes that are not elements, so callers can rely on positions
// among elements alone.
std::vector<Element> childElements(Element parent) {
    std::vector<Element> elements;
    for (Element child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) elements.push_back(child);
    return elements;
}

// Returns a null element when there is none. pugixml lets a null node be asked for children or a
// name and answers with nothing, so callers need no check of their own.
Element firstChildElement(Element parent) {
    const auto elements = childElements(parent);
    return elements.empty() ? Element() : elements.front();
}

// ---- resources

Json frameList(Element images) {
    Json frames = Json::array();
    // The frames lie one level down, inside the first child element, whatever that element is
    // called.
    for (Element frame : childElements(firstChildElement(images))) {
        Json record = Json::object({{"path", std::string(text(frame, "Path"))}});
        if (auto pack = packFile(frame)) record.set("packFile", std::move(*pack));
        frames.push(std::move(record));
    }
    return frames;
}

// Converts one resource and, by calling itself, those nested in it. The element's name picks the
// kind: Node has an empty type name, Images carries a list of frames, and anything else is treated
// as a single image.
Json resource(Element element) {
    const std::string_view kind = element.name();
    Json entry = Json::object();
    setText(entry, "name", element, "Name");
    if (kind == "Node") {
        entry.set("typeName", "");
    } else if (kind == "Images") {
        entry.set("typeName", "AnimFrame");
        entry.set("file", frameList(element));
    } else {
        entry.set("typeName", "Image");
        entry.set("file", std::string(text(element, "Path")));
    }
    if (auto pack = packFile(element)) entry.set("packFile", std::move(*pack));
    entry.set("filter", kFilterLinear);
    setText(entry, "resourceId", element, "Id");
    setNumber(entry, "x", element, "X");
    setNumber(entry, "y", element, "Y");
    setNumber(entry, "width", element, "Width");
    setNumber(entry, "height", element, "Height");
    // Just the exact text "true" counts, so a missing attribute means not visible.
    const bool visible = text(element, "Visible") == "true";
    entry.set("visible", visible ? 1 : 0);
    // The same value as "visible" above, but as a boolean instead of 0 or 1.
    entry.set("origVisible", visible);
    entry.set("xyScale", text(element, "XYScale") == "true");
    // Kept as text, unlike the numbers above it.
    setText(entry, "time", element, "Time");
    // Nested resources are read when the first child element is called Children. In an Images
    // element the first child normally holds the frames, which frameList has already read.
    if (Element first = firstChildElement(element); first && std::string_view(first.name()) == "Children") {
        Json children = Json::array();
        for (Element child : childElements(first)) children.push(resource(child));
        entry.set("children", std::move(children));
    }
    return entry;
}

// ---- animations

void setCenter(Json& entry, Element element) {
    // The transparent comparison std::less<> lets a string_view be looked up without building a
    // std::string.
    static const std::map<std::string, int, std::less<>> kCenterTypes{
        {"Origin", 0}, {"NodeCenter", 1}, {"CustomCenter", 2}};
    // A missing or unknown name leaves the field out. Compare the animation type in
    // setTweenCommon, where an unknown name is passed on as text.
    if (const auto found = kCenterTypes.find(text(element, "CenterType")); found != kCenterTypes.end())
        entry.set("centerType", found->second);
    setNumber(entry, "centerX", element, "CenterX");
    setNumber(entry, "centerY", element, "CenterY");
}

void setRange(Json& entry, Element element) {
    setNumber(entry, "startValue", element, "StartValue");
    // The XML says "Stop" where the table says "end". The other ranges are renamed in the same
    // way.
    setNumber(entry, "endValue", element, "StopValue");
}

void setRangeXY(Json& entry, Element element) {
    setNumber(entry, "startValueX", element, "StartValueX");
    setNumber(entry, "endValueX", element, "StopValueX");
    setNumber(entry, "startValueY", element, "StartValueY");
    setNumber(entry, "endValueY", element, "StopValueY");
}

// Fields shared by the animations that run over a time. The ones whose kind is solid get
// setSolidCommon instead, which has no duration, repeat or easing.
void setTweenCommon(Json& entry, Element element) {
    setText(entry, "id", element, "ResourceId");
    setNumber(entry, "delay", element, "StartTime");
    setNumber(entry, "duration", element, "Duration");
    if (hasAttribute(element, "AnimType")) {
        static const std::map<std::string, int, std::less<>> kAnimTypes{{"Normal", 0}, {"Repeat", 1}, {"Loop", 2}};
        const std::string_view animType = text(element, "AnimType");
        // Known names become numbers, so "Loop" gives 2. Another name is kept as it stands, which
        // means the field can hold a number or a string.
        if (const auto found = kAnimTypes.find(animType); found != kAnimTypes.end())
            entry.set("animType", found->second);
        else
            entry.set("animType", std::string(animType));
    }
    setText(entry, "easeType", element, "EaseType");
    setNumber(entry, "period", element, "Period");
}

void setSolidCommon(Json& entry, Element element) {
    setNumber(entry, "delay", element, "StartTime");
    setText(entry, "id", element, "ResourceId");
}

// How one kind of animation is converted: solid chooses which common fields it gets, and the
// function adds those of its own.
struct AnimKind {
    bool solid;
    std::function<void(Json&, Element)> fields;
};

// Each pair is the field in the table followed by the attribute in the XML. Pairs whose attribute
// is missing are skipped by setNumber.
void numbers(Json& entry, Element element, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [field, attribute] : fields) setNumber(entry, field, element, attribute);
}

const std::map<std::string, AnimKind, std::less<>>& animKinds() {
    // Filled once, by the function called at the end of the initializer, and then shared by later
    // calls, so the returned reference stays valid.
    static const std::map<std::string, AnimKind, std::less<>> kinds = [] {
        std::map<std::string, AnimKind, std::less<>> map;
        const auto range = [](Json& e, Element x) { setRange(e, x); };
        for (const char* name : {"Red", "Green", "Blue", "Alpha", "TranslateX", "TranslateY"})
            map[name] = {false, range};
        map["Color"] = {false, [](Json& e, Element x) {
                            numbers(e, x,
                                    {{"startValueRed", "StartValueRed"},
                                     {"startValueGreen", "StartValueGreen"},
                                     {"startValueBlue", "StartValueBlue"},
                                     {"endValueRed", "StopValueRed"},
                                     {"endValueGreen", "StopValueGreen"},
                                     {"endValueBlue", "StopValueBlue"}});
                        }};
        map["Translate"] = {false, [](Json& e, Element x) { setRangeXY(e, x); }};
        map["Frame"] = {false, [](Json& e, Element x) { setNumber(e, "num", x, "Num"); }};
        // For kinds that change one value about a centre point, so they need the range and the
        // centre.
        const auto turning = [](Json& e, Element x) {
            setRange(e, x);
            setCenter(e, x);
        };
        for (const char* name : {"Rotate", "ScaleX", "ScaleY"}) map[name] = {false, turning};
        map["Scale"] = {false, [](Json& e, Element x) {
                            setRangeXY(e, x);
                            setCenter(e, x);
                        }};
        map["Bezier"] = {false, [](Json& e, Element x) {
                             setRangeXY(e, x);
                             numbers(e, x, {{"controlValueX", "ControlValueX"}, {"controlValueY", "ControlValueY"}});
                         }};
        // The curve along a single axis has one control value, where Bezier has one for x and one
        // for y.
        const auto bezierAxis = [](Json& e, Element x) {
            setRange(e, x);
            setNumber(e, "controlValue", x, "ControlValue");
        };
        map["BezierX"] = {false, bezierAxis};
        map["BezierY"] = {false, bezierAxis};
        map["Ellipse"] = {false, [](Json& e, Element x) {
                              numbers(e, x,
                                      {{"centerX", "CenterX"},
                                       {"centerY", "CenterY"},
                                       {"axisX", "AxisX"},
                                       {"axisY", "AxisY"},
                                       {"startAngle", "StartAngle"},
                                       {"endAngle", "StopAngle"}});
                          }};
        // One axis again, so the fields are "center" and "axis" without the X or Y that Ellipse
        // puts after them.
        const auto ellipseAxis = [](Json& e, Element x) {
            numbers(e, x,
                    {{"center", "Center"}, {"axis", "Axis"}, {"startAngle", "StartAngle"}, {"endAngle", "StopAngle"}});
        };
        map["EllipseX"] = {false, ellipseAxis};
        map["EllipseY"] = {false, ellipseAxis};
        map["Jump"] = {
            false, [](Json& e, Element x) {
                setRangeXY(e, x);
                numbers(e, x, {{"timesX", "TimesX"}, {"timesY", "TimesY"}, {"jumpX", "JumpX"}, {"jumpY", "JumpY"}});
            }};
        // From here on the kinds are solid: they take a target value instead of a start and an
        // end.
        map["TranslateSolid"] = {true, [](Json& e, Element x) {
                                     numbers(e, x, {{"tranX", "TranX"}, {"tranY", "TranY"}});
                                 }};
        map["PosSolid"] = {true, [](Json& e, Element x) { numbers(e, x, {{"posX", "PosX"}, {"posY", "PosY"}}); }};
        map["ColorSolid"] = {true, [](Json& e, Element x) {
                                 numbers(e, x, {{"colorR", "ColorR"}, {"colorG", "ColorG"}, {"colorB", "ColorB"}});
                             }};
        map["AlphaSolid"] = {true, [](Json& e, Element x) { setNumber(e, "transparency", x, "Transparency"); }};
        map["RotateSolid"] = {true, [](Json& e, Element x) {
                                  setNumber(e, "angleValue", x, "AngleValue");
                                  setCenter(e, x);
                              }};
        map["ScaleSolid"] = {true, [](Json& e, Element x) {
                                 numbers(e, x, {{"valueX", "ValueX"}, {"valueY", "ValueY"}});
                                 setCenter(e, x);
                             }};
        map["FrameSolid"] = {true, [](Json& e, Element x) { setNumber(e, "iterator", x, "Iterator"); }};
        return map;
    }();
    return kinds;
}

// Converts one animation by looking its element name up in animKinds. To support a new kind, add
// an entry there.
Json animation(Element element) {
    const std::string_view name = element.name();
    const auto found = animKinds().find(name);
    // An unknown name stops the whole conversion, so an animation cannot drop out of the table
    // unnoticed.
    if (found == animKinds().end()) throw ConvertError(fmt::format("no animation is called \"{}\"", name));
    // The element Rotate becomes the type "AtomAnimRotate".
    Json entry = Json::object({{"type", "AtomAnim" + std::string(name)}});
    if (found->second.solid)
        setSolidCommon(entry, element);
    else
        setTweenCommon(entry, element);
    found->second.fields(entry, element);
    return entry;
}

// Splits at slashes and drops empty parts, so "a//b/" gives "a" and "b".
std::vector<std::string> segments(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // std::min turns the npos of a failed search into the length of the path. For "a/b" the
        // first part ends at 1, the second at 3, and start then becomes 4, which ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

Json convertDocument(std::string_view xml) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so the caller's text is left unchanged.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) throw ConvertError(fmt::format("no XML: {} at byte {}", parsed.description(), parsed.offset));
    const Element define = document.document_element();
    if (std::string_view(define.name()) != "AnimationDefine")
        throw ConvertError(fmt::format("the document is \"{}\", not AnimationDefine", define.name()));

    // Resources come first, then the animations that name them by id. A missing section is a null
    // element with no children and adds nothing.
    Json children = Json::array();
    for (Element element : childElements(define.child("Resources"))) children.push(resource(element));
    for (Element element : childElements(define.child("Animations"))) children.push(animation(element));
    // The root's fields are fixed. Nothing in the document changes them except the list of
    // children.
    return Json::object({{"name", "Aircraft"},
                         {"typeName", "AnimNode"},
                         {"x", 0},
                         {"y", 0},
                         {"width", 0},
                         {"height", 0},
                         {"visible", 1},
                         {"fillParentWidth", 0},
                         {"fillParentHeight", 0},
                         {"nodeAlign", kAlignTopLeft},
                         {"children", std::move(children)}});
}

std::string tableName(std::string_view xmlPath) {
    const auto parts = segments(xmlPath);
    if (parts.empty()) return {};
    const std::string& file = parts.back();
    // Cuts at the first dot, not the last, so "plane.v2.xml" gives "plane". A file name that
    // starts with a dot gives an empty name, which modulePathOf refuses.
    return file.substr(0, file.find('.'));
}

// Gives the folders between the first one called "animation" and the file:
// "res/animation/ui/plane.xml" gives "ui". Without such a folder the list is empty and the table
// goes to the top level.
std::vector<std::string> subfolders(std::string_view xmlPath) {
    auto parts = segments(xmlPath);
    if (parts.empty()) return {};
    parts.pop_back();
    const auto animation = std::ranges::find(parts, "animation");
    if (animation == parts.end()) return {};
    std::vector<std::string> folders(animation + 1, parts.end());
    // These folders become part of the output path, where ".." would lead out of the table folder.
    // Such parts before the animation folder do not matter, as they are dropped.
    if (std::ranges::find(folders, "..") != folders.end())
        throw ConvertError(fmt::format("{} climbs out of its animation folder", xmlPath));
    return folders;
}

// Writes the root's own fields on the first line and then one child per line, so a changed
// animation shows up as a changed line.
std::string tableText(const Json& table) {
    Json head = Json::object();
    for (std::size_t i = 0; i < table.keys().size(); ++i)
        if (table.keys()[i] != "children") head.set(table.keys()[i], table.items()[i]);
    std::string encoded = head.encode();
    // Removes the closing brace so that the children can follow as one more field. The comma added
    // next needs at least one field before it, which convertDocument's root provides.
    encoded.pop_back();
    std::string result = encoded + ", \"children\": [\n";
    const auto& entries = table["children"].items();
    for (std::size_t i = 0; i < entries.size(); ++i)
        result += "  " + entries[i].encode() + (i + 1 < entries.size() ? ",\n" : "\n");
    return result + "]}\n";
}

// For example, "res/animation/ui/plane.xml" gives "atomAnimTable/ui/plane". There is no extension,
// which convertFile adds for the file.
std::string modulePathOf(std::string_view xmlPath) {
    const std::string name = tableName(xmlPath);
    if (name.empty()) throw ConvertError(fmt::format("{} names no table", xmlPath));
    std::string modulePath = "atomAnimTable/";
    for (const std::string& folder : subfolders(xmlPath)) modulePath += folder + "/";
    return modulePath + name;
}

Converted convertFile(const std::string& xmlPath, const std::string& tableFolder) {
    const auto xml = readFile(xmlPath);
    if (!xml) throw ConvertError(fmt::format("cannot read {}", xmlPath));
    // Worked out before the conversion, so a path that names no table fails first.
    std::string modulePath = modulePathOf(xmlPath);
    const std::string text = tableText(convertDocument(*xml));
    std::string file = tableFolder + "/" + modulePath + ".json";
    if (!writeFile(file, text)) throw ConvertError(fmt::format("cannot write {}", file));
    // Both strings are moved out last, after the file name has been built from one and the error
    // message could still use the other.
    return {std::move(modulePath), std::move(file)};
}

} // namespace mj::anim_convert
