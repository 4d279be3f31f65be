/*
 * Holds the figures' emotions and layers as tables that are built on first use and never change.
 * The pointers that forType returns point into these tables, so they stay valid and nobody has to
 * free them.
 */
#include "screens/table/seat/emotion_config.h"

#include <array>

namespace mj::EmotionConfig {

const std::vector<Emotion>& emotions(Figure figure) {
    static const std::vector<Emotion> kBoy{
        {"HuaChi", 1, {2, 3, 4, 5, 4, 5, 4, 5, 4, 5, 1}},
        {"CaiMi", 2, {2, 3, 4, 3, 4, 3, 4, 1}},
        {"MeiYan", 3, {2, 3, 4, 1}},
        {"ShengQi", 4, {2, 3, 2, 3, 2, 3, 2, 3, 1}},
        {"ZhaYan", 5, {2, 3, 1}},
    };
    static const std::vector<Emotion> kGirl{
        {"HaiXiu", 1, {2, 3, 4, 4, 4, 4, 1}},     {"KaiXin", 2, {2, 3, 3, 3, 3, 1}},
        {"KuQi", 3, {2, 3, 4, 5, 4, 5, 4, 5, 1}}, {"CaiMi", 4, {2, 3, 4, 3, 4, 3, 4, 1}},
        {"ZhaYan", 5, {2, 3, 3, 3, 3, 1}},
    };
    return figure == Figure::Boy ? kBoy : kGirl;
}

std::optional<FigureLayers> layers(Figure figure, LocalSeat seat) {
    // Seats 2 to 4.
    static const std::array<FigureLayers, 3> kBoy{{{5, 5, 2, 4, 1}, {6, 6, 2, 5, 0}, {5, 5, 2, 4, 1}}};
    static const std::array<FigureLayers, 3> kGirl{{{5, 5, 2, 4, 4}, {5, 5, 4, 3, 3}, {5, 5, 2, 4, 4}}};
    if (seat == SEAT_1) return std::nullopt;
    // The tables start at seat 2, so its index of 1 reads entry 0; the own seat has left above.
    return (figure == Figure::Boy ? kBoy : kGirl)[seat.index() - 1];
}

std::vector<const Emotion*> forType(Figure figure, EmotionType type) {
    // The result follows the order of the names, not of the table: a girl's Operate gives CaiMi,
    // id 4, before KaiXin, id 2. A name that the figure's table lacks is skipped silently.
    const auto named = [figure](std::initializer_list<std::string_view> names) {
        std::vector<const Emotion*> found;
        for (const std::string_view name : names)
            for (const Emotion& emotion : emotions(figure))
                if (emotion.name == name) found.push_back(&emotion);
        return found;
    };
    const bool boy = figure == Figure::Boy;
    switch (type) {
    case EmotionType::Normal: return boy ? named({"ZhaYan", "HuaChi"}) : named({"ZhaYan"});
    case EmotionType::ShiHao: return boy ? named({"MeiYan"}) : named({"HaiXiu"});
    case EmotionType::BeiZa:
    case EmotionType::PassTwice: return boy ? named({"ShengQi"}) : named({"KuQi"});
    case EmotionType::Operate: return boy ? named({"CaiMi"}) : named({"CaiMi", "KaiXin"});
    }
    // Reached only with a value outside the enumeration; the result is then empty.
    return {};
}

} // namespace mj::EmotionConfig
