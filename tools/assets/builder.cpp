#include "tools/assets/builder.h"

#include "base/files.h"
#include "tools/assets/contact_sheet.h"
#include "tools/assets/error.h"
#include "tools/assets/packer.h"

#include <algorithm>
#include <future>
#include <set>
#include <thread>

namespace mj::assets {
namespace {

namespace fs = std::filesystem;

/// Contents by path under a folder.
using Files = std::map<std::string, std::string>;

std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> paths;
    if (!exists(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder));
    return paths;
}

std::string read(const fs::path& path) {
    auto content = readFile(path);
    if (!content) fail("cannot read {}", path.string());
    return std::move(*content);
}

void update(const fs::path& path, const std::string& content) {
    if (readFile(path) != content && !writeFile(path, content)) fail("cannot write {}", path.string());
}

void removeAllBut(const std::set<std::string>& kept, const fs::path& folder) {
    for (const auto& path : filesUnder(folder))
        if (!kept.contains(path)) remove(folder / path);
}

Files readSvgs(const fs::path& folder) {
    Files sources;
    for (fs::path path : filesUnder(folder))
        if (path.extension() == ".svg") sources[fs::path(path).replace_extension()] = read(folder / path);
    return sources;
}

/// Builds a folder of data. `convert` makes the content of a built file from its source, and is where a table kept in
/// a short form is expanded.
void buildData(const fs::path& from, const fs::path& to, const std::function<std::string(const fs::path&)>& convert) {
    const auto paths = filesUnder(from);
    for (const auto& path : paths) update(to / path, within(path, [&] { return convert(from / path); }));
    removeAllBut(paths, to);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (auto index = next++; index < count; index = next++) work(index);
        });
    for (auto& worker : workers) worker.get();
}

/// A page with its name in images/. The name changes with the content, so a file that is there is up to date.
struct NamedPage {
    std::string file;
    Page page;
};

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
    buildData(m_sources / "animations", output / "animations", read);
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

    std::vector<NamedPage> pages;
    std::set<std::string> files;
    std::string index;
    for (const auto& [group, pictures] : groups)
        for (const Page& page : pack(pictures)) {
            const auto file = fmt::format("{}-{:.12}.png", group, page.fileName());
            pages.push_back({file, page});
            files.insert(file);
            for (const Placement& place : page.placements)
                for (auto [row, end] = rowsByPicture.equal_range({group, place.fileName}); row != end; ++row)
                    index += fmt::format("{} {} {} {} {} {} {} {} {}\n", row->second->name, file, page.width,
                                         page.height, place.x, place.y, place.width, place.height, row->second->scale);
        }

    inParallel(pages.size(), [&](std::size_t i) {
        const auto path = output / "images" / pages[i].file;
        if (!exists(path)) update(path, read(m_painter.paint(pages[i].page)));
    });
    update(output / "images.index", index);
    removeAllBut(files, output / "images");
}

} // namespace mj::assets
