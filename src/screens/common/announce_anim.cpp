/*
 * Runs queued messages through the bar one after another. A message arriving, a call to `play` and
 * the end of the pause after a run all lead to `startAnim`, which takes the next message unless
 * `animFlag` says one is running. Each message is laid out as title, optional name and text on one
 * line node, which then slides left under a clip. Placing the bar and laying out the line both
 * feed the clip, so it is set again after either.
 */
#include "screens/common/announce_anim.h"

#include "app/popup_doors.h"
#include "app/requests/room_requests.h"

#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "model/player/shield_data.h"
#include "ui/layers/scene_loader.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr Color kNameColor{0, 255, 216};
constexpr float kNameGap = 5;
constexpr Size kHornSize{38, 32};
constexpr float kPacketWidth = 35;
// Keeps the proportion of 55 to 69: a width of 35 gives a height of about 43.9.
constexpr Size kPacketSize{kPacketWidth, kPacketWidth / 55 * 69};
constexpr float kRock = 15;
constexpr Millis kRockTime = 200ms;

Color titleColor(WorldChatType type) {
    switch (type) {
    case WorldChatType::GongGao: return {255, 42, 52};
    case WorldChatType::System: return {255, 252, 0};
    case WorldChatType::Player: return {84, 255, 0};
    case WorldChatType::RedPacket: return {255, 0, 0};
    }
    // Reached by a value that none of the cases names.
    return {191, 90, 50};
}

// A finger that slides off before it lifts does not count as a tap.
bool isTap(const Touch& touch) {
    return touch.action == kFingerUp && touch.inside();
}

} // namespace

void AnnounceAnim::teardown() {
    m_announceView.destroy();
}

void AnnounceAnim::build() {
    DrawingBase& view = SceneLoader::load(stageRoot(), "announceView");
    m_announceView = view;
    view.setLevel(kLevel);
    animRoot = view.getChildByName("announceView");
    mBgImage = view.find<Image>("announceBg");
    m_icon = mBgImage->find<Image>("Image1");
    // Messages that arrive while one runs stay in the queue, because `startAnim` returns at once
    // then.
    getQueue().arrived.connect(m_bound, [this] { startAnim(); });
    ShieldData::getInstance().exchangeFlag.bind(m_bound, [this](bool shielded) { setVisible(!shielded); });
}

void AnnounceAnim::play(AnnounceScene kind, std::optional<Vec2> position, std::optional<float> width) {
    if (!m_announceView) build();
    // The flag is read again on each call, so showing the bar in a new scene does not undo the
    // shield.
    setVisible(!ShieldData::getInstance().exchangeFlag.get());
    mBgImage->setEventTouch([this](const Touch& touch) { onBarTap(touch); });
    // While a red packet is the current message the icon keeps its own handler, or a tap on it
    // would open the chat instead of grabbing the packet.
    if (!m_info || m_info->type != WorldChatType::RedPacket)
        m_icon->setEventTouch([this](const Touch& touch) { onBarTap(touch); });
    animRoot->setPickable(false);
    // Taken before the bar is placed, because placing can return early without a position and the
    // line node below needs the height.
    m_viewSize = mBgImage->getSize();
    changePosByScene(kind, position, width);
    if (!m_textNodeView) {
        auto& line = animRoot->add<Node>();
        line.setSize(0, m_viewSize.height);
        m_textNodeView = line;
        showTextNodeView(false);
    }
    startAnim();
}

// Sets the band and position for the scene. At the table with neither argument and a screen middle
// at 640, the bar starts at 130 and is 640 - 54 - 130 = 456 wide.
void AnnounceAnim::changePosByScene(AnnounceScene kind, std::optional<Vec2> position, std::optional<float> width) {
    if (!m_announceView) return;
    float band = kBandWidth;
    const float left = display::cx() - kBandWidth / 2;
    switch (kind) {
    case AnnounceScene::Lobby: position = Vec2{left, 115}; break;
    case AnnounceScene::Table: {
        // Along the top edge from the clock to the opposite seat's head, which stands at the middle of that edge.
        const float start = position ? position->x : kTableBandStart;
        band = width.value_or(display::cx() - kTableHeadClear - start);
        position = Vec2{start, position && width ? position->y : 10};
        break;
    }
    case AnnounceScene::Friend: position = Vec2{left, 122}; break;
    case AnnounceScene::LevelChoice:
        if (width) band = *width;
        break;
    }
    // Only the level choice can get here without a position; the bar then keeps its size, place,
    // scene and level.
    if (!position) return;
    mBgImage->setSize(band, mBgImage->getSize().height);
    m_viewSize = mBgImage->getSize();
    // The background and the view of the running line are separate drawings, so both must move or
    // the text would leave its bar.
    for (DrawingBase* part : {static_cast<DrawingBase*>(mBgImage.get()), animRoot.get()}) {
        part->setAlign(kAlignTopLeft);
        part->setPos(*position);
    }
    m_position = *position;
    m_animType = kind;
    resetLevel();
    // The clip is computed from the bar's position and size, so a message already on the bar needs
    // a new one.
    if (m_info) setClip();
}

void AnnounceAnim::resetLevel(std::optional<int> level) {
    if (m_announceView)
        m_announceView->setLevel(level.value_or(m_animType == AnnounceScene::Friend ? kFriendLevel : kLevel));
}

void AnnounceAnim::setVisible(bool visible) {
    if (!m_announceView) return;
    animRoot->setVisible(visible);
    mBgImage->setVisible(visible);
    m_announceView->setVisible(visible);
}

void AnnounceAnim::showTextNodeView(bool visible) {
    if (m_textNodeView) m_textNodeView->setVisible(visible);
}

void AnnounceAnim::startAnim() {
    // Without the flag a second call would replace a message in the middle of its run.
    if (animFlag || !m_announceView || !m_textNodeView) return;
    std::optional<WorldChatMessage> next = getQueue().pop();
    if (!next) {
        showTextNodeView(false);
        m_textNodeView->removeProp(kScrollSlot);
        m_icon->removeProp(kRockSlot);
        return;
    }
    showTextNodeView(true);
    startPlay(std::move(*next));
}

void AnnounceAnim::startPlay(WorldChatMessage record) {
    m_textNodeView->removeProp(kScrollSlot);
    // The type is read here because the record is moved away on the next line.
    showIcon(record.type == WorldChatType::RedPacket);
    m_info = std::move(record);
    // Must come before the clip and the run, which use the `startY` and `totalWidth` it computes.
    layOut();
    setClip();
    playAnnounceAnim();
    WorldChatHistory::getInstance().add(*m_info);
}

void AnnounceAnim::showIcon(bool redPacket) {
    Image& icon = *m_icon;
    if (redPacket) {
        icon.setFile("redPacket/rp_small.png");
        icon.setSize(kPacketSize);
        icon.setEventTouch([this](const Touch& touch) { onRedPacketTap(touch); });
        // Between two red packets in a row the icon goes on rocking without a restart.
        if (!icon.hasProp(kRockSlot))
            icon.addPropRotate(kRockSlot, -kRock, kRock, {.duration = kRockTime, .type = kAnimLoop}, kCenterDrawing);
    } else {
        icon.setFile("lobby/bc.png");
        icon.setSize(kHornSize);
        icon.setEventTouch([this](const Touch& touch) { onBarTap(touch); });
        icon.removeProp(kRockSlot);
    }
}

void AnnounceAnim::layOut() {
    DrawingBase& line = *m_textNodeView;
    const WorldChatMessage& info = *m_info;
    m_titleView.destroy();
    m_playerText.destroy();
    m_textView.destroy();

    Text& title = line.add<Text>(
        TextParams{.text = "【" + info.title + "】", .size = m_textView_fontsize, .color = titleColor(info.type)});
    title.named("title").align(kAlignLeft, startX, 0);
    m_titleView = title;
    const Size titleSize = title.getSize();
    // The margin above and below the title, which the clip also uses: a bar 40 high with a title
    // 28 high gives 6.
    startY = (m_viewSize.height - titleSize.height) / 2;

    float nameShare = 0;
    if (!info.name.empty()) {
        Text& name = line.add<Text>(TextParams{
            .text = info.name + ":", .size = kNameFontSize, .color = kNameColor, .font = kFontTextUnderLine});
        name.named("name").align(kAlignLeft, startX + titleSize.width, 0);
        m_playerText = name;
        nameShare = name.getSize().width + kNameGap;
    }

    Text& message = line.add<Text>(
        TextParams{.text = info.msg, .size = m_textView_fontsize, .height = titleSize.height, .color = kWhite});
    message.named("msg").align(kAlignLeft, startX + titleSize.width + nameShare, 0);
    m_textView = message;

    totalWidth = titleSize.width + nameShare + message.getSize().width;
    // The line starts at the right inset and its title a further `startX` to the right, so the
    // text enters from behind the clip.
    line.setX(m_viewSize.width - offsetX);
}

void AnnounceAnim::setClip() {
    animRoot->setClip({m_position.x + offsetX, m_position.y + startY, m_viewSize.width - 2 * offsetX,
                       m_viewSize.height - 2 * startY});
}

void AnnounceAnim::playAnnounceAnim() {
    animFlag = true;
    DrawingBase& line = *m_textNodeView;
    line.removeProp(kScrollSlot);
    // With a bar 922 wide and 400 of text the line goes 922 + 400 - 60 = 1262 units, about 10.1
    // seconds. It ends at x -400, where the text's right end stands at 50, just past the clip's
    // left edge at 60.
    const float distance = m_viewSize.width + totalWidth - offsetX;
    line.addPropTranslate(kScrollSlot, {0, 0}, {-distance, 0}, {distance * FineMillis(kUnitTime)}).setEvent([this] {
        delayAnim.destroy();
        delayAnim = after(kPause, [this] {
            // Cleared only after the pause, so a message that arrives during it still waits its
            // turn.
            animFlag = false;
            startAnim();
        });
    });
}

void AnnounceAnim::onBarTap(const Touch& touch) {
    if (isTap(touch)) WindowManager::getInstance().open<WorldChatDoor>({}, WindowStyle::NORMAL);
}

void AnnounceAnim::onRedPacketTap(const Touch& touch) {
    if (!isTap(touch) || !m_info || m_info->type != WorldChatType::RedPacket) return;
    // A packet without both ids cannot be requested, so the tap does nothing.
    if (m_info->packetId && m_info->fromId) globalAwardRedPacket(m_info->packetId, m_info->fromId);
}

} // namespace mj
