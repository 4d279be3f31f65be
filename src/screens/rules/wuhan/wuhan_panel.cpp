#include "screens/rules/wuhan/wuhan_panel.h"

#include "model/settings/fan_xing_config.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace mj {
namespace {

constexpr Color kYellow{255, 255, 0};
/// The id of the big hu's base among Wuhan's patterns.
constexpr int kBigHuBase = 1;
constexpr int kNickBytes = 9;
/// How far below the nick the amount and the multiple stand.
constexpr float kAmountBelow = 55;
constexpr float kMultipleBelow = 100;
constexpr float kMultipleIcon = 38;
constexpr float kLineStep = 35;
constexpr float kFirstLine = 25;
constexpr float kLineSpacer = 45;
constexpr float kArrowBand = 34;
/// The drawer ends this far above the panel's lower rim, so that the open sheet's frame stands inside the panel's.
constexpr float kFrameGap = 8;
/// How far a text keeps from the sides of its column.
constexpr float kColumnPad = 8;
/// The drawer's sheet rounds its corners this far, and its list, with the bar at its right, keeps inside them.
constexpr float kSheetCorner = 16;
constexpr float kSheetRim = 4;
constexpr float kBarWidth = 8;
constexpr float kBarGap = 8;
constexpr int kNarrowSlot = 1;

/// Centres `label` on a point of its parent; one that reads wider than `width` narrows to it.
void placeCentred(Text& label, Vec2 centre, float width) {
    const Size natural = label.getSize();
    label.setPos(centre.x - natural.width / 2, centre.y - natural.height / 2);
    if (natural.width > width) {
        const float scale = width / natural.width;
        label.addPropScaleSolid(kNarrowSlot, scale, scale, kCenterDrawing);
    }
}

/// A text centred on a point of its parent; one that reads wider than `width` narrows to it.
Text& centredText(DrawingBase& parent, std::string text, int size, Color color, Vec2 centre, float width) {
    auto& label = parent.add<Text>(TextParams{.text = std::move(text), .size = size, .color = color});
    placeCentred(label, centre, width);
    return label;
}

} // namespace

std::string tenthsText(int tenths) {
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    const int whole = tenths / 10;
    const int rest = std::abs(tenths % 10);
    return fmt::format("{}{}.{}", tenths < 0 && whole == 0 ? "-" : "", whole, rest);
}

std::string capName(FengDingType cap) {
    switch (cap) {
    case FengDingType::FengDing: return "封顶";
    case FengDingType::JinDing: return "金顶";
    case FengDingType::YangGuangDing: return "阳光顶";
    case FengDingType::HaDing: return "哈顶";
    case FengDingType::None: break;
    }
    return {};
}

std::string capPicture(FengDingType cap) {
    switch (cap) {
    case FengDingType::FengDing: return "feng_ding.png";
    case FengDingType::JinDing: return "jin_ding.png";
    case FengDingType::YangGuangDing: return "sun_ding.png";
    case FengDingType::HaDing: return "ha_ding.png";
    case FengDingType::None: break;
    }
    return {};
}

std::vector<WuhanColumn> wuhanColumns(const HandRecord& /*record*/, const ResultAnalysis& analysis,
                                      const std::function<std::string(const SeatResult&, int)>& nick) {
    std::vector<WuhanColumn> columns;
    for (const SeatResult* seat : analysis.sorted) {
        const PlayerResult& result = seat->result;
        WuhanColumn column{.nick = nick(*seat, kNickBytes),
                           .amount = result.iTurnMoney,
                           .doubleNum = std::max(result.iDoubleNum, 0),
                           .cap = result.iFengDingType,
                           .isShown = seat == analysis.winPlayer,
                           .huKind = "小胡"};
        for (const Fan& fan : result.iFansTb) {
            const auto name = MyFanXingConfig ? MyFanXingConfig->getName(GameType::WHMJ, fan.iFanId) : std::nullopt;
            if (!name) continue;
            column.fanTexts.push_back(fmt::format("{} x{}", *name, tenthsText(fan.iFanNum)));
            if (fan.iFanId == kBigHuBase) column.huKind = "大胡";
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

std::vector<std::pair<std::string, std::string>>
wuhanShareExtras(const ResultAnalysis& analysis, const std::vector<WuhanColumn>& columns, const std::string& myNick) {
    std::vector<std::pair<std::string, std::string>> extras;
    for (std::size_t i = 0; i < columns.size() && i < analysis.sorted.size(); ++i) {
        const WuhanColumn& column = columns[i];
        if (column.isShown) continue;
        extras.emplace_back(positionText(analysis.sorted[i]->iLocalSeatId, myNick),
                            fmt::format("{}倍   {}", column.doubleNum, capName(column.cap)));
    }
    return extras;
}

WuhanResultPanel::WuhanResultPanel(std::vector<WuhanColumn> columns, std::string folder)
    : m_columns(std::move(columns)), m_folder(std::move(folder)) {}

void WuhanResultPanel::initView() {
    Node::initView();
    auto& bg = add<Image>(m_folder + "wh_user_bg.png");
    const Size size = bg.getSize();
    setSize(size.width, size.height);
    bg.setPos(0, 0);
    const float width = size.width - 150;
    buildColumns(bg, width);
    buildDrawer(bg, width);
}

void WuhanResultPanel::buildColumns(Image& bg, float width) {
    const float step = width / 4;
    // The nicks stand in the band that the open drawer leaves above it, so that its patterns read under them.
    const float nickY = (bg.getSize().height - kFrameGap - kSlide) / 2;
    const float amountY = nickY + kAmountBelow;
    const float multipleY = nickY + kMultipleBelow;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const WuhanColumn& column = m_columns[i];
        const float x = 120 + width / 8 + step * static_cast<float>(i);
        centredText(bg, column.nick, 32, kWhite, {x, nickY}, step - 2 * kColumnPad);
        if (i + 1 < m_columns.size()) {
            auto& line = bg.add<Image>(m_folder + "wh_sep_line.png");
            line.setPos(x + step / 2 - line.getSize().width / 2, (bg.getSize().height - line.getSize().height) / 2);
        }

        // The coin and the amount, centred together.
        auto& money = bg.add<Node>();
        auto& coin = money.add<Image>("lobby/lobby_coin.png");
        auto& amount = money.add<Text>(
            TextParams{.text = (column.amount >= 0 ? "+" : "-") + ToolKit::formatMoney(std::abs(column.amount)),
                       .size = 28,
                       .color = kYellow});
        amount.setPos(coin.getSize().width + 4, (coin.getSize().height - amount.getSize().height) / 2);
        const float moneyWidth = coin.getSize().width + 4 + amount.getSize().width;
        money.setPos(x - moneyWidth / 2, amountY - coin.getSize().height / 2);

        if (column.isShown) {
            centredText(bg, column.huKind, 28, kYellow, {x, multipleY}, step - 2 * kColumnPad);
            continue;
        }
        auto& multiple = bg.add<Node>();
        auto& icon = multiple.add<Image>("popu/room/gameOver/laizi_double.png");
        icon.setSize(kMultipleIcon, kMultipleIcon);
        icon.setPos(0, -kMultipleIcon / 2);
        auto& count =
            multiple.add<Text>(TextParams{.text = std::to_string(column.doubleNum), .size = 28, .color = kYellow});
        count.setPos(kMultipleIcon + 4, -count.getSize().height / 2);
        float end = kMultipleIcon + 4 + count.getSize().width;
        if (const std::string tag = capPicture(column.cap); !tag.empty()) {
            auto& picture = multiple.add<Image>("popu/room/gameOver/" + tag);
            picture.setPos(end + 6, -picture.getSize().height / 2);
            end += 6 + picture.getSize().width;
        }
        multiple.setPos(x - end / 2, multipleY);
    }
}

void WuhanResultPanel::buildDrawer(Image& bg, float width) {
    const float step = width / 4;
    auto& clip = bg.add<Node>();
    clip.setPos(kDrawerLeft, bg.getSize().height - kFrameGap - kDrawerHeight);
    clip.setSize(width, kDrawerHeight);
    clip.clipToBounds();

    // Closed, only the arrow's band shows at the bottom.
    auto& slider = clip.add<Node>();
    slider.setPos(0, kDrawerHeight - kArrowBand);
    m_slider = slider;
    auto& arrow = slider.add<Image>(m_folder + "wh_arrow_up.png");
    arrow.setPos((width - arrow.getSize().width) / 2, 0);
    arrow.setEventTouch([this](const Touch& touch) {
        if (touch.action == kFingerDown) toggleDrawer();
    });
    m_arrow = arrow;
    auto& sheet = slider.add<Image>(m_folder + "wh_up_bg.png", Insets{20, 20, 20, 20});
    sheet.setName("drawer_sheet");
    sheet.setSize(width, kSlide);
    sheet.setPos(0, kArrowBand);
    // The open sheet shows three whole lines, each centred on its place; the list's frame ends before the fourth,
    // which scrolls into sight.
    constexpr float kShownLines = 3;
    const float listWidth = width - kSheetCorner;
    const float firstLine = kFirstLine - kSheetRim;
    auto& list = slider.add<ScrollView>(0, kArrowBand + kSheetRim, listWidth,
                                        firstLine + kLineStep * (kShownLines - 0.5F), true);
    list.setName("drawer_list");
    list.setScrollBarWidth(kBarWidth);

    std::size_t lines = 1;
    for (const WuhanColumn& column : m_columns) lines = std::max(lines, column.fanTexts.size() + 1);
    auto& content = create<Node>(list);
    content.setSize(listWidth, firstLine + kLineStep * static_cast<float>(lines) + kLineSpacer);
    list.addChild(content);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const WuhanColumn& column = m_columns[i];
        // A column's lines keep inside it, and short of the bar: centred on the column, unless the widest would run
        // under the bar, when they stand as far left as it needs; only a line wider than the column narrows.
        const float left = step * static_cast<float>(i) + kColumnPad;
        const float right = std::min(left + step - 2 * kColumnPad, listWidth - kBarWidth - kBarGap);
        const std::string total = column.isShown ? "赢家底倍 " : "总计 ";
        std::vector<Text*> lines{&content.add<Text>(
            TextParams{.text = total + std::to_string(column.doubleNum), .size = 26, .color = kYellow})};
        for (const std::string& fanText : column.fanTexts)
            lines.push_back(&content.add<Text>(TextParams{.text = fanText, .size = 26, .color = kWhite}));
        float widest = 0;
        for (const Text* line : lines) widest = std::max(widest, line->getSize().width);
        const float centre = std::max(std::min(width / 8 + step * static_cast<float>(i), right - widest / 2),
                                      std::min(left + widest / 2, (left + right) / 2));
        for (std::size_t k = 0; k < lines.size(); ++k)
            placeCentred(*lines[k], {centre, firstLine + kLineStep * static_cast<float>(k)}, right - left);
    }
    list.showScrollBar();
}

DrawingBase* WuhanResultPanel::arrow() const {
    return m_arrow.get();
}

void WuhanResultPanel::toggleDrawer() {
    if (!m_slider || m_sliding) return;
    m_sliding = true;
    const float rest = kDrawerHeight - kArrowBand;
    const float from = m_open ? rest - kSlide : rest;
    const float to = m_open ? rest : rest - kSlide;
    m_slider->addPropTranslate(1, {0, 0}, {0, to - from}, {kSlideTime}).removeAtEnd([this, to] {
        if (!m_slider) return;
        m_slider->setY(to);
        m_open = !m_open;
        m_sliding = false;
        if (m_arrow) m_arrow->setFile(m_folder + (m_open ? "wh_arrow_down.png" : "wh_arrow_up.png"));
    });
}

} // namespace mj
