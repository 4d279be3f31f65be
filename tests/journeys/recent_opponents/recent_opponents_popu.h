// The players met lately, a list fed by its own web reply: a feature written as the architecture's recipe of a list
// popup says, whose journey drives it against the stand-in.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "protocol/command.h"
#include "protocol/user_id.h"
#include "ui/windows/popup.h"

#include <memory>
#include <string>
#include <string_view>

namespace mj {

class WindowConfigMap;

inline constexpr WindowTag kRecentOpponentsPopu{112};

struct RecentOpponentsRequest {
    static constexpr WebCommand command{0x10901};
    static constexpr std::string_view endpoint = "recent#opponents";
    UserId mid;
    void json(auto& io) { io("mid", mid.value); }
};

struct Opponent {
    UserId id;
    std::string nick;
};

/// Its `init` tells that the list has been answered since the sign-in; `clear` empties both.
struct RecentOpponentData : DataList<std::shared_ptr<Opponent>> {};
extern Global<RecentOpponentData> MyRecentOpponentData;

class RecentOpponentsPopu : public Popup<RecentOpponentsPopu, NoData> {
public:
    static constexpr WindowTag kTag = kRecentOpponentsPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;
};

void registerRecentOpponentsWindows(WindowConfigMap& windows);

} // namespace mj
