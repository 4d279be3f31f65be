// A newer version and its award: the running and the offered version, the award, the notes, the download's progress
// and one button that updates or claims the award. A forced offer cannot be closed.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class Image;

class UpdatePopu : public Popup<UpdatePopu, UpdateDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::UpdatePopu;
    using Popup::Popup;

    bool built() const { return m_built; }
    /// Refused while the offer is forced.
    bool close();

    /// The share of the bar that `downloaded` of `total` bytes fill, kept within 0..1; nothing without a total.
    static std::optional<double> progressOf(double downloaded, double total);

protected:
    void fill(const LobbyPopupData& data) override;

private:
    void buildView();
    void setProgress(double fraction);
    void onGet();

    bool m_built = false;
    float m_barWidth = 0;
};

} // namespace mj
