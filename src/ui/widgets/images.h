// Several pictures, numbered from 0, of which one shows at a time.
#pragma once

#include "ui/widgets/image.h"

namespace mj {

using FileList = std::vector<std::string>;

/// `pattern` with its one "%d" or "%04d" filled with 1 to `count`.
FileList numberedFiles(std::string_view pattern, int count);

class Images : public Image {
public:
    /// Takes the size of the first picture.
    explicit Images(const FileList& files, std::optional<Insets> grid = {}, std::optional<PixelFormat> format = {},
                    std::optional<Filter> filter = {});

    /// An index without a picture is logged and changes nothing.
    void setImageIndex(int index) override;
    int imageCount() const { return m_count; }

private:
    int m_count = 1;
};

} // namespace mj
