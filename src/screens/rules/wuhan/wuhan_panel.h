// The Wuhan hand result, told in multiples and caps: a column for each player with nick, amount and either his
// multiple and cap or, for the shown winner, his kind of hu; and a drawer that slides up with everyone's patterns.
#pragma once

#include "screens/results/result_analysis.h"
#include "ui/widgets/node.h"

#include <string>
#include <utility>
#include <vector>

namespace mj {

class Image;

/// One player's column.
struct WuhanColumn {
    std::string nick;
    Coins amount = 0;
    /// "name x1.5" for each named pattern, in order.
    std::vector<std::string> fanTexts;
    /// 0 when the record names none.
    int doubleNum = 0;
    FengDingType cap = FengDingType::None;
    /// The shown player, whose column tells his kind of hu instead of his multiple.
    bool isShown = false;
    /// "大胡" when one of his patterns is the big hu's base, else "小胡".
    std::string huKind;
};

/// A count in tenths in its shortest form: 15 is "1.5", 20 is "2".
std::string tenthsText(int tenths);
/// "封顶" and the others; empty for none.
std::string capName(FengDingType cap);
/// Under "popu/room/gameOver/"; empty for none.
std::string capPicture(FengDingType cap);

/// The columns in the order of the analysis, the player's own first. `nick` cuts a nick to the bytes given.
std::vector<WuhanColumn> wuhanColumns(const HandRecord& record, const ResultAnalysis& analysis,
                                      const std::function<std::string(const SeatResult&, int)>& nick);
/// What the losers add to the share: their place from the player and their multiple with its cap.
std::vector<std::pair<std::string, std::string>>
wuhanShareExtras(const ResultAnalysis& analysis, const std::vector<WuhanColumn>& columns, const std::string& myNick);

class WuhanResultPanel : public Node {
public:
    static constexpr float kDrawerHeight = 180;
    static constexpr float kDrawerLeft = 120;
    static constexpr float kSlide = 130;
    static constexpr Millis kSlideTime = 200ms;

    /// `folder` holds the popup's own pictures.
    WuhanResultPanel(std::vector<WuhanColumn> columns, std::string folder);

    void initView() override;

    const std::vector<WuhanColumn>& columns() const { return m_columns; }
    bool isDrawerOpen() const { return m_open; }
    bool isSliding() const { return m_sliding; }
    /// The arrow's action: opens a closed drawer and closes an open one.
    void toggleDrawer();
    DrawingBase* arrow() const;

private:
    void buildColumns(Image& bg, float width);
    void buildDrawer(Image& bg, float width);

    std::vector<WuhanColumn> m_columns;
    std::string m_folder;
    Handle<Node> m_slider;
    Handle<Image> m_arrow;
    bool m_open = false;
    bool m_sliding = false;
};

} // namespace mj
