// The daily sign-in: five day cards of a cycle with today marked, a line from the server around tomorrow's coins, and
// one button that signs in, or, once today is signed, starts a game.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

#include <string>
#include <utility>

namespace mj {

class Button;

class SignAwardPopu : public Popup<SignAwardPopu, SignAwardDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::SignAwardPopu;
    static constexpr int kDays = 5;
    /// Day cards stand this far apart, and the arrow over the first one this far into its holder.
    static constexpr float kCardStep = 155;
    static constexpr float kArrowStart = 78;
    static constexpr Millis kStampTime = 700ms;
    static constexpr int kStampSlot = 1;

    using Popup::Popup;

    /// The two parts of a title around "##"; a title without one is all in front of the amount.
    static std::pair<std::string, std::string> splitTitle(std::string_view title);

protected:
    void fill(const NoData& data) override;

private:
    void build();
    void buildHeader();
    void buildArrow();
    void buildCards();
    void onMainAction();
    /// The reply has stored the sign-in: `today` is the day it stamped.
    void onSigned(int today);
    Button& card(int day) const;
};

} // namespace mj
