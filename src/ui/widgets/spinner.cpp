/*
 * Shows the chosen record in a header and lets the player pick another from a list that slides out
 * below. initView() builds the header; toggleList() opens or closes the list and fills it anew at
 * each opening; onRowTouch() takes the choice and reorders the records. Nothing is called back on
 * a choice: the owner reads it through getCurrentId() or getIsChanged(). setImages() uses the
 * header's handles, so it has to come after initView().
 */
#include "ui/widgets/spinner.h"

#include "engine/drawing/stage.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

constexpr float kBgHeight = 50;
constexpr float kMaxTapTravel = 5;
constexpr Millis kSlideTime = 200ms;
constexpr Color kChosenColor{70, 230, 150};
constexpr Color kRowColor{255, 255, 220};

} // namespace

Spinner::Spinner(std::vector<SpinnerItem> data, int defaultId) : m_defaultId(defaultId), m_currentId(defaultId) {
    // The records are not kept here, so the list has nothing to open. The current id becomes the
    // first record's while the default stays 0.
    if (defaultId == 0) {
        if (!data.empty()) {
            m_chosenName = data.front().name;
            m_currentId = data.front().id;
        }
        return;
    }
    m_data = std::move(data);
    // An id that no record has leaves the name empty, and the list then leaves no record out.
    if (const auto chosen = std::ranges::find(m_data, defaultId, &SpinnerItem::id); chosen != m_data.end())
        m_chosenName = chosen->name;
}

void Spinner::initView() {
    auto& arrow = create<Button>(*this, "ui/spinner_arrow.png");
    const float arrowWidth = arrow.getSize().width;
    auto& bg = add<Image>("ui/spinner_bg_img.png", Insets{20, 20, 20, 20});
    bg.setSize(kPerWidth + arrowWidth, kPerHeight).align(kAlignLeft).level(3);
    bg.addChild(arrow);
    arrow.align(kAlignRight).named("arrow_btn");
    m_bg = bg;
    m_arrowBtn = arrow;
    auto& name = bg.add<Text>(TextParams{.text = m_chosenName,
                                         .size = 30,
                                         .width = kPerWidth,
                                         .height = kPerHeight,
                                         .align = kAlignCenter,
                                         .color = kChosenColor});
    name.align(kAlignLeft, 10, 0).named("choose_text");
    m_chooseText = name;
    setSize(bg.getSize().width + arrowWidth, kPerHeight);

    // One of the records is the chosen one, so a list needs at least two.
    const bool opens = m_data.size() > 1;
    arrow.setEnable(opens);
    if (!opens) return;
    arrow.setOnClick([this] { toggleList(); });
    name.setEventTouch([this](const Touch& touch) {
        if (touch.action == kFingerDown) toggleList();
    });
}

void Spinner::setImages(std::optional<std::string> bgImage, std::optional<std::string> arrowImage,
                        std::optional<std::string> listImage, std::optional<std::string> chooseImage) {
    // The names are stored because the list is first made when it opens, and its rows are remade
    // at each opening. A list that already exists changes its picture at once.
    m_listImage = listImage.value_or("ui/spinner_bg.png");
    m_chooseImage = chooseImage.value_or("ui/spinner_choose_bg.png");
    m_bg->setFile(bgImage.value_or("ui/spinner_bg_img.png"));
    m_arrowBtn->setFile(arrowImage.value_or("ui/spinner_arrow.png"));
    if (m_listBg) m_listBg->setFile(m_listImage);
}

void Spinner::toggleList() {
    const std::size_t count = m_data.size();
    // The chosen record has no row: 2 records need one row (62), 3 need two (124), and 4 or more
    // get three (186) and scroll. A choice keeps the number of records, so the height set at the
    // first opening stays right.
    const float height = count == 2 ? kPerHeight : count == 3 ? kPerHeight * 2 : kPerHeight * 3;
    if (!m_listBg) {
        // The list slides out from under the header, and is cut off above it.
        auto& window = add<Node>();
        window.setSize(kPerWidth + 50, height + 10).pos(0, kBgHeight).level(2);
        window.clipToBounds();
        auto& listBg = window.add<Image>(m_listImage, Insets{10, 10, 10, 10});
        listBg.setSize(kPerWidth - 5, height).pos(10, 10);
        m_listBg = listBg;
    } else if (m_listBg->getVisible()) {
        m_listBg->hide();
        return;
    }
    m_listBg->show();
    // The rows are rebuilt because the last choice changed both the record to leave out and the
    // order of the others.
    m_listView.destroy();
    auto& list = m_listBg->add<ScrollView>(0, 0, kPerWidth, height, true);
    list.setLevel(2);
    m_listView = list;
    m_chooseBgs.clear();
    for (std::size_t place = 0; place < count; ++place) {
        if (m_data[place].id == m_currentId) continue;
        auto& row = stageRoot().add<Node>();
        row.setSize(kPerWidth, kPerHeight);
        row.setName("item_" + std::to_string(m_data[place].id));
        auto& highlight = row.add<Image>(m_chooseImage);
        highlight.setSize(kPerWidth, kPerHeight);
        highlight.hide();
        m_chooseBgs.emplace_back(highlight);
        auto& name = row.add<Text>(TextParams{.text = m_data[place].name,
                                              .size = 30,
                                              .width = kPerWidth,
                                              .height = kPerHeight,
                                              .align = kAlignCenter,
                                              .color = kRowColor});
        // The row keeps its index into m_data. That holds because only a choice reorders m_data,
        // and it hides the list, whose next opening makes new rows.
        name.setEventTouch([this, place, &highlight](const Touch& touch) { onRowTouch(touch, place, highlight); });
        list.addChild(row);
    }
    m_listBg->removeProp(0);
    // Starts one list height above its resting place, where the window cuts it off, and slides
    // down to it.
    m_listBg->addPropTranslate(0, {0, -height}, {0, 0}, {kSlideTime});
}

void Spinner::onRowTouch(const Touch& touch, std::size_t place, DrawingBase& highlight) {
    if (touch.action == kFingerDown) {
        for (const auto& each : m_chooseBgs)
            if (each) each->hide();
        highlight.show();
        m_fingerY = touch.pos.y;
        return;
    }
    // Only a release inside the row and near the height of the press chooses; a longer drag is
    // taken as scrolling. Pressed at 300, a release at 304 chooses and one at 306 does not.
    if (touch.action != kFingerUp || !touch.inside() || std::abs(touch.pos.y - m_fingerY) > kMaxTapTravel) return;
    // A copy, since the erase and the sort below move other records into this place.
    const SpinnerItem chosen = m_data[place];
    m_chooseText->setText(chosen.name);
    m_listBg->hide();
    m_currentId = chosen.id;
    m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(place));
    // The chosen record goes first and the others follow by id: choosing 3 from 1, 2, 3, 4 gives
    // 3, 1, 2, 4.
    std::ranges::sort(m_data, {}, &SpinnerItem::id);
    m_data.insert(m_data.begin(), chosen);
}

} // namespace mj
