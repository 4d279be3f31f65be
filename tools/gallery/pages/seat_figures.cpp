// The seat figures: the boy and the girl at each seat of another player, still and in the middle of an emotion.
#include "engine/game_random.h"
#include "screens/table/seat/player_emotion.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

const GalleryPage seatFigures("seat-figures", [](Studio& studio) {
    PageServices services;
    createUiServices(services);
    services.create(GameRandom, 3);
    addBackdrop();
    constexpr std::array kTypes{EmotionType::Normal, EmotionType::ShiHao, EmotionType::BeiZa, EmotionType::Operate,
                                EmotionType::PassTwice};
    constexpr float kStep = 150;
    for (int sex = 0; sex < 2; ++sex) {
        for (std::size_t row = 0; row < 3; ++row) {
            const LocalSeat seat{static_cast<int>(row) + 2};
            for (std::size_t column = 0; column < 1 + kTypes.size(); ++column) {
                auto& figure = stageRoot().add<PlayerEmotion>("room/head_bg.png");
                figure.setSeatId(seat).setSex(sex);
                figure.setPos(40 + static_cast<float>(column) * kStep + static_cast<float>(sex) * 0,
                              20 + static_cast<float>(row + 3 * static_cast<std::size_t>(sex)) * 115);
                if (column > 0) figure.playEmotion(kTypes[column - 1]);
            }
        }
    }
    // One frame into every emotion.
    studio.advance(PlayerEmotion::kFrame * 2);
    studio.shoot();
    stageRoot().removeAllChildren();
});

} // namespace
} // namespace mj
