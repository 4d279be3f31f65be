// The hostess who stands at the lobby's left, one for each family of rule sets, and the table by which the lobby finds
// her. The lobby knows only this face of her; whoever draws a hostess registers her here.
#pragma once

#include "protocol/game_type.h"

#include <functional>
#include <optional>

namespace mj {

class DrawingBase;

/// Also the order in which the lobby looks for a hostess to send away.
enum class Hostess { Guobiao, Shanghai, Hebei, Guangdong, Wuhan, Changsha };
inline constexpr Hostess kHostesses[] = {Hostess::Guobiao,   Hostess::Shanghai, Hostess::Hebei,
                                         Hostess::Guangdong, Hostess::Wuhan,    Hostess::Changsha};

/// Wuhan stands in for 血战到底 too, and Changsha for 血流成河. Nothing for a type without a hostess.
std::optional<Hostess> hostessOf(GameType type);

/// One shared object per kind, which outlives every lobby. Shown, then fading (after `dismiss`), then dismissed.
class LobbyHostess {
public:
    virtual ~LobbyHostess() = default;

    /// Builds her inside `holder` and starts her loop, unless she is shown or fading already.
    virtual void play(DrawingBase& holder) = 0;
    /// True while she is neither shown nor fading.
    virtual bool onDismiss() const = 0;
    /// Starts her leave: her timers stop and she fades. While she fades, it ends the leave at once.
    virtual void dismiss() = 0;
    /// Ends her at once, without the fade: her drawing goes, and the next `play` builds her afresh.
    virtual void setDismiss() = 0;
    /// The level of her drawing within the holder, from the next `play` on.
    virtual void setLevel(int level) = 0;
};

/// Where the lobby finds the hostesses. `main` fills it; a kind without a row shows nobody.
class LobbyHostesses {
public:
    /// Gives the shared object, making it on first use; null while she cannot be had.
    using Source = std::function<LobbyHostess*()>;

    static void add(Hostess kind, Source source);
    static void clear();
    /// Null when nobody draws that hostess.
    static LobbyHostess* get(Hostess kind);
};

} // namespace mj
