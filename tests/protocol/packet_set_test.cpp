/*
 * Holds the packet sets to the fixtures, which pair a packet with the exact frame it stands for.
 * The sets are checked for writing and reading those bytes, for having a fixture for each entry,
 * and for answering with nothing where they know no packet. Descriptions must hide secrets, since
 * logs and test messages may show them. Last, the fixtures' bodies are cut and altered to show
 * that reading stays bounded.
 */
#include "protocol/fixtures/fixture.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/web_tunnel.h"

#include <gmock/gmock.h>

#include <random>

namespace mj {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string label(const Fixture& fixture) {
    return std::string(fixture.set->name()) + ' ' + fixture.set->describe(fixture.packet);
}

TEST(PacketSet, WritesAndReadsThePinnedBytes) {
    for (const Fixture& fixture : allFixtures()) {
        SCOPED_TRACE(label(fixture));
        const auto written = fixture.set->encode(fixture.packet);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->command, fixture.frame.command);
        EXPECT_EQ(written->body, fixture.frame.body);

        const auto read = fixture.set->decode(fixture.frame);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->type(), fixture.packet.type());
        // Compares bytes, not records, so a field lost in reading shows up once it is written
        // again.
        EXPECT_EQ(fixture.set->encode(*read)->body, fixture.frame.body);
    }
}

TEST(PacketSet, EveryPacketIsPinned) {
    const auto fixtures = allFixtures();
    std::vector sets{&clientPackets(), &commonPackets()};
    for (const GameType rules : kGameTypes) sets.push_back(&tablePackets(rules));
    for (const PacketSet* set : sets) {
        for (const auto& entry : set->entries()) {
            const auto pinsIt = [&](const Fixture& each) {
                // The set has to match as well as the type: a packet that several rule sets share
                // needs a fixture in each of them.
                return each.set == set && each.packet.type() == entry.type;
            };
            EXPECT_TRUE(std::ranges::any_of(fixtures, pinsIt)) << set->name() << ' ' << entry.type.name();
        }
    }
}

TEST(PacketSet, TellsNoRecordFromAnEmptyOne) {
    // A command known to the set gives a packet even when its record has no fields, and stray
    // bytes in the body do not matter.
    EXPECT_TRUE(commonPackets().decode({Command::LobbyKickOutBd, "ignored"}));
    EXPECT_TRUE(tablePackets(GameType::GBMJ).decode({Command::StopGameBd}));

    // Here decode returns nothing at all, for instance for DealCardBd, a table's packet, in the
    // common set, or for a GameType that names no rules.
    EXPECT_FALSE(commonPackets().decode({Command::LogoutRoomRsp}));
    EXPECT_FALSE(commonPackets().decode({Command::ReconnSuccess, bytes("i99 b0 s0")}));
    EXPECT_FALSE(commonPackets().decode({Command::DealCardBd}));
    EXPECT_FALSE(tablePackets(GameType::GBMJ).decode({Command::ObserverCardBd}));
    EXPECT_FALSE(tablePackets(GameType::GBMJ).decode({Command::GfxyBd}));
    EXPECT_FALSE(tablePackets(GameType::SHMJ).decode({Command::GB_StopRoundBd}));
    EXPECT_FALSE(tablePackets(GameType{99}).decode({Command::DealCardBd}));
    EXPECT_FALSE(clientPackets().encode(Packet(Command::RoomInfoBd, RoomInfoBd{})));
}

TEST(PacketSet, DescriptionsShowNoSecret) {
    // The key shows as *** while an empty text shows as "", and the line break in the version is
    // escaped so that the description stays on one line.
    const JoinGameReq join{.iGameType = GameType::GBMJ, .login = {.iMtKey = "sesame", .iVersionName = "1.0\n"}};
    EXPECT_EQ(clientPackets().describe(Packet(join.command, join)),
              R"(0x0119 JoinGameReq 9 0 7 3 "" *** 0 0 "1.0\n" 0 0)");

    const QuickLoginRoomByIdReq byId{.login = join.login};
    // The member's name gives no hint of a secret, so the text must be left out whatever its keys
    // are.
    const Json text = Json::object({{"anything", "sesame"}});
    EXPECT_THAT(clientPackets().describe(Packet(byId.command, byId)), Not(HasSubstr("sesame")));
    EXPECT_THAT(clientPackets().describe(Packet(PhpRequest::command, PhpRequest{{}, text})), Not(HasSubstr("sesame")));
    EXPECT_THAT(commonPackets().describe(Packet(PhpResponse::command, PhpResponse{{}, text})),
                Not(HasSubstr("sesame")));
}

/// Whatever a body's counts claim, its record stays in proportion to it. It may grow by the defaults that stand in for
/// what is missing: at most, a drawn hand cut short after its first list gains a second one.
void expectHarmless(const Fixture& fixture, const std::string& body) {
    // A body of 100 bytes may grow to 800, and an empty one to 400, which leaves room for
    // defaults.
    const std::size_t limit = 4 * body.size() + 400;
    try {
        const auto packet = fixture.set->decode({fixture.frame.command, body});
        if (packet) {
            EXPECT_LE(fixture.set->encode(*packet)->body.size(), limit) << label(fixture);
        }
    } catch (const ProtocolError&) {
        EXPECT_EQ(fixture.frame.command, Command::PHP_CMD_REQUEST) << "only a compressed string may be refused";
    }
}

TEST(PacketSet, SurvivesEveryTruncationAndMutation) {
    // The fixed seed makes a failure come back on the next run.
    std::mt19937 random(1);
    for (const Fixture& fixture : allFixtures()) {
        const std::string& body = fixture.frame.body;
        // An empty body never enters the loop, which also keeps the remainder by body.size() below
        // from dividing by zero.
        for (std::size_t at = 0; at < body.size(); ++at) {
            expectHarmless(fixture, body.substr(0, at));
            for (const char* edge : {"x7fffffff", "x80000000", "xff"}) {
                const std::string patch = bytes(edge);
                // Near the end the patch runs past the body and lengthens it: at the last of 10
                // bytes, four bytes make 13.
                expectHarmless(fixture, std::string(body).replace(at, patch.size(), patch));
            }
            std::string mutant = body;
            mutant[at] = static_cast<char>(random());
            // Taking out up to two bytes shifts the fields behind them, so that counts are read
            // from the wrong places.
            expectHarmless(fixture, mutant.erase(random() % body.size(), random() % 3));
        }
    }
}

} // namespace
} // namespace mj
