/*
 * Draws a figure as a stack of images under one centred node and animates it by swapping the file
 * of a single layer, the face. The seat has to be set first, since it selects both the art folder
 * and the layer set. setSex then builds the stack and remembers the resting face file, which
 * playEmotion puts back at the end. The timer handle doubles as the busy flag, so emotions do not
 * overlap.
 */
#include "screens/table/seat/player_emotion.h"

#include "engine/game_random.h"
#include "engine/motion/timer.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

#include <fmt/format.h>

namespace mj {
namespace {

// Without a generator the draw is 0, which means no decoration and the first emotion in the list.
int drawUpTo(int high) {
    return GameRandom ? GameRandom->between(0, high) : 0;
}

} // namespace

PlayerEmotion& PlayerEmotion::setSeatId(LocalSeat seat) {
    m_seat = seat;
    return *this;
}

// SEAT_2 gets the left art with the mirror flag set: a boy in folder 1, number 2, gives
// room/player/left/boy/1/2.png, mirrored.
PlayerEmotion::Picture PlayerEmotion::getPlayerImage(int sex, int folder, int number) const {
    const char* side = m_seat == SEAT_3 ? "top" : "left";
    const char* figure = figureOf(sex) == Figure::Boy ? "boy" : "girl";
    return {fmt::format("room/player/{}/{}/{}/{}.png", side, figure, folder, number), m_seat == SEAT_2};
}

Image& PlayerEmotion::addLayer(int sex, int folder, int number) {
    const Picture picture = getPlayerImage(sex, folder, number);
    auto& layer = m_layers->add<Image>(picture.path);
    layer.setAlign(kAlignCenter);
    layer.setMirror(picture.mirrored, false);
    return layer;
}

PlayerEmotion& PlayerEmotion::setSex(int sex) {
    const Figure figure = figureOf(sex);
    // Compares figures, not raw sex values, so a repeated call keeps the layers and the decoration
    // already drawn.
    if (m_sex && figureOf(*m_sex) == figure) return *this;
    const auto still = EmotionConfig::layers(figure, m_seat);
    if (!still) return *this;
    if (!m_layers) {
        auto& node = add<Node>();
        node.setAlign(kAlignCenter);
        m_layers = node;
    } else {
        // Ends a running emotion before its face layer goes, so the new figure starts idle.
        if (m_ticks) m_ticks->destroy();
        m_layers->removeAllChildren();
        m_face = nullptr;
    }
    for (int number = 2; number <= still->num; ++number) {
        Image& layer = addLayer(sex, EmotionConfig::kNormalFolder, number);
        if (number == still->face) {
            m_face = layer;
            m_facePath = layer.getFile();
        }
    }
    if (still->decorations > 0) {
        // None is as likely as each of them.
        if (const int worn = drawUpTo(still->decorations); worn > 0)
            addLayer(sex, EmotionConfig::kDecorateFolder, worn);
    }
    m_sex = sex;
    return *this;
}

void PlayerEmotion::playEmotion(EmotionType type) {
    if (!m_face || !m_sex || m_ticks) return;
    const std::vector<const Emotion*> choices = EmotionConfig::forType(figureOf(*m_sex), type);
    if (choices.empty()) return;
    const Emotion& emotion = *choices[static_cast<std::size_t>(drawUpTo(static_cast<int>(choices.size()) - 1))];
    auto count = std::make_shared<std::size_t>(0);
    const int sex = *m_sex;
    m_ticks = m_face->every(kFrame, [this, &emotion, count, sex] {
        if (!m_face) return;
        ++*count;
        if (*count == emotion.frames.size()) {
            if (m_ticks) m_ticks->destroy();
            m_face->setFile(m_facePath);
            return;
        }
        m_face->setFile(getPlayerImage(sex, emotion.id, emotion.frames[*count - 1]).path);
    });
}

} // namespace mj
