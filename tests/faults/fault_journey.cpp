#include "faults/fault_journey.h"

#include "app/app.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_variant.h"
#include "standin/room/rooms.h"
#include "ui/layers/base_state.h"

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

namespace mj {
namespace {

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

FaultJourney::FaultJourney(std::uint64_t seed) : GameTest(standin::ServerOptions{.seed = seed}) {
    launch.seed = seed;
}

void FaultJourney::signIn() {
    ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }, 5s));
    advance(1s);
}

void FaultJourney::sitAt(GameType type) {
    app->rooms.requestEnterRoom(type, true);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 5s))
        << "rules " << static_cast<int>(type);
}

RoomController* FaultJourney::room() {
    auto* state = dynamic_cast<BaseState*>(StateChange::currentStateRef());
    return state ? dynamic_cast<RoomController*>(state->getController()) : nullptr;
}

standin::Table* FaultJourney::table() {
    return MyUserData ? server.rooms().tableOf(MyUserData->id.get()) : nullptr;
}

std::vector<GameType> FaultJourney::playedRuleSets() {
    std::vector<GameType> played;
    for (const GameType type : kGameTypes)
        if (server.rooms().canPlay(type) && makeRoomVariant(type)) played.push_back(type);
    return played;
}

void FaultJourney::report(std::string_view name, double value) {
    std::cout << fmt::format("{} {}\n", name, value) << std::flush;
}

} // namespace mj
