#include "tools/assets/builder.h"

#include "base/files.h"
#include "tools/anim_convert/anim_converter.h"
#include "tools/assets/contact_sheet.h"
#include "tools/assets/error.h"
#include "tools/assets/output.h"
#include "tools/assets/packer.h"
#include "tools/assets/vector_tables.h"

#include <algorithm>
#include <limits>
#include <set>

namespace mj::assets {
namespace {

namespace fs = std::filesystem;

/// Contents by path under a folder.
using Files = std::map<std::string, std::string>;

Files readSvgs(const fs::path& folder) {
    Files sources;
    for (fs::path path : filesUnder(folder))
        if (path.extension() == ".svg") sources[fs::path(path).replace_extension()] = read(folder / path);
    return sources;
}

/// Builds a folder of data. `convert` makes the content of a built file from its source, and is where a table kept in
/// a short form is expanded.
/// `made` are further files of the folder, by path, that have no source of that name.
void buildData(const fs::path& from, const fs::path& to, const std::function<std::string(const fs::path&)>& convert,
               const Files& made = {}) {
    auto paths = filesUnder(from);
    for (const auto& path : paths) update(to / path, within(path, [&] { return convert(from / path); }));
    for (const auto& [path, content] : made) {
        if (!paths.insert(path).second) fail("{} is made twice", path);
        update(to / path, content);
    }
    removeAllBut(paths, to);
}

/// The animation editor's documents below `folder` as the keyframe tables that they turn into, by their paths in the
/// animations folder: "animation/a/flower.xml" makes "atomAnimTable/a/flower.json".
Files convertEditorDocuments(const fs::path& folder) {
    Files tables;
    for (const std::string& path : filesUnder(folder)) {
        if (fs::path(path).extension() != ".xml") continue;
        within(path, [&] {
            tables[anim_convert::modulePathOf(path) + ".json"] =
                anim_convert::tableText(anim_convert::convertDocument(read(folder / path)));
        });
    }
    return tables;
}

/// A page with its name in images/. The name changes with the content, so a file that is there is up to date.
struct NamedPage {
    std::string file;
    Page page;
    /// The page at half the size, for screens that would halve it anyway; empty for a page painted at one pixel a
    /// unit.
    std::string halfFile;
};

/// A group named so goes into a pack of the rest of its name.
constexpr std::string_view kPackGroup = "pack:";
/// The index of a pack's pictures, at the top of the pack.
constexpr auto kPackIndex = "images.index";

} // namespace

Builder::Builder(const fs::path& sources, const fs::path& cache, std::vector<Row> generated)
    : m_sources(sources), m_templates(readSvgs(sources / "art")), m_painter(cache), m_rows(std::move(generated)) {
    for (const auto& path : filesUnder(sources / "art"))
        if (path.ends_with(".art"))
            std::ranges::move(parseManifest(path, read(sources / "art" / path)), std::back_inserter(m_rows));

    std::map<std::string_view, std::string_view> origins;
    for (const Row& row : m_rows)
        if (const auto [first, added] = origins.emplace(row.name, row.origin); !added)
            fail("{}: {} is already made by {}", row.origin, row.name, first->second);
}

void Builder::build(const fs::path& output) {
    buildImages(output);
    buildData(
        m_sources / "animations", output / "animations",
        [this](const fs::path& path) {
            if (path.parent_path().filename() != "vectors") return read(path);
            return expandVectorTable(read(path), [this](const std::string& name) -> std::optional<std::pair<int, int>> {
                const auto row = std::ranges::find(m_rows, name, &Row::name);
                if (row == m_rows.end()) return {};
                return std::pair{row->width, row->height};
            });
        },
        convertEditorDocuments(m_sources / "editor"));
    buildData(m_sources / "layouts", output / "layouts", read);
    buildData(m_sources / "text", output / "text", read);
}

void Builder::writeContactSheet(const fs::path& file, const std::vector<std::string>& filters) {
    std::vector<Row> rows;
    std::ranges::copy_if(m_rows, std::back_inserter(rows), [&](const Row& row) {
        const auto description = fmt::format("{} {}.svg {}", row.name, row.source, row.origin);
        return std::ranges::any_of(filters,
                                   [&](const auto& filter) { return description.find(filter) != filter.npos; });
    });
    if (rows.empty()) fail("no picture matches");
    update(absolute(file), read(m_painter.paint(contactSheet(rows, paint(rows)))));
}

std::vector<Drawing> Builder::paint(const std::vector<Row>& rows) {
    std::vector<Drawing> drawings(rows.size());
    inParallel(rows.size(), [&](std::size_t i) {
        within(rows[i].origin + ": " + rows[i].name, [&] {
            drawings[i] = m_templates.expand(rows[i]);
            m_painter.paint(drawings[i]);
        });
    });
    return drawings;
}

void Builder::buildImages(const fs::path& output) {
    const auto drawings = paint(m_rows);
    std::map<std::string, std::vector<Placement>> groups;
    std::multimap<std::pair<std::string, std::string>, const Row*> rowsByPicture;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto fileName = drawings[i].fileName();
        groups[m_rows[i].group].push_back({fileName, 0, 0, drawings[i].width, drawings[i].height});
        rowsByPicture.insert({{m_rows[i].group, fileName}, &m_rows[i]});
    }

    // The pages of a pack lie in a folder of its own under packs/, with an index of their own whose pages are named
    // from that folder, and go zipped to the device.
    struct Pack {
        std::string index;
        std::set<std::string> files;
    };
    std::map<std::string, Pack> packs;
    std::vector<NamedPage> pages;
    std::vector<fs::path> folders;
    std::set<std::string> files;
    std::string index;
    for (const auto& [group, pictures] : groups) {
        const bool inPack = group.starts_with(kPackGroup);
        const std::string name = inPack ? group.substr(kPackGroup.size()) : group;
        Pack* bundle = inPack ? &packs[name] : nullptr;
        const fs::path folder = inPack ? output / "packs" / name : output / "images";
        for (const Page& page : pack(pictures)) {
            const auto file = fmt::format("{}-{:.12}.png", name, page.fileName());
            int scale = std::numeric_limits<int>::max();
            for (const Placement& place : page.placements)
                for (auto [row, end] = rowsByPicture.equal_range({group, place.fileName}); row != end; ++row)
                    scale = std::min(scale, row->second->scale);
            const auto halfFile = scale >= 2 ? fmt::format("{}-{:.12}-half.png", name, page.fileName()) : "";
            pages.push_back({file, page, halfFile});
            folders.push_back(folder);
            std::set<std::string>& written = inPack ? bundle->files : files;
            written.insert(file);
            if (!halfFile.empty()) written.insert(halfFile);
            for (const Placement& place : page.placements)
                for (auto [row, end] = rowsByPicture.equal_range({group, place.fileName}); row != end; ++row)
                    (inPack ? bundle->index : index) += fmt::format(
                        "{} {} {} {} {} {} {} {} {}{}{}\n", row->second->name, file, page.width, page.height, place.x,
                        place.y, place.width, place.height, row->second->scale, halfFile.empty() ? "" : " ", halfFile);
        }
    }

    inParallel(pages.size(), [&](std::size_t i) {
        const auto path = folders[i] / pages[i].file;
        if (!exists(path)) update(path, read(m_painter.paint(pages[i].page)));
        const auto half = folders[i] / pages[i].halfFile;
        if (!pages[i].halfFile.empty() && !exists(half)) update(half, read(m_painter.paintHalf(pages[i].page)));
    });
    update(output / "images.index", index);
    removeAllBut(files, output / "images");

    m_packFiles.clear();
    for (auto& [name, bundle] : packs) {
        const fs::path folder = output / "packs" / name;
        update(folder / kPackIndex, bundle.index);
        bundle.files.insert(kPackIndex);
        removeAllBut(bundle.files, folder);
        std::vector<std::pair<std::string, fs::path>> entries;
        for (const std::string& file : bundle.files) entries.emplace_back(file, folder / file);
        const fs::path zip = output / "packs" / (name + ".zip");
        const fs::path made = fs::path(zip.string() + ".new");
        writeZip(made, entries);
        update(zip, read(made));
        fs::remove(made);
        m_packFiles.insert(name + ".zip");
        for (const std::string& file : bundle.files) m_packFiles.insert(name + "/" + file);
    }
}

} // namespace mj::assets
