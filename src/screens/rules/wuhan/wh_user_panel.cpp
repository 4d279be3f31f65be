#include "screens/rules/wuhan/wh_user_panel.h"

#include "model/table/room_config.h"
#include "screens/table/card.h"
#include "screens/table/table_coord.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr Color kGold{0xf5, 0xc8, 0x4b};
constexpr const char* kFaceFormat = "my_hand_%d_0x%02x.png";
constexpr float kTileScale = 0.42F;
constexpr float kCounterStep = 62;
constexpr float kGap = 8;
constexpr int kFlySlot = 7201;
constexpr int kShrinkSlot = 7202;
constexpr int kFlashSlot = 7203;

Card& smallTile(DrawingBase& parent, Tile value) {
    auto& tile = parent.add<Card>(value, CardPanelCoord::tingCardBg, kFaceFormat, 1);
    tile.setBgAlign(kAlignLeft);
    tile.setScale(kTileScale);
    return tile;
}

} // namespace

WhUserPanel::WhUserPanel(LocalSeat seat, GameData& game) : m_seat(seat), m_game(game) {}

void WhUserPanel::initView() {
    Node::initView();
    auto& multiple = add<Text>(TextParams{.size = 24, .color = kGold, .font = "title"});
    multiple.setAlign(kAlignLeft);
    m_multiple = multiple;
    m_kongs = add<Node>();
    if (m_seat == SEAT_1) {
        auto& tag = add<Node>();
        auto& caption = tag.add<Image>("room_pin/laizi_tag.png");
        caption.setAlign(kAlignLeft);
        m_wildTag = tag;
        tag.setVisible(false);
    }
    for (Property<int>* counter : {&m_game.whDoubleNum, &m_game.hzOutNum, &m_game.fcOutNum, &m_game.lzOutNum})
        counter->bind(m_binds, [this](int) { fresh(); });
    G_RoomCfg->showLaiZi.bind(m_binds, [this](bool) { fresh(); });
    G_RoomCfg->laiZi.bind(m_binds, [this](Tile) { fresh(); });
    fresh();
}

void WhUserPanel::placeBeside(Vec2 head, Size size) {
    // Towards the table: left of the right seat's head, right of the others'.
    const bool leftward = m_seat == SEAT_2;
    const float x = leftward ? head.x - kGap : head.x + size.width + kGap;
    if (m_seat == SEAT_1) {
        setPos(x, head.y + size.height / 2);
    } else {
        setPos(leftward ? x - 2 * kCounterStep : x, head.y + 14);
    }
    fresh();
}

std::string WhUserPanel::multipleText() const {
    const int multiple = m_game.whDoubleNum.get();
    return multiple > 0 ? fmt::format("x{}", multiple) : std::string{};
}

void WhUserPanel::fresh() {
    const RoomConfig& room = *G_RoomCfg;
    const bool shown = room.showLaiZi.get();
    const std::string multiple = multipleText();
    float y = 0;
    if (m_wildTag) {
        // The player's own: the wildcard tag first, in a row with the rest.
        m_wildTag->setVisible(shown && room.laiZi.get().hasFace());
        if (m_wildTile && m_wildTile->getValue() != room.laiZi.get()) m_wildTile->destroy();
        if (!m_wildTile && room.laiZi.get().hasFace()) {
            Card& tile = smallTile(*m_wildTag, room.laiZi.get());
            tile.setPos(80, 0);
            m_wildTile = tile;
        }
    }
    float x = m_wildTag && m_wildTag->getVisible() ? 130 : 0;
    m_multiple->setText(multiple.empty() ? " " : multiple);
    m_multiple->setVisible(!multiple.empty());
    m_multiple->setPos(x, y);
    if (m_seat == SEAT_1) {
        if (!multiple.empty()) x += m_multiple->getSize().width + kGap;
    } else {
        y += 30;
        x = 0;
    }

    m_kongs->removeAllChildren();
    if (!shown) return;
    const std::pair<Tile, int> counters[] = {{kRedDragon, m_game.hzOutNum.get()},
                                             {kGreenDragon, m_game.fcOutNum.get()},
                                             {room.laiZi.get(), m_game.lzOutNum.get()}};
    for (const auto& [tile, count] : counters) {
        if (count <= 0 || !tile.hasFace()) continue;
        Card& small = smallTile(*m_kongs, tile);
        small.setPos(x, y);
        auto& number = m_kongs->add<Text>(
            TextParams{.text = fmt::format("x{}", count), .size = 20, .color = kCream, .font = "title"});
        number.setAlign(kAlignLeft);
        number.setPos(x + small.getSize().width + 2, y);
        x += kCounterStep;
    }
}

void WhUserPanel::playLaiziAnim() {
    if (!m_wildTag) return;
    m_wildTag->setVisible(true);
    fresh();
    m_wildTag->setVisible(true);
    const TableScreen screen = TableScreen::current();
    const Vec2 at = m_wildTag->getAbsolutePos();
    const Vec2 from{screen.cx() - at.x, screen.cy() - at.y};
    m_wildTag->removeProp(kFlySlot);
    m_wildTag->removeProp(kShrinkSlot);
    m_wildTag->addPropTranslate(kFlySlot, from, {0, 0}, {kFlyTime, Ease::QuadOut}).removeAtEnd();
    m_wildTag->addPropScale(kShrinkSlot, 2.0F, 1.0F, {kShrinkTime, Ease::QuadOut}).removeAtEnd([this] {
        if (!m_wildTag) return;
        m_wildTag->addPropTransparency(kFlashSlot, 1.0F, 0.3F, {.duration = kFlashTime, .type = kAnimLoop})
            .setEvent([this](int count) {
                if (count < 3 || !m_wildTag) return;
                m_wildTag->removeProp(kFlashSlot);
                G_RoomCfg->showLaiZi.set(true);
            });
    });
}

} // namespace mj
