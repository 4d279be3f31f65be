// The real-name form: a legal name and an identity-card number, checked by their lengths in bytes and sent to the
// server, which keeps only that the player was verified.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class AntiAddictionPopu : public Popup<AntiAddictionPopu, AntiAddictionDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::AntiAddictionPopu;
    using Popup::Popup;

    static constexpr std::size_t kNameKept = 16;
    static constexpr std::size_t kIdKept = 18;

    /// What is wrong with the two texts, in the order they are checked; nothing when they may be sent.
    static std::optional<std::string_view> refusal(std::string_view name, std::string_view idcard);

protected:
    void fill(const NoData& data) override;

private:
    void onConfirm();
};

} // namespace mj
