// Red packets: the settings for sending, the packets announced to the player, and the logs.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/head_data.h"
#include "model/model_rows.h"
#include "protocol/coins.h"

namespace mj {

enum class RedPacketStatus { Announced = -1, AllGone = 0, Grabbed = 1, GrabbedBefore = 2 };

/// The avatar is the sender's.
struct RedPacket : HeadData {
    int packetId = 0;
    UserId fromId;
    std::string nick;
    std::string msg; ///< the sender's blessing
    RedPacketStatus status = RedPacketStatus::AllGone;
    Coins money = 0; ///< the player's share
};

class RedPacketData : public DataList<std::shared_ptr<RedPacket>>, public Singleton<RedPacketData> {
public:
    std::shared_ptr<RedPacket> getPacketById(int id) const { return findBy(&RedPacket::packetId, id); }
};
inline const bool kRedPacketDataModel = modelRow<RedPacketData>();

struct RedPacketConfig : Singleton<RedPacketConfig> {
    /// The amounts on offer when the server names none.
    static std::vector<double> defaultMoneyTb() { return {1.0 / 100, 1.0 / 90, 1.0 / 80, 1.0 / 70, 1.0 / 60}; }

    Property<bool> init{false};
    /// The player may send packets.
    Property<bool> open{false};
    /// The amounts on offer as fractions of the player's coins, smallest first.
    Property<std::vector<double>> moneyTb{defaultMoneyTb()};
    /// The shares that one sending is split into.
    Property<int> packetNum{8};
};
inline const bool kRedPacketConfigModel = modelRow<RedPacketConfig>();

/// A row of the log of packets sent or received.
struct RedPacketHistory : HeadData {
    int type = 0;
    std::string nick; ///< the blessing, in the log of packets sent
    std::string desc; ///< when
    Coins money = 0;
    int packetId = 508; ///< only the log of packets sent knows the real one
};

/// The log of packets sent is 1, that of packets received 2.
enum class RedPacketLog { Sent = 1, Received = 2 };

/// One who grabbed a share of a packet that the player sent.
struct RedPacketGrab {
    std::string nick;
    std::string time;
    Coins money = 0;
};

/// Who grabbed a packet that the player sent.
struct RedPacketSendDetail {
    std::vector<RedPacketGrab> list;
};

class RedPacketHistoryData : public DataList<std::shared_ptr<RedPacketHistory>> {
public:
    /// Above 0 while there are more pages.
    int next = 0;

    void clear() {
        next = 0;
        DataList::clear();
    }
};

} // namespace mj
