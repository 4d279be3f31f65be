// The treasure-box reveal: over a shade the box opens, a light bursts, the award pops up with its count, and two
// buttons offer to close the reveal or to open the next box of the chain at once. A root animation, so that the Back
// key waits for a button.
#pragma once

#include "anim/animation_base.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mj {

class AnimManager;
class Button;
class Image;
class SwfPlayer;
struct BoxInfo;

/// What `AnimBoxAward::play` takes.
struct BoxAwardParams {
    /// 1 coins, 2 an item, 3 phone-fee vouchers.
    int awardType = 1;
    /// The opened box's id: 1 copper, 2 silver, 3 gold. Any other shows nothing.
    int boxType = 1;
    /// The item, for an award of type 2.
    int cid = 0;
    std::int64_t num = 0;
    /// The box that follows in the opened one's place, if any.
    std::shared_ptr<BoxInfo> newBoxInfo;
    std::string msg;
};

/// The picture of an award, and whether its amount is written on it.
struct AwardPicture {
    std::string file;
    bool showsAmount = false;
};
AwardPicture awardPicture(int awardType, int cid);

class AnimBoxAward : public Animation<BoxAwardParams> {
public:
    /// The box's frame at which the light bursts, and the light's at which the award shows.
    static constexpr int kBurstFrame = 20;
    static constexpr int kAwardFrame = 5;
    /// The smaller side of the award's picture.
    static constexpr float kAwardSide = 150;

    /// A box that is not one of the three removes the reveal at once.
    void play(const BoxAwardParams& params) override;

    /// Parts that tests look at; null until they show.
    SwfPlayer* box() const { return m_box.get(); }
    SwfPlayer* burst() const { return m_burst.get(); }
    Image* award() const { return m_award.get(); }
    DrawingBase* count() const { return m_count.get(); }
    Button* closeButton() const { return m_close.get(); }
    Button* nextButton() const { return m_next.get(); }

private:
    void addButtons();
    void decorateNext(Button& button, const BoxInfo& next);
    void burstLight();
    void showAward();
    void onPopped();
    /// Lets go of the reveal and unregisters it.
    void close();
    void openNext();

    BoxAwardParams m_params;
    Handle<SwfPlayer> m_box;
    Handle<SwfPlayer> m_burst;
    Handle<Image> m_award;
    Handle<DrawingBase> m_count;
    Handle<Button> m_close;
    Handle<Button> m_next;
};

/// Shows each opened box's reveal over the screen root, in the place of one that still shows, while `owner` lives.
void startBoxReveals(const Owner& owner);

/// The reveal of an opened box, as the reply to the claim asks for it: on the screen root at level 99, registered as
/// the root animation while it lives. Null when the box showed nothing.
AnimBoxAward* playBoxReveal(const BoxAwardParams& params);

} // namespace mj
