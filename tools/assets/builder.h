// Makes the game's asset folder from the sources in assets/.
#pragma once

#include "tools/assets/templates.h"

#include <set>
#include <string>

namespace mj::assets {

class Builder {
public:
    /// Reads the manifests and SVGs under `sources`/art. `generated` are pictures besides those of the manifests.
    Builder(const std::filesystem::path& sources, const std::filesystem::path& cache, std::vector<Row> generated = {});

    /// Writes images/, images.index and the data folders, touching only what differs. A line of the index is
    /// "name file fileWidth fileHeight x y width height scale [halfFile]", in pixels of the full page; a page painted
    /// at two pixels a unit or more also comes at half the size, each pixel the mean of four.
    void build(const std::filesystem::path& output);

    /// Shows the pictures whose name, source or manifest contains one of the filters.
    void writeContactSheet(const std::filesystem::path& file, const std::vector<std::string>& filters);

    /// What the picture packs put under packs/: each pack's zip and the unpacked folder beside it, whose pages and
    /// index the tests and the gallery read. A manifest's group "[pack:NAME]" makes the pack NAME.
    const std::set<std::string>& packFiles() const { return m_packFiles; }

    /// How many pictures and pages were not in the cache.
    int paintedCount() const { return m_painter.paintedCount(); }

private:
    std::vector<Drawing> paint(const std::vector<Row>& rows);
    void buildImages(const std::filesystem::path& output);

    std::filesystem::path m_sources;
    Templates m_templates;
    Painter m_painter;
    std::vector<Row> m_rows;
    std::set<std::string> m_packFiles;
};

} // namespace mj::assets
