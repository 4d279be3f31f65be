// One picture: `add<Image>("lobby/coin.png")`, or stretched as a nine-grid, `add<Image>("ui/bar.png", Insets{20, 20})`.
#pragma once

#include "engine/drawing/drawing_image.h"
#include "engine/res_image.h"

namespace mj {

class Image : public DrawingImage {
public:
    /// Takes the picture's size. With an empty `file` it shows nothing until `setFile`.
    explicit Image(std::string file, std::optional<Insets> grid = {}, std::optional<PixelFormat> format = {},
                   std::optional<Filter> filter = {});

    /// The image keeps its size; `setSize(getResSize())` takes the new picture's.
    void setFile(std::string file, std::optional<PixelFormat> format = {}, std::optional<Filter> filter = {});
    /// Empty while there is no picture.
    std::string getFile() const { return m_res ? m_res->getFile() : ""; }
    /// A grey image lets touches through, unless `enable`.
    void setIsGray(bool gray, bool enable = false);

private:
    Image(const std::shared_ptr<ResImage>& res, std::optional<Insets> grid) : DrawingImage(res, grid), m_res(res) {}

    std::shared_ptr<ResImage> m_res;
};

} // namespace mj
