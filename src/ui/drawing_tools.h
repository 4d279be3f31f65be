// The tool functions that work on drawings.
#pragma once

#include "ui/widgets/text.h"

namespace mj::ToolKit {

/// The place after `drawing` in a row that has it at `position`.
Vec2 getNextImagePos(Vec2 position, const DrawingBase& drawing, float space = 0, std::optional<float> width = {});

/// Which neighbour's coordinates an answer is given in.
enum class Beside { Left, Right };
/// The x that centres `middle` in the gap between its two neighbours.
float getMidPosOf2Img(const DrawingBase& left, const DrawingBase& middle, const DrawingBase& right, Beside beside);

/// Runs a text of more than `bytes` through `label`, a character a second and round again, while the label lives.
Handle<Timer> CharacterMovement(Text& label, const std::string& text, std::size_t bytes);

} // namespace mj::ToolKit
