/*
 * Builds numbered file names and loads a list of pictures into consecutive slots, the first
 * through the Image constructor.
 */
#include "ui/widgets/images.h"

#include "base/log.h"

#include <charconv>
#include <stdexcept>

namespace mj {

FileList numberedFiles(std::string_view pattern, int count) {
    const auto start = pattern.find('%');
    const auto end = pattern.find('d', start);
    // Without a '%' the search for 'd' starts at npos and fails too, so this one test covers both.
    if (end == std::string_view::npos) throw std::logic_error(fmt::format("\"{}\" has no place for a number", pattern));
    int digits = 1;
    // "%04d" gives 4. For "%d" there is nothing to parse and digits stays 1, so "a%d" makes a1, a2
    // and so on.
    std::from_chars(&pattern[start + 1], &pattern[end], digits);
    FileList files;
    for (int i = 1; i <= count; ++i)
        files.push_back(fmt::format("{}{:0{}}{}", pattern.substr(0, start), i, digits, pattern.substr(end + 1)));
    return files;
}

Images::Images(const FileList& files, std::optional<Insets> grid, std::optional<PixelFormat> format,
               std::optional<Filter> filter)
    : Image(files.empty() ? "" : files.front(), grid, format, filter) {
    // m_count starts at 1 because the base has taken slot 0, even for an empty list.
    for (; m_count < std::ssize(files); ++m_count)
        addImage(std::make_shared<ResImage>(files[m_count], format, filter), m_count);
}

void Images::setImageIndex(int index) {
    if (index < 0 || index >= m_count) return FwLog("Imgaes setIndex , index < 0 or index > resCounts");
    Image::setImageIndex(index);
}

} // namespace mj
