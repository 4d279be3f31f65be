// The announcement bar: server broadcasts, world-chat lines and red packets run through it from right to left, one at
// a time, in order of priority. A tap on it opens the world chat; a tap on a red packet's icon grabs the packet.
#pragma once

#include "base/global.h"
#include "model/social/world_chat.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

namespace mj {

/// Where the bar stands.
enum class AnnounceScene : std::uint8_t {
    Lobby = 1,
    Table = 2,
    /// Over the friend popups that show it.
    Friend = 3,
    /// The lobby's level choice, at a position of its own.
    LevelChoice = 4,
};

/// Built on the first `play`; until then messages wait in the queue. Hidden while the server shields it, when its
/// messages still run and reach the world-chat history.
class AnnounceAnim : public TimerOwner, public Singleton<AnnounceAnim> {
public:
    static constexpr float startX = 50;
    /// The text is clipped this far inside both ends of the bar.
    static constexpr float offsetX = 60;
    /// The bar's width in its layout.
    static constexpr float kBandWidth = 922;
    /// At the table the bar starts right of the clock and ends this far left of the screen's middle.
    static constexpr float kTableBandStart = 130;
    static constexpr float kTableHeadClear = 54;
    static constexpr int m_textView_fontsize = 24;
    /// The least bar that shows five characters between its insets.
    static constexpr float kTableBandMin = 2 * offsetX + 5 * m_textView_fontsize;
    static constexpr int kNameFontSize = 26;
    static constexpr int kLevel = 49;
    static constexpr int kFriendLevel = 51;
    /// A unit of the run takes this long: 125 units a second.
    static constexpr Millis kUnitTime = 8ms;
    static constexpr Millis kPause = 1000ms;
    static constexpr int kScrollSlot = 0;
    static constexpr int kRockSlot = 0;

    static MsgQueue& getQueue() { return MsgQueue::getInstance(); }
    /// The view in which the lines run; null before the first `play`.
    DrawingBase* getRoot() const { return animRoot.get(); }

    /// Places the bar for the scene, building it on first use, and plays what waits. `position` and `width` are for
    /// the level choice, without a width the bar keeps its layout's; at the table a position's x moves the bar's start,
    /// and with a width the bar stands at the position itself, that wide.
    void play(AnnounceScene kind, std::optional<Vec2> position = {}, std::optional<float> width = {});
    /// Without a level, the scene's own.
    void resetLevel(std::optional<int> level = {});
    void changePosByScene(AnnounceScene kind, std::optional<Vec2> position = {}, std::optional<float> width = {});
    void setVisible(bool visible);
    void showTextNodeView(bool visible);
    /// Plays the next message, unless one runs.
    void startAnim();

    /// The message on the bar, if any.
    const std::optional<WorldChatMessage>& shown() const { return m_info; }
    bool isPlaying() const { return animFlag; }

private:
    void teardown() override;
    void build();
    void startPlay(WorldChatMessage record);
    void showIcon(bool redPacket);
    void layOut();
    void setClip();
    void playAnnounceAnim();
    void onBarTap(const Touch& touch);
    void onRedPacketTap(const Touch& touch);

    Handle<DrawingBase> m_announceView;
    Handle<DrawingBase> animRoot;
    Handle<Image> mBgImage;
    Handle<Image> m_icon;
    Handle<DrawingBase> m_textNodeView;
    Handle<Text> m_titleView;
    Handle<Text> m_playerText;
    Handle<Text> m_textView;
    std::optional<WorldChatMessage> m_info;
    AnnounceScene m_animType = AnnounceScene::Lobby;
    Size m_viewSize;
    Vec2 m_position;
    float startY = 0;
    float totalWidth = 0;
    bool animFlag = false;
    Handle<Timer> delayAnim;
    Scope m_bound{*this};
};

} // namespace mj
