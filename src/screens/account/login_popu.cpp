#include "screens/account/login_popu.h"

#include "app/platform/platform_manager.h"
#include "ui/widgets/images.h"
#include "ui/widgets/text.h"

#include <array>

namespace mj {
namespace {

struct Choice {
    const char* view;
    const char* button;
};

/// In the order of the edition's choice numbers, from 1.
constexpr std::array<Choice, 4> kChoices{{
    {"view_phone", "btn_phone"},
    {"view_wechat", "btn_wechat"},
    {"view_qq", "btn_qq"},
    {"view_guest", "btn_guest"},
}};

} // namespace

void LoginPopu::fill(const NoData& /*data*/) {
    DrawingBase& row = find("img_bg/view_login");
    std::vector<LoginView> views;
    for (std::size_t index = 0; index < kChoices.size(); ++index) {
        DrawingBase& view = row.find(kChoices[index].view);
        auto& button = view.find<Button>(kChoices[index].button);
        const int number = static_cast<int>(index) + 1;
        // The popup goes whether the edition takes the choice or refuses it with a toast of its own.
        button.setOnClick([this, number] {
            PlatformManager::getInstance().loginBtnClickAdapter(number);
            dismiss(true);
        });
        views.push_back({view, button, view.find<Text>("text_tips")});
    }
    PlatformManager::getInstance().loginPopuAdapter(std::span<LoginView, 4>(views.data(), 4));
}

} // namespace mj
