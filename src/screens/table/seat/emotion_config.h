// The emotions of the seat figures: for the boy and the girl, at each seat of another player, the picture folder and
// frames of every emotion, the layers of the still figure, and which emotions suit which occasion.
#pragma once

#include "protocol/seat.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mj {

/// What the figure reacts to.
enum class EmotionType { Normal = 1, ShiHao = 2, BeiZa = 3, Operate = 4, PassTwice = 5 };

enum class Figure { Boy, Girl };

/// A sex of 0 is a boy's, any other a girl's.
inline Figure figureOf(int sex) {
    return sex == 0 ? Figure::Boy : Figure::Girl;
}

struct Emotion {
    std::string_view name;
    /// The folder of its pictures.
    int id = 0;
    /// The pictures in order; the last is the still face, which the figure takes back instead of showing it.
    std::vector<int> frames;
};

/// The still figure at a seat: layer pictures 2 to `num` of folder 6, of which `face` is the face.
struct FigureLayers {
    int num = 0;
    int face = 0;
    int close = 0;
    int hair = 0;
    /// Pictures of folder 7 of which one, or none, is worn.
    int decorations = 0;
};

namespace EmotionConfig {

inline constexpr int kNormalFolder = 6;
inline constexpr int kDecorateFolder = 7;

/// The same at seats 2 to 4; none at the player's own seat.
const std::vector<Emotion>& emotions(Figure figure);
std::optional<FigureLayers> layers(Figure figure, LocalSeat seat);
/// The emotions from which one is drawn for an occasion.
std::vector<const Emotion*> forType(Figure figure, EmotionType type);

} // namespace EmotionConfig

} // namespace mj
