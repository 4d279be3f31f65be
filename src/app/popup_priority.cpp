/*
 * Opens the lobby's waiting popups one after another and remembers which have had their turn. An
 * event that a popup closed passes through onClosePopu to next, which offers candidates in a fixed
 * order and opens the first whose condition holds and whose flag in m_shown is still clear. When
 * that popup closes in turn, the following one gets its chance. Conditions are read from the
 * models at that moment, so data that arrives late is still considered at the next close.
 */
#include "app/popup_priority.h"

#include "app/popup_doors.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/guide_config.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/lobby_news.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <stdexcept>

namespace mj {
namespace {

/// The invitation to bind a phone waits for the lobby's second showing after the login.
constexpr int kBindAfterLobbyTimes = 2;

// Opening is put off into a closure, so that candidates can be built and compared while only the
// chosen one opens.
struct Candidate {
    WindowTag tag;
    std::function<void()> open;
};

// The closure owns the popup's data, so nothing it needs has to outlive the call of next.
template <WindowDoor D>
Candidate candidate(WindowStyle style, typename D::Data data = {}) {
    return {D::kTag, [style, data = std::move(data)] { WindowManager::getInstance().open<D>(data, style); }};
}

bool signAwardDue() {
    return MySignAwardData->init.get() && MySignAwardData->award == WelfareAwardStatus::WAS_CAN_GET;
}

// With the limit of 2, a lobbyTimes of 1 holds the invitation back and 2 lets it through, for a
// visitor without a bound phone.
bool bindDue() {
    return GameConfig::getInstance().lobbyTimes >= kBindAfterLobbyTimes &&
           MyUserData->userType.get() == UserType::Visitor && !MyUserData->isbound.get();
}

} // namespace

// The place in kPopups is only an index into m_shown; the order of showing is set in next. An
// unknown tag throws here, while checkPopu answers false for it.
std::size_t PopupPriority::slot(WindowTag tag) const {
    const auto found = std::ranges::find(kPopups, tag);
    if (found == kPopups.end())
        throw std::logic_error(std::string("not a popup of the lobby's order: ") + windowTagName(tag));
    return static_cast<std::size_t>(found - kPopups.begin());
}

bool PopupPriority::checkPopu(WindowTag tag) const {
    const auto found = std::ranges::find(kPopups, tag);
    return found != kPopups.end() && !m_shown[static_cast<std::size_t>(found - kPopups.begin())];
}

void PopupPriority::setPopuStatus(WindowTag tag, bool shown) {
    m_shown[slot(tag)] = shown;
}

void PopupPriority::clearPopu() {
    m_shown.fill(false);
}

void PopupPriority::onClosePopu(const ClosePopu& closed) {
    // The player answered the reconnection box or the sign-in popup with a step that leads elsewhere.
    if (closed.isOtherDismiss &&
        (closed.popuId == WindowTag::ReconnMessageBox || closed.popuId == WindowTag::SignAwardPopu))
        return;
    if (StateChange::currentState() != States::Lobby) return;
    if (!WindowManager::getInstance().getVisibleTb().empty()) return;
    next();
}

std::optional<WindowTag> PopupPriority::next() {
    GuideConfig& guide = GuideConfig::getInstance();
    const bool newPlayer = MyUserData->isRegister.get();
    std::optional<Candidate> due;
    // The first candidate that passes wins, so the order of the calls below is the priority.
    const auto consider = [&](bool condition, Candidate popup) {
        if (!due && condition && checkPopu(popup.tag)) due = std::move(popup);
    };
    if (newPlayer) {
        consider(true, candidate<GuideDoor>(WindowStyle::NORMAL));
        consider(signAwardDue(), candidate<SignAwardDoor>(WindowStyle::POPUP));
        consider(bindDue(), candidate<TelRegisterDoor>(WindowStyle::POPUP));
    } else {
        consider(guide.guidePopued == 0,
                 candidate<GuideDoor>(WindowStyle::NORMAL, {GameConfig::getInstance().getLastType()}));
        consider(MyUpdateData->init && (MyUpdateData->award || MyUpdateData->update),
                 candidate<UpdateDoor>(WindowStyle::POPUP));
        consider(MyNoticeData->count() > 0, candidate<NoticeDoor>(WindowStyle::POPUP));
        consider(signAwardDue(), candidate<SignAwardDoor>(WindowStyle::POPUP));
        consider(guide.bindPopued == 0 && bindDue(), candidate<TelRegisterDoor>(WindowStyle::POPUP));
    }
    if (!due) return std::nullopt;
    // Marked before it opens, so that a close event raised during the opening cannot choose the
    // same popup again.
    setPopuStatus(due->tag, true);
    if (due->tag == WindowTag::TelRegisterPopu) {
        // Saved with the guide settings, which keeps the invitation from a returning player in
        // later runs too. The branch for new players does not read this flag.
        guide.bindPopued = 1;
        guide.save();
    }
    due->open();
    return due->tag;
}

} // namespace mj
