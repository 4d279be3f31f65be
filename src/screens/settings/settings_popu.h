// The lobby's settings: who is signed in, with a way to switch or bind the account; music and effects on or off; the
// update, the optional packs, the notices and the two terms pages. The sound choices take effect at once and are saved
// once the popup is gone, whether it hid or was removed with its screen.
#pragma once

#include "screens/lobby/lobby_doors.h"
#include "ui/windows/popup.h"

#include <functional>

namespace mj {

class SettingPopu : public Popup<SettingPopu, SettingDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::SettingPopu;
    using Popup::Popup;

    /// The address of a terms page under the web base.
    static std::string rulePage(std::string_view file);

protected:
    void fill(const LobbyPopupData& data) override;
    void onHidenEnd(bool isOtherDismiss) override;
    void teardown() override;

private:
    void showAccount();
    void showBind();
    /// `player` takes the new volume at once.
    void bindToggle(std::string_view path, Property<double>& volume, std::function<void(double)> player);
    void onUpdate();
    void onDownload();
    void onNotice();
    void addRuleButton(std::string_view path, std::string title, std::string_view file);
    /// Closes at once and opens the next popup.
    void handOver(const std::function<void()>& open);
    void save();

    bool m_saved = false;
};

/// Starts the download of each optional pack that is neither there nor on its way; true when one started.
bool startMissingPacks();

} // namespace mj
