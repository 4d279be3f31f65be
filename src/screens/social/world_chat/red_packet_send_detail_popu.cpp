/*
 * Fills a scroll view with one loaded layout row for each grab, stacked in the order of the reply.
 */
#include "screens/social/world_chat/red_packet_send_detail_popu.h"

#include "ui/layers/scene_loader.h"
#include "ui/tool_kit.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

namespace mj {

void RedPacketSendDetailPopu::fill(const RedPacketSendDetail& detail) {
    auto& area = find("content_view");
    const Size size = area.getSize();
    auto& list = area.add<ScrollView>(0, 0, size.width, size.height);
    list.setName("list");
    float top = 0;
    for (const RedPacketGrab& grab : detail.list) {
        DrawingBase& row = SceneLoader::load(list, "redPacketSendDetailLog");
        row.setPos(0, top);
        row.find<Text>("nick_text").setText(textOrSpace(ToolKit::subStr(grab.nick, kNickBytes)));
        row.find<Text>("desc_text").setText(textOrSpace(grab.time));
        row.find<Text>("money_text").setText(ToolKit::formatMoney(grab.money) + "金币");
        top += kRowHeight;
    }
    // By now the running offset is the height of all rows: three grabs stand at 0, 55 and 110 and
    // make 165, and an empty list makes 0.
    list.setNodeSize({size.width, top});
}

} // namespace mj
