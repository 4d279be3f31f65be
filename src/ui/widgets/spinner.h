// A drop-down chooser of one record out of several: the header shows the chosen name, and a press on it or on its arrow
// slides down a list of the others.
#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

namespace mj {

struct SpinnerItem {
    int id = 0;
    std::string name;
};

class Spinner : public Node {
public:
    static constexpr float kPerWidth = 254;
    static constexpr float kPerHeight = 62;

    /// A default of 0 means that nothing was chosen: the header shows the first name, and the spinner does not open.
    Spinner(std::vector<SpinnerItem> data, int defaultId);

    /// Each picture that is left out takes the built-in one.
    void setImages(std::optional<std::string> bgImage = {}, std::optional<std::string> arrowImage = {},
                   std::optional<std::string> listImage = {}, std::optional<std::string> chooseImage = {});
    /// Whether the choice differs from the one it was made with, and the chosen id.
    std::pair<bool, int> getIsChanged() const { return {m_currentId != m_defaultId, m_currentId}; }
    int getCurrentId() const { return m_currentId; }
    const std::vector<SpinnerItem>& items() const { return m_data; }
    bool isOpen() const { return m_listBg && m_listBg->getVisible(); }
    ScrollView* listView() const { return m_listView.get(); }

protected:
    void initView() override;

private:
    void toggleList();
    void onRowTouch(const Touch& touch, std::size_t place, DrawingBase& highlight);

    std::vector<SpinnerItem> m_data;
    int m_defaultId;
    int m_currentId;
    std::string m_chosenName;
    float m_fingerY = 0;
    std::string m_listImage = "ui/spinner_bg.png";
    std::string m_chooseImage = "ui/spinner_choose_bg.png";
    Handle<Image> m_bg;
    Handle<Button> m_arrowBtn;
    Handle<Text> m_chooseText;
    Handle<Image> m_listBg;
    Handle<ScrollView> m_listView;
    std::vector<Handle<DrawingBase>> m_chooseBgs;
};

} // namespace mj
