// The second page of a Sichuan result: the other three players, each with his picture, his tiles and his amount. The
// detail button swaps it with the main page, and the hostess steps aside while it shows.
#pragma once

#include "base/time.h"
#include "screens/table/hand_record.h"

#include <functional>

namespace mj {

class Button;
class DrawingBase;

class ScDetailPage {
public:
    static constexpr Millis kGirlSlide = 300ms;
    static constexpr Millis kGirlFade = 200ms;
    static constexpr float kGirlDistance = 200;
    static constexpr float kCoinScale = 0.6F;

    using DrawTiles = std::function<void(const SeatResult& seat, DrawingBase& view)>;

    /// `popup` holds the layout's `img_bg` with its `view_detail`, `total_view` and `btn_detail`, and `girl`.
    ScDetailPage(DrawingBase& popup, DrawTiles drawTiles) : m_popup(popup), m_drawTiles(std::move(drawTiles)) {}

    /// Fills the three slots: the left seat's first, then the right's, then the opposite's.
    void fill(const HandRecord& record);
    /// The slot of a seat, from 1; the player's own has none.
    static std::optional<int> slotOf(LocalSeat seat);
    void swap();
    bool isShown() const { return m_shown; }

private:
    DrawingBase& m_popup;
    DrawTiles m_drawTiles;
    bool m_shown = false;
};

} // namespace mj
