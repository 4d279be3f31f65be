// Builds a keyframe animation from its table: the drawings of its node entries through the layout loader, hidden, and
// one animation for each animation entry, with prop slots numbered from 0 in table order.
//
// A table is a layout node whose `children` hold its node entries and, after them, its animation entries, which have
// a `type` such as "AtomAnimTranslate" and name their drawing by its `resourceId` in `id`.
#pragma once

#include "anim/keyframe/atom_anim_node.h"
#include "base/json.h"

namespace mj {

namespace atom_anim_loader {

/// A ready node, not playing, as a root drawing. Null when `table` is no record. A fault in the table throws
/// `std::logic_error`.
AtomAnimNode* load(const Json& table);

/// From the play until the last animation of the table has run once.
Millis firstRunLength(const Json& table);

} // namespace atom_anim_loader

} // namespace mj
