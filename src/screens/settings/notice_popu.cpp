#include "screens/settings/notice_popu.h"

#include "engine/event_dispatcher.h"
#include "screens/lobby/lobby_messages.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kLinkSize = 30;
constexpr Color kLinkColour{255, 23, 23};
/// Between the title band, the text and the link, and below the link.
constexpr float kItemSpacing = 35;

} // namespace

void NoticePopu::fill(const NoData& /*data*/) {
    initNotice();
    // An accepted reply refills the notices and then marks them loaded.
    MyNoticeData->init.bind(*this, [this](bool loaded) {
        if (loaded) initNotice();
    });
}

void NoticePopu::initNotice() {
    auto& list = find<ScrollView>("sc_notice");
    list.removeAllChildren();
    list.setNodeSize({0, 0});
    float top = 0;
    for (const Notice& notice : MyNoticeData->getData()) top += createItem(notice, top);
    // Each notice is sized and placed after it joins the list, which then learns how far they reach.
    list.fitContent();
}

float NoticePopu::createItem(const Notice& notice, float top) {
    auto& list = find<ScrollView>("sc_notice");
    auto& item = list.add<BaseLayer>("noticeItemLayout");
    const std::string heading = notice.start_time.empty() ? notice.title : notice.start_time + " " + notice.title;
    item.find<Text>("img_title_bg/text_title").setText(heading);

    auto& text = item.find<Text>("view_body/text_notice");
    text.setText(notice.content);
    const Size textSize = text.getSize();
    item.find("view_body").setSize(textSize.width, textSize.height);

    auto& link = item.find<Button>("btn_link");
    auto& caption = link.add<Text>(
        TextParams{.text = notice.link_content, .size = kLinkSize, .color = kLinkColour, .font = kFontTextUnderLine});
    // A notice without a link's text shows no link.
    const Size linkSize = notice.link_content.empty() ? Size{0, 0} : caption.getSize();
    link.setSize(linkSize.width, linkSize.height);
    caption.setVisible(!notice.link_content.empty());
    const Size band = item.find("img_title_bg").getSize();
    link.setPos(link.getPos().x, band.height + textSize.height + kItemSpacing / 2);
    link.setOnClick([this, type = notice.link_type] {
        dismiss();
        dispatch(NoticeLinkType{.linkType = type});
    });

    const float height = band.height + textSize.height + linkSize.height + kItemSpacing;
    item.setSize(band.width, height);
    item.setPos((list.getSize().width - band.width) / 2, top);
    return height;
}

} // namespace mj
