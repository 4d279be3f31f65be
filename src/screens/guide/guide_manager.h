// The tips that the table shows a new player: a card that slides in from a screen edge the first few times an event
// of the rule set happens, and goes after a while, at a touch, or when the table moves on.
#pragma once

#include "base/global.h"
#include "protocol/game_type.h"
#include "protocol/operation.h"
#include "screens/guide/guide_tips.h"
#include "ui/widgets/button.h"
#include "ui/widgets/node.h"

#include <string>
#include <vector>

namespace mj {

/// What an event may say of itself; what it leaves out comes from the room's configuration.
struct GuideParams {
    std::optional<GameType> gameType{};
    std::optional<int> playType{};
    OpValue opValue = kOpeCancel;
    /// A button to lay a copy of over, so that its click both ends the tip and acts.
    Button* obj = nullptr;
    Button* arrowObj = nullptr;
};

/// One for the run, over the screens and with the popups, at level 50. It fills the screen but takes no touch of its
/// own, so the table plays on beneath it. Each event returns whether it showed its tip.
class GuideManager : public Node, public Singleton<GuideManager> {
public:
    static constexpr int kLevel = 50;
    static constexpr int kSlideSlot = 1;
    static constexpr int kBackSlot = 2;
    static constexpr int kFitSlot = 3;
    static constexpr Millis kSlideTime = 300ms;
    static constexpr Millis kBackTime = 100ms;
    static constexpr float kOvershoot = 30;
    /// A tip from the right ends this far from the screen's edge: short of the right seat's standing tiles, which
    /// stand as far from it at every width, and so of the chat button beyond them.
    static constexpr float kRightClear = 190;
    /// and this far right of the screen's middle.
    static constexpr float kMiddleClear = 60;

    GuideManager();

    bool onFirstOutCardGuide(const GuideParams& params = {});
    bool onLeZiGuide(const GuideParams& params = {});
    bool onNotChiGuide(const GuideParams& params = {});
    bool onBuyHorseGuide(const GuideParams& params = {});
    bool onChengBaoGuide(const GuideParams& params = {});
    bool onKaiBaoGuide(const GuideParams& params = {});
    bool onHuangFanGuide(const GuideParams& params = {});
    bool onJieSuanGuide(const GuideParams& params = {});
    bool onChooseLaiziGuide(const GuideParams& params = {});
    bool onOutLaiziGuide(const GuideParams& params = {});
    bool onOutZhongGuide(const GuideParams& params = {});
    bool onTwoLaiziGuide(const GuideParams& params = {});
    bool onHaveZhongGuide(const GuideParams& params = {});
    bool onKaiKouGuide(const GuideParams& params = {});
    bool onKaiJuGuide(const GuideParams& params = {});
    /// The kong tips of the rule sets that have them. The priority of the button the tip is about, or
    /// `kPriorityNone` when it showed none.
    OpPriority onOperateGuide(const GuideParams& params);

    /// The checks before every tip: the switch, the rule set's tips. The rule set and the play of the table.
    struct Checked {
        GameType gameType;
        int playType;
        const GuideTipSet& tips;
    };
    std::optional<Checked> checkBaseParam(const GuideParams& params) const;
    void showGuideInfo(const GuideParams& params, const GuideTip& tip, std::string_view girlFile);
    void initObjAndEventCallback(const GuideParams& params);
    /// Ends the tip that shows, if any.
    void stop();
    /// The pictures that the tips still due at a table of this rule set may show, for the table to read ahead: none
    /// once they have all been shown or are off, and never the hostess, whom no tip shows.
    std::vector<std::string> picturesDue(GameType gameType) const;

    /// The tip's layout while one shows.
    DrawingBase* tipLayout() const { return m_layout.get(); }

private:
    /// An event that the table's rule set has a tip for, shown while its count is below its limit.
    bool event(const GuideParams& params, GuideEvent entry);

    Handle<DrawingBase> m_layout;
    Handle<DrawingBase> m_tipView;
    Size m_tipBgSize{};
    Handle<Timer> m_timer;
    Handle<Button> m_copyBtn;
    std::optional<Vec2> m_textPos;
    std::optional<float> m_textWidth;
    float m_textHeight = 0;
    Scope m_roomSignals;
};

} // namespace mj
