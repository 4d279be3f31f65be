// The synthesiser that makes the game's effects and its table music from a recipe's parameters.
#pragma once

#include "tools/assets/expression.h"
#include "tools/assets/sound/clip.h"

namespace mj::assets {

/// Instruments:
/// - "click": a wooden knock; `pitch` Hz, `decay` s, and `count` knocks `gap` s apart, each `fall` times as loud as
///   the one before, with `spread` (0 to 1) of randomness in their timing and pitch
/// - "chime": a soft bell for each of `notes` ("E5,G5,-,C6", "-" a rest), `step` s apart, ringing `decay` s
/// - "pluck": a plucked string, with the same parameters as "chime"
/// - "noise": a breath of noise `length` s long, after `attack` s, dying over `decay` s, its band moving from `from`
///   to `to` Hz; `boom` Hz adds a falling thump
/// - "clap": applause of `density` claps a second for `length` s
/// - "music": a loop of `bars` bars of four beats at `tempo` beats a minute, plucked on the pentatonic scale of
///   `root`, made up from `seed`
/// Every instrument takes `seed`. Fails on an unknown instrument or a bad parameter.
Clip synthesize(const std::string& instrument, const Variables& parameters);

/// Whether `synthesize` knows the instrument.
bool isInstrument(const std::string& instrument);

} // namespace mj::assets
