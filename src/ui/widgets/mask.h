// A picture cut to the shape of another. Every avatar is one.
#pragma once

#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

namespace mj {

class Mask : public Node {
public:
    /// Takes the size of `imageFile`, which shows where `imageMask` is opaque. Without both it stays an empty node.
    Mask(const std::string& imageFile, const std::string& imageMask);

    /// Replaces the picture; shape and size stay.
    void setFile(std::string file);
    std::string getFile() const { return m_profileImage ? m_profileImage->getFile() : ""; }
    void setGray(bool gray);
    /// Lays the shape over the picture, as a dark veil.
    void setMaskVisible(bool visible = false);
    /// In pixels.
    Size getRealSize() const;

private:
    Handle<Image> m_profileImage;
    Handle<Image> m_maskImage;
};

} // namespace mj
