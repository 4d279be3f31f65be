// The table's own settings: the effects' and the music's volume, the voice that calls the tiles (the rule set's dialect
// or Mandarin) and the vibration of the turn clock. Each change takes effect at once, and the settings are saved
// whichever way the popup goes: hidden, or removed with the table.
#pragma once

#include "base/property.h"
#include "screens/table/table_doors.h"
#include "ui/windows/popup.h"

#include <functional>

namespace mj {

class RoomSetting : public Popup<RoomSetting, RoomSettingDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RoomSetting;
    static constexpr Color kSelected{255, 239, 155};
    static constexpr Color kUnselected{100, 45, 15};
    /// Where the effect, music and vibration rows stand when the rule set offers no dialect.
    static constexpr std::array<float, 3> kRowsWithoutDialect{130, 240, 350};

    using Popup::Popup;

    /// The rule set's dialect, once its pack is there; otherwise its download starts, or the wait is told.
    void chooseDialect();
    void chooseMandarin();

protected:
    void fill(const Data& data) override;
    void onHidenEnd(bool isOtherDismiss) override;
    void teardown() override;

private:
    void bindVolume(std::string_view row, Property<double>& volume, std::function<void(double)> player);
    void showVoice(bool dialect);
    void showVibrate();
    void save();

    bool m_saved = false;
};

} // namespace mj
