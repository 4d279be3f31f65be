// A player: the one who is signed in, or one who sits at the table.
#pragma once

#include "base/global.h"
#include "model/head_data.h"
#include "protocol/coins.h"
#include "protocol/packets/player_info.h"
#include "protocol/seat.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mj {

struct SeatedPlayer;

/// A player's record of hands.
struct Zhanji {
    int wins = 0;
    int losses = 0;
    int draws = 0;

    bool operator==(const Zhanji&) const = default;
};

/// What the activity centre is told about this installation.
struct ClientIdentity {
    std::string versionName;
    int api = 0;
    std::string appid;
    std::string deviceId;
};

/// What the player tells of themself with friend requests and invitations. The other side reads it as a friend's
/// information, the level as a text.
struct OwnFriendInfo {
    std::string nickName;
    Coins money = 0;
    int sex = 1;
    int level = 0;
    /// The record of hands, as "2胜0平1负".
    std::string playstr;
    std::string bimg;
    std::string simg;

    void json(auto& io) {
        io("nickName", nickName)("money", money)("sex", sex)("level", level)("playstr", playstr);
        io("bimg", bimg)("simg", simg);
    }
    bool operator==(const OwnFriendInfo&) const = default;
};

/// What the activity centre is told of the player and of this installation.
struct ActivityLaunch {
    int mid = 0;
    std::string version;
    int api = 0;
    std::string appid;
    /// The device and the server's suffix; the centre also takes it as the device's number.
    std::string sitemid;
    int userType = 0;
    std::string imei;
    /// The kind of server the game is connected to.
    int socket = 0;

    void json(auto& io) {
        io("mid", mid)("version", version)("api", api)("appid", appid)("sitemid", sitemid)("userType", userType)(
            "imei", imei)("socket", socket);
    }
    bool operator==(const ActivityLaunch&) const = default;
};

/// The player's record in the login's answer.
struct LoginRecord {
    int mid = 0;
    std::string nick;
    Coins money = 0;
    int sex = 1;
    int level = 0;
    std::string bimg;
    std::string simg;
    int wintimes = 0;
    int losetimes = 0;
    int drawtimes = 0;
    std::int64_t regtime = 0;
    std::string sess_id;
    int status = 0;
    int isbound = 0;
    std::string boundmsg;
    int usertype = 1;
    int registered = 0;
    std::string area;

    /// The account of another service that the player signed in with.
    struct Extend {
        std::optional<std::string> uid;
        std::string account;
        std::string name;
        std::string accesstoken;
        void json(auto& io) { io("uid", uid)("account", account)("name", name)("accesstoken", accesstoken); }
    };
    std::optional<Extend> extend;

    void json(auto& io) {
        io("mid", mid)("nick", nick)("money", money)("sex", sex)("level", level)("bimg", bimg)("simg", simg)(
            "wintimes", wintimes)("losetimes", losetimes)("drawtimes", drawtimes)("regtime", regtime)(
            "sess_id", sess_id)("status", status)("isbound", isbound)("boundmsg", boundmsg)("usertype", usertype)(
            "register", registered)("area", area)("extend", extend);
    }
};

/// A seat's record is shared (the table's seats, a hand's result, the player card), so each can reach the
/// `std::shared_ptr` it is held by.
class UserData : public HeadData, public std::enable_shared_from_this<UserData> {
    Property<Coins> m_money{0};

public:
    Property<UserId> id;
    Property<ServerSeat> seatId;
    /// Never negative.
    const Property<Coins>& money = m_money;
    Property<int> exp{0};
    Property<int> level{0};
    Property<std::string> levelName;
    Property<std::string> nick;
    Property<bool> isLogin{false};
    Property<int> wintimes{0};
    Property<int> drawtimes{0};
    Property<int> losetimes{0};
    Property<Timestamp> regtime{0};
    /// A secret: never logged or stored.
    Property<std::string> sessionId;
    Property<int> status{0};
    Property<UserType> userType{UserType::Visitor};
    /// 1 for an adult; -1 and -2 while the age is not verified.
    Property<int> isAult{1};
    /// Experience within the level, and what the next level takes.
    Property<int> curExp{0};
    Property<int> needExp{0};
    Property<std::string> title;
    /// The titles by id, and the id of the current one.
    Property<std::map<int, std::string>> tarr;
    Property<int> tid{0};
    /// A phone number is bound to the account.
    Property<bool> isbound{false};
    Property<std::string> boundmsg;
    /// This login created the account.
    Property<bool> isRegister{false};
    /// The quick charge skips the first-purchase offer.
    Property<bool> avoidFirstPay{false};
    Property<std::string> area;
    /// Phone-fee vouchers.
    Property<int> huaFee{0};
    /// The temporary file of an avatar upload.
    Property<std::string> uploadTemp;
    /// The channel's account. Never logged or stored.
    Property<std::string> thirdToken;
    Property<std::string> thirdId;
    Property<std::string> thirdName;

    /// Asks for the falling coins, after a change made with `animFlag`.
    Signal<> coinsDropped;

    void setMoney(Coins coins, bool animFlag = false);
    void addMoney(Coins delta, bool animFlag = false);
    /// Tells whether the level rose. Without one it stays.
    bool setLevel(std::optional<int> newLevel);

    /// Signs out.
    void clear();
    void initUserInfo(const LoginRecord& record);
    void initPlayerInfo(const SeatedPlayer& player);
    /// Writes what the seat shows once more, so that bound views redraw.
    void refreshInfo();

    /// What the others at a table are told.
    TablePlayerInfo packPlayerInfo() const;
    /// What goes with friend requests and invitations.
    OwnFriendInfo packFriendInfo() const;
    ActivityLaunch getActivityData(const ClientIdentity& client) const;

    /// Counts a hand as won, drawn or lost by what it paid.
    void freshZhanjiByTurnMoney(std::optional<Coins> turnMoney);
    void setZhanji(Zhanji record);
    Zhanji getZhanji() const { return {wintimes.get(), losetimes.get(), drawtimes.get()}; }
    /// The share of hands won, as "66.7%".
    std::string getZhanjiRate() const;

private:
    int pictureKey() const override { return id->value; }
};

extern Global<UserData> MyUserData;

} // namespace mj
