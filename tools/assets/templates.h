// The SVG sources, and the step that makes a plain SVG of one: formulas, loops, includes and the shared definitions.
#pragma once

#include "tools/assets/manifest.h"
#include "tools/assets/painter.h"

#include <memory>

namespace pugi {
class xml_document;
}

namespace mj::assets {

class Templates {
public:
    /// By path without ".svg". The one named "defs" holds what every other may use.
    explicit Templates(const std::map<std::string, std::string>& sources);

    /// Safe to call from several threads.
    Drawing expand(const Row& row) const;

private:
    class Expansion;

    std::map<std::string, std::shared_ptr<const pugi::xml_document>> m_documents;
    Variables m_palette;
    /// The shared definitions as SVG text, by id.
    Variables m_definitions;
};

} // namespace mj::assets
