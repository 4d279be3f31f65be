// The table's animations that the animation manager plays by tag.
#pragma once

namespace mj {

class AnimManager;
class Random;

/// Adds the rows of the operation banner, the dice, the tremble, the faces and the coins, each with the parameters that
/// the gallery films.
void registerTableAnims(AnimManager& anims);
/// The game's chance, or where a tool runs without the engine, chance of its own.
Random& animRandom();

} // namespace mj
