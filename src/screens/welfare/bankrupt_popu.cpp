/*
 * Fills the popup with two counts and the award, the latter drawn as digit images, and on a tap
 * sends the claim and closes without waiting for the reply.
 */
#include "screens/welfare/bankrupt_popu.h"

#include "net/socket_mgr.h"
#include "ui/tool_kit.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

struct BankruptAidClaim {
    static constexpr auto command = WebCommand::PO_CHAN_PHP_REQUEST;
    void json(auto& /*io*/) {}
};

} // namespace

const LobbyCoinNode::CharMap& BankruptPopu::digitMap() {
    // Built on the first call and shared by all later popups.
    static const LobbyCoinNode::CharMap map = LobbyCoinNode::digitMap("bill/number/1_");
    return map;
}

void BankruptPopu::fill(const BankruptAidShown& shown) {
    find<Text>("img_bg/text_get_time").setText(std::to_string(shown.getTime), 0);
    find<Text>("img_bg/text_total_time").setText(std::to_string(shown.totalTime), 0);
    // Must follow both numbers, whose widths move the parts after them.
    lineUpSentence();

    auto& digits = find("img_bg/view_award_num").add<LobbyCoinNode>(digitMap());
    digits.setAlign(kAlignLeft);
    digits.setNumber(ToolKit::formatNumber(shown.awardCoin));

    find<Button>("img_bg/btn_get").setOnClick([this] {
        // No shade: the popup is closing by the time the reply comes, and a lost reply shows nothing.
        GameSocketMgr->sendMsg(BankruptAidClaim{}, false);
        dismiss();
    });
}

void BankruptPopu::lineUpSentence() {
    auto& line = find("img_bg/tip_line");
    float x = 0;
    for (const char* name : {"text_tip1", "text_get_time", "text_tip2", "text_total_time", "text_tip3"}) {
        auto& part = line.find(name);
        // Widths 100, 20 and 60 put the first three parts at 0, 100 and 120.
        part.setX(x);
        x += part.getSize().width;
    }
    line.setWidth(x);
}

} // namespace mj
