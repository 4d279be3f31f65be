/*
 * Turns parsed SVG sources into one SVG text per row, together with the bitmaps it refers to. The
 * constructor parses the sources and runs "defs" once to fill the palette and the shared
 * definitions; after that `expand` only reads them and keeps what changes in an `Expansion` of its
 * own. There `draw` calls `insert`, which has `copyChildren` copy the source's tree while it works
 * out conditions, variables and loops, and an include leads back through `include` to `insert`.
 * The finished tree is printed, and that text is searched for the definitions it needs.
 */
#include "tools/assets/templates.h"

#include "tools/assets/error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace mj::assets {
namespace {

using Node = pugi::xml_node;

// The drawn source counts as the first level, so sixteen nested sources pass and the seventeenth
// fails.
constexpr int kDeepestInclude = 16;

std::string print(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// Appends without looking for an attribute of that name, so a name may be set only once on a node.
void setAttribute(Node node, const std::string& name, const std::string& value) {
    node.append_attribute(name.c_str()) = value.c_str();
}

void forEachAttribute(Node parent, const std::function<void(pugi::xml_attribute)>& visit) {
    for (const Node node : parent.children()) {
        for (const auto attribute : node.attributes()) visit(attribute);
        forEachAttribute(node, visit);
    }
}

/// Lets one source be included twice, and two sources use the same id.
void addSuffixToIds(Node parent, const std::string& suffix) {
    // Two passes, because a reference may stand before the id it names. Only a value that is a
    // whole reference, "#glow" or "url(#glow)", changes, and only if its id is in this tree;
    // references to shared definitions keep their names.
    Variables renamed;
    forEachAttribute(parent, [&](pugi::xml_attribute attribute) {
        if (attribute.name() != std::string_view("id")) return;
        const std::string id = attribute.value();
        renamed["#" + id] = "#" + id + suffix;
        renamed["url(#" + id + ")"] = "url(#" + id + suffix + ")";
        attribute = (id + suffix).c_str();
    });
    if (renamed.empty()) return;
    forEachAttribute(parent, [&](pugi::xml_attribute attribute) {
        if (const auto found = renamed.find(attribute.value()); found != renamed.end())
            attribute = found->second.c_str();
    });
}

std::set<std::string> referencesIn(const std::string& svg) {
    std::set<std::string> ids;
    for (const std::string_view opening : {"url(#", "href=\"#"})
        for (auto at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
            // "url(#glow)" gives "glow": the id ends at the first bracket or double quote.
            at += opening.size();
            ids.insert(svg.substr(at, svg.find_first_of(")\"", at) - at));
        }
    return ids;
}

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// The numbers must be parted by whitespace; a comma stops the reading and fails.
Box parseViewBox(const std::string& text) {
    Box box;
    if (!(std::istringstream(text) >> box.x >> box.y >> box.width >> box.height)) fail("bad viewBox \"{}\"", text);
    return box;
}

/// Centres `view` in a box of the given size, as large as it fits.
std::string fitTransform(Box view, double width, double height) {
    // A view of "0 0 100 50" in a box of 200 by 200 gets the scale min(2, 4) = 2 and "translate(0
    // 50) scale(2)", which leaves 50 free above and below.
    const double scale = std::min(width / view.width, height / view.height);
    return fmt::format("translate({:g} {:g}) scale({:g})", (width - view.width * scale) / 2 - view.x * scale,
                       (height - view.height * scale) / 2 - view.y * scale, scale);
}

} // namespace

/// The making of one drawing.
class Templates::Expansion {
public:
    explicit Expansion(const Templates& templates, int depth = 0) : m_templates(templates), m_depth(depth) {}

    /// `parameters` hold the size, as "w" and "h".
    Drawing draw(const std::string& source, const Variables& parameters, double scale) {
        // Sizes are in layout units and only the pixel size is scaled: 50 by 30 at a scale of 1.5
        // is painted as 75 by 45 pixels.
        const double width = toNumber(parameters.at("w"));
        const double height = toNumber(parameters.at("h"));
        pugi::xml_document document;
        const Node content = document.append_child("g");
        insert(source, parameters, content);
        const auto body = print(content);
        return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><defs>{}</defs>{}</svg>)",
                            width, height, definitionsFor(body), body),
                static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                std::move(m_bitmaps)};
    }

    /// What a <let> or <defaults> sets holds for the later siblings.
    void copyChildren(Node from, Node to, Variables& variables) {
        for (const Node node : from.children()) {
            const std::string_view tag = node.name();
            if (const auto condition = node.attribute("if");
                condition && !isTrue(evaluate(condition.value(), variables)))
                continue;
            if (node.type() != pugi::node_element) {
                to.append_child(pugi::node_pcdata).set_value(substitute(node.value(), variables).c_str());
            } else if (tag == "let" || tag == "defaults") {
                // A later attribute can use what an earlier one of the same element set.
                // <defaults> leaves alone a name that already has a value, so the includer's
                // parameters win.
                for (const auto attribute : node.attributes())
                    if (tag == "let" || !variables.contains(attribute.name()))
                        variables[attribute.name()] = substitute(attribute.value(), variables);
            } else if (tag == "for") {
                for (auto& values : zipLists(attributesOf(node, variables))) {
                    // `insert` keeps existing names, so the loop's own values hide outer ones.
                    // Each turn has its own copy, and what a <let> sets inside is gone after the
                    // turn.
                    values.insert(variables.begin(), variables.end());
                    copyChildren(node, to, values);
                }
            } else if (tag == "include") {
                // The included source sees these attributes and the palette, but not the variables
                // around the include.
                include(attributesOf(node, variables), to.append_child("g"));
            } else {
                const Node copy = to.append_child(node.name());
                for (const auto& [name, value] : attributesOf(node, variables)) setAttribute(copy, name, value);
                // The same variables are passed on, not a copy, so a <let> inside a plain element
                // still holds after that element ends.
                copyChildren(node, copy, variables);
            }
        }
    }

private:
    static Variables attributesOf(Node node, const Variables& variables) {
        Variables values;
        for (const auto attribute : node.attributes())
            if (attribute.name() != std::string_view("if"))
                values[attribute.name()] = substitute(attribute.value(), variables);
        return values;
    }

    // `take` removes what it reads, so the attributes left over are exactly the parameters of the
    // included source.
    void include(Variables attributes, Node group) {
        const auto take = [&](const std::string& name, const std::string& fallback) {
            const auto entry = attributes.extract(name);
            return entry ? entry.mapped() : fallback;
        };
        const auto source = take("src", "");
        setAttribute(group, "transform",
                     fmt::format("translate({} {}) {}", take("x", "0"), take("y", "0"), take("transform", "")));
        // These go on the outer group, which the included source's id suffix does not reach, so a
        // "url(#...)" here names an id of the including source or a shared one.
        for (const auto* name : {"opacity", "filter", "clip-path", "mask"})
            if (attributes.contains(name)) setAttribute(group, name, take(name, ""));

        if (!attributes.contains("bitmap")) return insert(source, attributes, group);
        if (!attributes.contains("w") || !attributes.contains("h")) fail("a bitmap needs w and h");
        const double scale = toNumber(take("bitmap", ""));
        // A separate expansion, since a bitmap is a drawing with its own definitions and its own
        // bitmaps. It starts at the current depth so that a circle through bitmaps is still
        // caught.
        m_bitmaps.push_back(Expansion(m_templates, m_depth).draw(source, attributes, scale));
        const Node image = group.append_child("image");
        setAttribute(image, "href", m_bitmaps.back().fileName());
        setAttribute(image, "width", attributes.at("w"));
        setAttribute(image, "height", attributes.at("h"));
    }

    void insert(const std::string& source, Variables variables, Node parent) {
        const auto found = m_templates.m_documents.find(source);
        if (found == m_templates.m_documents.end()) fail("there is no {}.svg", source);
        if (++m_depth > kDeepestInclude) fail("the includes go round in a circle");
        within(source + ".svg", [&] {
            const Node root = found->second->document_element();
            const Node group = parent.append_child("g");
            if (const auto viewBox = root.attribute("viewBox"); viewBox && variables.contains("w")) {
                const double width = toNumber(variables["w"]);
                // With "w" alone the box is square; without "w" the source keeps its own units.
                const double height = variables.contains("h") ? toNumber(variables["h"]) : width;
                setAttribute(group, "transform", fitTransform(parseViewBox(viewBox.value()), width, height));
            }
            // Must come before the copying. Given parameters win over the palette, and the palette
            // wins over <defaults>.
            variables.insert(m_templates.m_palette.begin(), m_templates.m_palette.end());
            copyChildren(root, group, variables);
            // Inner sources are finished first, so suffixes pile up: an id "a" included once
            // becomes "a-1" and then "a-1-2" in its includer.
            addSuffixToIds(group, fmt::format("-{}", ++m_inserted));
        });
        --m_depth;
    }

    /// Only those in use, so that a change to one repaints only its users.
    std::string definitionsFor(const std::string& body) const {
        std::string definitions;
        // A definition may refer to others, so its references join the list.
        for (auto wanted = referencesIn(body); !wanted.empty();) {
            const std::string id = wanted.extract(wanted.begin()).value();
            const auto declaration = " id=\"" + id + "\"";
            // Skips the drawing's own ids and definitions already added, which also ends the loop
            // when two definitions refer to each other.
            if (body.find(declaration) != body.npos || definitions.find(declaration) != definitions.npos) continue;
            const auto found = m_templates.m_definitions.find(id);
            if (found == m_templates.m_definitions.end()) fail("nothing has the id \"{}\"", id);
            definitions += found->second;
            wanted.merge(referencesIn(found->second));
        }
        return definitions;
    }

    const Templates& m_templates;
    int m_depth;
    // Numbers the id suffixes, so it must never go back within one drawing.
    int m_inserted = 0;
    std::vector<Drawing> m_bitmaps;
};

Templates::Templates(const std::map<std::string, std::string>& sources) {
    for (const auto& [name, text] : sources) {
        const auto document = std::make_shared<pugi::xml_document>();
        // The line is one more than the line breaks before the error.
        if (const auto result = document->load_string(text.c_str()); !result)
            fail("{}.svg:{}: {}", name, 1 + std::count(text.begin(), text.begin() + result.offset, '\n'),
                 result.description());
        m_documents[name] = document;
    }
    if (!m_documents.contains("defs")) return;
    pugi::xml_document shared;
    // Runs once all sources are parsed, so "defs" may include them. Its variables are the palette
    // itself. `copyChildren` is called directly because `insert` would add suffixes to the ids
    // that the sources refer to.
    within("defs.svg",
           [&] { Expansion(*this).copyChildren(m_documents["defs"]->document_element(), shared, m_palette); });
    for (const Node definition : shared.children())
        m_definitions[definition.attribute("id").value()] = print(definition);
}

Drawing Templates::expand(const Row& row) const {
    // The row's size replaces any "w" or "h" among its parameters.
    Variables parameters = row.parameters;
    parameters["w"] = toText(row.width);
    parameters["h"] = toText(row.height);
    return Expansion(*this).draw(row.source, parameters, row.scale);
}

} // namespace mj::assets
