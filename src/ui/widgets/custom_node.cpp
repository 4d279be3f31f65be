/*
 * Hands the mesh to the base, then sets its sprite or, without a picture name, drops its texture
 * coordinates.
 */
#include "ui/widgets/custom_node.h"

#include "engine/res_image.h"

namespace mj {

CustomNode::CustomNode(Mesh geometry, const std::string& textureFile) : DrawingCustom(std::move(geometry)) {
    if (textureFile.empty())
        mesh().textureCoords.clear();
    else
        mesh().sprite = ResImage(textureFile).sprite();
}

} // namespace mj
