#include "screens/boxes/box_popu.h"

#include "app/replies/reply_messages.h"
#include "app/requests/room_requests.h"
#include "engine/event_dispatcher.h"
#include "model/welfare/box_info_data.h"
#include "ui/layers/base_layer.h"
#include "ui/tool_kit.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr float kFeeGap = 5;
constexpr int kFitSlot = 1;
constexpr float kAwardRoom = 250;
constexpr float kTaskRoom = 290;

/// A line longer than its place is drawn smaller, so that it stays on the box.
void setFitting(Text& text, const std::string& line, float room) {
    text.setText(line, 0);
    text.removeProp(kFitSlot);
    const float width = text.getSize().width;
    if (width > room) text.addPropScaleSolid(kFitSlot, room / width, room / width, kCenterDrawing);
}

/// Box pictures are drawn for the three kinds; any other id shows the plain box.
int pictureOf(int id) {
    return id >= 1 && id <= 3 ? id : 0;
}

void showProgress(BaseLayer& view, const BoxInfo& box) {
    view.find<Slider>("slider_bar").setProgress(static_cast<float>(box.getProgress()));
    view.find<Text>("slider_bar/progress_text").setText(fmt::format("{}/{}", box.getNow(), box.goal.get()));
}

/// A gold box always shows the open label; another shows it once it is earned, and until then the open-at-once label
/// with its fee.
void showLabels(BaseLayer& view, const BoxInfo& box) {
    const bool open = box.type == 3 || box.giftRight.get() == BoxRight::CanOpen;
    view.find("award_btn/open").setVisible(open);
    view.find("award_btn/quick_open").setVisible(!open);
    view.find("award_btn/fee_node").setVisible(!open && box.fee > 0);
    view.find("award_btn/free_text").setVisible(!open && box.fee == 0);
}

void showFee(BaseLayer& view, const BoxInfo& box) {
    if (box.fee <= 0) return;
    auto& fee = view.find<Text>("award_btn/fee_node/fee_text");
    fee.setText(ToolKit::formatMoney(box.fee), 0);
    auto& node = view.find("award_btn/fee_node");
    const Size icon = view.find("award_btn/fee_node/gold_icon").getSize();
    node.setSize(fee.getSize().width + icon.width + kFeeGap, node.getSize().height);
}

} // namespace

void BoxPopu::fill(const LobbyPopupData& /*data*/) {
    find("img_bg/content_view").clipToBounds();
    BoxInfoData::getInstance().init.bind(*this, [this](bool filled) {
        if (filled) initContentView();
    });
    listen<BoxAwardRefused>(*this, [this] { requestBoxInfo(); });
    global_request_boxinfo();
}

void BoxPopu::requestBoxInfo() {
    if (m_reload) return;
    m_reload = after(kReloadDelay, [] { global_request_boxinfo(); });
}

void BoxPopu::initContentView() {
    auto& content = find("img_bg/content_view");
    content.removeAllChildren();
    const std::vector<BoxPtr>& boxes = BoxInfoData::getInstance().getData();
    find("img_bg/default_text").setVisible(boxes.empty());
    const Size area = content.getSize();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        auto& view = content.add<BaseLayer>("boxItem");
        const Size size = view.layoutRoot() ? view.layoutRoot()->getSize() : Size{};
        view.setSize(size);
        const float x = area.width / 6 + static_cast<float>(k) * area.width / 3;
        view.setPos(x - size.width / 2, area.height / 2 - size.height / 2);
        initItem(view, boxes[k]);
    }
}

void BoxPopu::initItem(BaseLayer& view, const BoxPtr& box) {
    const int picture = pictureOf(box->id);
    view.find<Image>("title_icon").setFile(fmt::format("box/box{}_title.png", picture));
    auto& boxButton = view.find<Button>("box_btn");
    box->giftRight.bindNow(view, [&boxButton, picture](BoxRight right) {
        const char* state = right == BoxRight::CanOpen ? "light" : "dark";
        boxButton.setFile(fmt::format("box/box{}_{}.png", picture, state));
    });
    setFitting(view.find<Text>("desc_bg/award_text"), box->awardTip, kAwardRoom);
    setFitting(view.find<Text>("desc_text"), box->desc, kTaskRoom);

    auto& slider = view.find<Slider>("slider_bar");
    slider.setButtonVisible(false);
    slider.setEnable(false);
    slider.setPickable(false);
    showProgress(view, *box);
    // A box's own fields call back only while it lives, so its bindings may hold it by reference.
    const BoxInfo& record = *box;
    box->goal.bind(view, [&view, &record](int) { showProgress(view, record); });
    box->now.bind(view, [&view, &record](int) { showProgress(view, record); });

    showFee(view, *box);
    // The label follows the same field as the picture, by a second binding of the view's.
    box->giftRight.bindNow(view, [&view, &record](BoxRight) { showLabels(view, record); });

    const auto open = [box] { global_box_award_func(*box); };
    boxButton.setOnClick(open);
    view.find<Button>("award_btn").setOnClick(open);
}

} // namespace mj
