#include "faults/fault_journey.h"

#include "app/app.h"
#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "engine/state_machine.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/settings/hall_config.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "screens/table/room_controller.h"
#include "standin/accounts.h"
#include "standin/play/hand.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/rule_sets.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_editor.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace mj {
namespace {

constexpr Coins kStartCoins = 20'000;

std::optional<std::uint64_t> fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const auto value = std::strtoull(text, &end, 10);
    if (*end != '\0') throw std::invalid_argument(fmt::format("{} is not a number: {}", name, text));
    return value;
}

} // namespace

FaultRun faultRun(int shortCount) {
    FaultRun run{.count = shortCount, .seed = fromEnvironment("MJ_FAULT_SEED").value_or(1)};
    if (const auto count = fromEnvironment("MJ_FAULT_COUNT")) {
        run.count = static_cast<int>(*count);
        run.isLong = true;
    }
    return run;
}

FaultJourney::FaultJourney(std::uint64_t seed)
    : TableJourney(standin::ServerOptions{.seed = seed}), trace(!faultRun(1).isLong) {
    launch.seed = seed;
    // The installation's ids, which a new one makes at random, come from the seed, as a phone's would stay the same.
    Random ids(seed);
    const auto makeId = [&ids] { return fmt::format("{:016x}{:016x}", ids.next(), ids.next()); };
    std::filesystem::create_directories(machine.dataDirectory + "/dict");
    if (!writeFile(machine.dataDirectory + "/dict/device.json",
                   Json::object({{"uuid", makeId()}, {"id", makeId()}}).encode()))
        throw std::runtime_error("cannot store the installation's ids");
    std::filesystem::create_directories(machine.dataDirectory + "/user/device");
    if (!writeFile(machine.dataDirectory + "/user/device/device_id", makeId()))
        throw std::runtime_error("cannot store the device id");
    machine.network.onArrived = [this](const MemoryLink& link, bool toClient, std::string_view bytes) {
        noteArrival(link, toClient, bytes);
    };
}

FaultJourney::~FaultJourney() {
    tellRecentOnFailure();
}

void FaultJourney::tellRecentOnFailure() {
    if (m_toldRecent || !testing::Test::HasFailure()) return;
    m_toldRecent = true;
    std::cerr << recent() << std::flush;
}

void FaultJourney::note(std::string_view what) {
    trace.note(fmt::format("{} {}", m_frames, what));
    m_reading = {};
    keepRecent(std::string(what));
}

void FaultJourney::keepRecent(std::string what) {
    constexpr std::size_t kRecent = 60;
    // A thing done again and again, alone or by turns with another as beats and their answers are, is one line.
    const auto sameAs = [this](std::size_t back, std::size_t further) {
        return m_recent.size() >= further &&
               m_recent[m_recent.size() - back].what == m_recent[m_recent.size() - further].what;
    };
    if (sameAs(1, 3) && sameAs(2, 4)) {
        for (std::size_t back : {3, 4}) {
            Recent& kept = m_recent[m_recent.size() - back];
            kept.last = m_recent[m_recent.size() - back + 2].last;
            ++kept.times;
        }
        m_recent.resize(m_recent.size() - 2);
    } else if (sameAs(1, 2)) {
        m_recent[m_recent.size() - 2].last = m_recent.back().last;
        ++m_recent[m_recent.size() - 2].times;
        m_recent.pop_back();
    }
    m_recent.push_back({.first = m_frames, .last = m_frames, .what = std::move(what)});
    if (m_recent.size() > kRecent) m_recent.pop_front();
}

std::string FaultJourney::recent() const {
    std::string said =
        fmt::format("the last {} things of {} that happened, by frame:\n", m_recent.size(), trace.lines());
    for (const Recent& thing : m_recent) {
        said += thing.first == thing.last ? fmt::format("  {} ", thing.first)
                                          : fmt::format("  {}..{} ", thing.first, thing.last);
        said += thing.what;
        said += thing.times > 1 ? fmt::format(", {} times\n", thing.times) : "\n";
    }
    return said;
}

void FaultJourney::reportDigest(std::string_view form) const {
    std::cout << fmt::format("{}_trace_lines {}\n{}_trace_digest {:016x}\n", form, trace.lines(), form, trace.digest())
              << std::flush;
}

void FaultJourney::noteArrival(const MemoryLink& link, bool toClient, std::string_view bytes) {
    const int number = m_linkNumbers.try_emplace(&link, static_cast<int>(m_linkNumbers.size())).first->second;
    if (toClient) {
        // What a server sends may be anything: its bytes stand for it.
        trace.note(
            fmt::format("{} link {} down {} bytes {:016x}", m_frames, number, bytes.size(), RunTrace::hashOf(bytes)));
        if (m_reading.link != number) {
            m_reading = {.link = number};
            keepRecent({});
        }
        ++m_reading.reads;
        m_reading.bytes += bytes.size();
        m_recent.back().last = m_frames;
        m_recent.back().what =
            fmt::format("link {} down {} bytes in {} reads", number, m_reading.bytes, m_reading.reads);
        return;
    }
    FrameDecoder& decoder = m_fromClient[&link];
    decoder.feed(bytes);
    while (auto frame = decoder.next())
        note(fmt::format("link {} up {:#06x} {:016x}", number, static_cast<int>(frame->command),
                         RunTrace::hashOf(frame->body)));
}

void FaultJourney::runFrame(Millis elapsed) {
    // At the first frame after a failure, what led to it is still the last thing that happened.
    tellRecentOnFailure();
    TableJourney::runFrame(elapsed);
    ++m_frames;
    const auto state = StateChange::currentState();
    if (const int now = state ? static_cast<int>(*state) : 0; now != m_state) {
        m_state = now;
        note(fmt::format("state {}", now));
    }
}

void FaultJourney::askForTable(GameType type) {
    // Hands won and lost move the player's coins out of the first level's range, whose table is the one wanted.
    if (standin::Account* account = server.accounts().find(MyUserData->id.get())) account->money = kStartCoins;
    MyUserData->setMoney(kStartCoins);
    app->rooms.requestEnterRoom(type, true);
}

void FaultJourney::sitAt(GameType type) {
    askForTable(type);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 15s))
        << "rules " << static_cast<int>(type) << ": " << whereIsThePlayer();
}

std::vector<GameType> FaultJourney::playedRuleSets() {
    return mj::playedRuleSets(server);
}

bool FaultJourney::handRuns() {
    standin::Table* seat = findTable();
    return seat && seat->hand() && !seat->hand()->state().isOver;
}

bool FaultJourney::signedIn() {
    return MyUserData && MyUserData->isLogin.get();
}

void FaultJourney::reachLobby() {
    Millis sinceMove{};
    Millis inLobby{};
    int tries = 0;
    const bool reached = advanceUntil(
        [&] {
            if (showingError()) return true;
            if ((sinceMove += kFrame) >= 2s) {
                sinceMove = {};
                if (TextEditor::current()) {
                    // An open editor's shade lies over every box and page, and one tap on it closes the editor: in a
                    // corner, where there is no field beneath for the tap to go on to and open the editor again.
                    tapAt(Vec2{8, 8});
                } else if (Button* leave = offeredLeave()) {
                    try {
                        tap(*leave);
                    } catch (const std::exception&) {
                    }
                } else if (Button* away = boxOverTheTable()) {
                    // A box left open over the table, such as a question from a head's card, drops the question
                    // that Back would ask: the player puts it away first.
                    try {
                        tap(*away);
                    } catch (const std::exception&) {
                    }
                } else if (room()) {
                    room()->onBack();
                } else if (signedIn()) {
                } else if (Button* answer = offeredAnswer()) {
                    // Something may lie over it for a while, such as a toast's shade.
                    try {
                        tap(*answer);
                    } catch (const std::exception&) {
                    }
                } else if (isShown("LoginPopu/btn_guest")) {
                    // Signed out, as after a switch of account, the player is asked how to sign in: as a guest. A
                    // popup that lies over the chooser, such as one that a hostile server's packet opened, is closed.
                    try {
                        tap("LoginPopu/btn_guest");
                    } catch (const std::exception&) {
                        display().push(KeyInput{Key::Back});
                    }
                } else if (++tries % 2 == 1) {
                    // A box that comes while another is open is dropped. The player tries to play, which connects,
                    // or which asks him how to sign in.
                    app->rooms.requestEnterRoom({}, true);
                } else {
                    // The rule set last played may be one that a hostile server's packets have made unknown, which
                    // quick start refuses before it connects: the player opens anything that wants him signed in.
                    app->checkCanEnter2Scene();
                }
            }
            // A sign-in has its train of replies: the lobby is there once it has stood for a while.
            const bool there =
                StateChange::currentState() == States::Lobby && signedIn() && GameSocketMgr->isSocketOpen();
            inLobby = there ? inLobby + kFrame : Millis{};
            return inLobby >= 2s;
        },
        900s);
    ASSERT_FALSE(showingError()) << "the game failed and shows the error page";
    ASSERT_TRUE(reached) << "the lobby is out of reach: " << whereIsThePlayer();
}

Button* FaultJourney::offeredAnswer() {
    for (MessageBox* box : below<MessageBox>(stageRoot())) {
        if (!box->isShown()) continue;
        Button& button = box->leftBtn();
        const std::string text = button.find<Text>("left_text").getText();
        if (text == "重新登录" || text == "重新连接" || text == "确认") return &button;
        // The exit question, which Back in the lobby asks, also over the sign-in chooser: the player stays.
        if (text == "退出游戏") return &box->rightBtn();
    }
    return nullptr;
}

Button* FaultJourney::offeredLeave() {
    if (!room()) return nullptr;
    for (MessageBox* box : below<MessageBox>(stageRoot()))
        if (box->isShown() && box->find<TextView>("img_bg/content_text").getText() == "是否确定解散房间？")
            return &box->rightBtn();
    return nullptr;
}

Button* FaultJourney::boxOverTheTable() {
    if (!room()) return nullptr;
    for (MessageBox* box : below<MessageBox>(stageRoot())) {
        if (!box->isShown() || box->find<TextView>("img_bg/content_text").getText() == "是否确定解散房间？") continue;
        return box->closeBtn().getVisible() ? &box->closeBtn() : &box->leftBtn();
    }
    return nullptr;
}

std::string FaultJourney::whereIsThePlayer() {
    const auto state = StateChange::currentState();
    std::string where =
        fmt::format("state {}{}, {}, {}", state ? static_cast<int>(*state) : 0, room() ? " at a table" : "",
                    MyUserData && MyUserData->isLogin.get() ? "signed in" : "signed out",
                    GameSocketMgr && GameSocketMgr->isSocketOpen() ? "connected" : "not connected");
    if (GameSocketMgr && GameSocketMgr->isSocketOpening()) where += ", connecting";
    if (GameSocketMgr && GameSocketMgr->isRetryPending()) where += ", to retry";
    if (GameSetting::hasInstance() && GameSetting::getInstance().disableReconn.get()) where += ", reconnects off";
    if (HallConfig::hasInstance() && !HallConfig::getInstance().gate.valid()) where += ", no gate to connect to";
    if (MyLevelConfigData && MyLevelConfigData->init.get())
        where += fmt::format(", {} levels of {} rule sets", MyLevelConfigData->count(), GameSupportStateMap->size());
    if (room() && G_RoomCfg) {
        where += fmt::format(", the table {} a hand{}", G_RoomCfg->isPlaying.get() ? "plays" : "waits for",
                             G_RoomCfg->isFriendRoom.get() ? " in a friend room" : "");
        if (room()->isChaAnimPlaying) where += ", its check animation plays";
    }
    if (TextEditor::current()) where += ", a text editor is open";
    for (MessageBox* box : below<MessageBox>(stageRoot()))
        if (box->isShown())
            where += fmt::format(", a box answers \"{}\"", box->leftBtn().find<Text>("left_text").getText());
    if (WindowManager::hasInstance()) {
        std::string shown;
        for (const GameWindow* window : WindowManager::getInstance().getVisibleTb())
            shown += fmt::format("{}{}", shown.empty() ? "" : " ", windowTagName(window->tag()));
        if (!shown.empty()) where += fmt::format(", popups shown: {}", shown);
    }
    return where;
}

void report(std::string_view name, double value) {
    std::cout << fmt::format("{} {}\n", name, value) << std::flush;
}

} // namespace mj
