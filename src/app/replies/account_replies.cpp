// The login, which tells the client who the player is, and the account commands.
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "base/enum_from.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/model_host.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"

#include <charconv>

namespace mj::replies {
namespace {

using enum WebCommand;

// The base reads its own members first, then the two that only this handler needs. Both are
// optional so that a missing number can be told from a sent one.
struct LoginData : LoginRecord {
    std::optional<int> game_id;
    /// Only when the answer names it.
    std::optional<int> givenUserType;

    void json(auto& io) {
        LoginRecord::json(io);
        io("game_id", game_id)("usertype", givenUserType);
    }
};

// The map is replaced when the room levels arrive, so the result depends on the levels known at
// that moment.
bool offered(GameType type) {
    return GameSupportStateMap->contains(type);
}

// On failure only the event goes out, and neither the user data nor the configuration is touched.
// On success the user data is filled first, because the steps below read the registration flag,
// user type, id and nick from it.
void onLoginResponse(const WebAnswer<LoginData>& reply) {
    if (!reply.ok()) {
        dispatch(LoginAnswered{.succeeded = false});
        return;
    }
    const LoginData& data = reply.data;
    UserData& user = *MyUserData;
    user.initUserInfo(data);

    GameConfig& config = GameConfig::getInstance();
    // A number that stands for no known rule set counts as no suggestion.
    const std::optional<GameType> suggested = data.game_id ? knownEnum<GameType>(*data.game_id) : std::nullopt;
    if (user.isRegister.get()) {
        // Here a rule set is settled at once: the suggestion if it is offered, else the first
        // type, which is taken without asking whether it is offered.
        const GameType type = suggested && offered(*suggested) ? *suggested : kFirstGameType;
        dispatch(SelectGameType{type});
        config.setLastType(type);
        config.suggestGameType = type;
        // The rule set is saved in its own step, before the account facts below are written.
        config.save();
    } else if (const GameType type = suggested.value_or(kFirstGameType); offered(type)) {
        // Without the registration flag, no rule set is selected; the suggestion is only
        // remembered. If the type is not offered, the suggestion stored earlier stays.
        config.suggestGameType = type;
        config.save();
    }

    // A type number that came with the answer wins over the one in the user data. A number the
    // enum does not know falls back to the user data's type.
    config.lastUserType =
        enumFrom(data.givenUserType.value_or(static_cast<int>(user.userType.get())), user.userType.get());
    config.registered = true;
    config.save();

    // Visitor accounts are remembered per server on test builds only.
    if (modelHost().isTestBuild() && user.userType.get() == UserType::Visitor) {
        config.addAccount(HallConfig::getInstance().serverType, user.id.get(), config.lastSuffix, user.nick.get());
        config.save();
    }
    // Sent last, so that listeners find the user data and the saved configuration already filled.
    dispatch(LoginAnswered{.succeeded = true});
}

// Success is silent; only a refusal is shown and announced.
void onSecurityCodeResponse(const WebAnswer<NoFields>& reply) {
    if (reply.succeeded()) return;
    reply.toast("获取验证码失败，请重新获取");
    dispatch(SecurityCodeRefused{});
}

void onForgotPasswordResponse(const WebAnswer<NoFields>& reply) {
    if (!reply.succeeded()) return reply.toast("找回密码失败");
    reply.toast();
    dispatch(PasswordReset{});
}

// Each member is optional: the answer names what changed, and a member it leaves out must not
// overwrite the user data.
struct ProfileChange {
    std::optional<std::string> nick;
    std::optional<int> sex;
    std::optional<int> tid;
    void json(auto& io) { io("nick", nick)("sex", sex)("tid", tid); }
};

void onModifyUserInfoResponse(const WebAnswer<ProfileChange>& reply) {
    if (!reply.ok()) return;
    reply.toast();
    const ProfileChange& data = reply.data;
    UserData& user = *MyUserData;
    if (data.nick) user.nick.set(*data.nick);
    if (data.sex) user.setSex(sexOf(*data.sex));
    if (data.tid) {
        // The titles by id come from the own profile, so until that has been loaded only the
        // title's id changes here.
        user.tid.set(*data.tid);
        // A title that the list does not hold leaves the shown one as it is.
        if (const auto title = user.tarr->find(*data.tid); title != user.tarr->end()) user.title.set(title->second);
    }
}

/// A member's name that is a whole number, as ids are sent.
std::optional<int> idOf(std::string_view key) {
    int id = 0;
    // The parse must use up the whole key: "12" gives 12, while "12a" stops early and gives
    // nothing. An empty key, a leading plus or space and a number too large for int give nothing
    // as well.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    return id;
}

/// A player's profile. Other screens ask for other players on the same command.
struct ProfileData {
    int mid = 0;
    std::string nick;
    int sex = 1;
    Coins money = 0;
    int wintimes = 0;
    int drawtimes = 0;
    int losetimes = 0;
    int exp = 0;
    int exp_cur = 0;
    int exp_need = 0;
    int level = 0;
    std::string title;
    int tid = 0;
    std::string bimg;
    std::string simg;
    /// The titles come as an object by id, or as a list whose first entry is id 1.
    std::optional<JsonMembers<std::string>> titlesById;
    std::optional<std::vector<std::string>> titleList;

    // The member "tarr" is bound twice, once for each shape it can have; titles() then uses
    // whichever was filled.
    void json(auto& io) {
        io("mid", mid)("nick", nick)("sex", sex)("money", money)("wintimes", wintimes)("drawtimes", drawtimes)(
            "losetimes", losetimes)("exp", exp)("exp_cur", exp_cur)("exp_need", exp_need)("level", level)(
            "title", title)("tid", tid)("bimg", bimg)("simg", simg)("tarr", titlesById)("tarr", titleList);
    }

    // The object wins when both shapes are present. Keys that are not whole numbers are dropped.
    // With neither shape the map is empty, and storing it clears the titles known before.
    std::map<int, std::string> titles() const {
        std::map<int, std::string> byId;
        if (titlesById) {
            for (const auto& [key, name] : *titlesById)
                if (const auto id = idOf(key)) byId[*id] = name;
        } else if (titleList) {
            // List positions start at 0 and ids at 1, so a list of "A" and "B" gives 1 to "A" and
            // 2 to "B".
            for (std::size_t i = 0; i < titleList->size(); ++i) byId[static_cast<int>(i) + 1] = (*titleList)[i];
        }
        return byId;
    }
};

// A failed answer yields the message alone; the data is not copied, so the receiver has to look at
// the success flag before using any other field.
PlayerProfileLoaded profileOf(const WebAnswer<ProfileData>& reply) {
    const ProfileData& data = reply.data;
    if (!reply.succeeded()) return {.msg = reply.msg};
    return {.succeeded = true,
            .msg = reply.msg,
            .id = UserId{data.mid},
            .nick = data.nick,
            .sex = data.sex,
            .money = data.money,
            .level = std::to_string(data.level),
            .title = data.title,
            .wins = data.wintimes,
            .draws = data.drawtimes,
            .losses = data.losetimes,
            .bimg = data.bimg,
            .simg = data.simg};
}

/// A profile that the friends screen asked for, to search for a player or to add a contact.
void onFriendProfileResponse(const WebAnswer<ProfileData>& reply) {
    dispatch(FriendProfileLoaded{profileOf(reply)});
}

/// The own profile fills the user data; any profile goes to the player cards.
void onUserInfoResponse(const WebAnswer<ProfileData>& reply) {
    // Goes out before the ownership check, since the answer may be about another player or a
    // failure, and the cards need those too. The user data has not been updated at this point.
    dispatch(profileOf(reply));
    UserData& user = *MyUserData;
    // Anything but a successful profile with data and the own, non-zero id stops here. Without
    // this check, looking at another player would overwrite the own nick, money and level.
    if (!reply.succeeded() || !reply.hasData || reply.data.mid == 0 || UserId{reply.data.mid} != user.id.get()) return;
    const ProfileData& data = reply.data;
    user.nick.set(data.nick);
    user.setSex(sexOf(data.sex));
    // From here on each field is written without a test for presence, unlike the partial update
    // after a profile change.
    user.setMoney(data.money);
    user.setZhanji({.wins = data.wintimes, .losses = data.losetimes, .draws = data.drawtimes});
    user.exp.set(data.exp);
    user.curExp.set(data.exp_cur);
    user.needExp.set(data.exp_need);
    user.setLevel(data.level);
    // These titles are what a later change of title looks its id up in.
    user.tarr.set(data.titles());
    user.title.set(data.title);
    user.tid.set(data.tid);
    // Follows all the writes, so a listener can read the complete profile from the user data.
    dispatch(OwnProfileLoaded{});
}

/// The best hand is a JSON text of its own: melds by kind, the concealed tiles and the patterns.
struct BestHandText {
    std::vector<int> gang;
    std::vector<int> angang;
    std::vector<int> peng;
    std::vector<int> chi;
    std::vector<int> hua;
    std::vector<int> holds;
    JsonMembers<int> fanxing;

    void json(auto& io) {
        io("gang", gang)("angang", angang)("peng", peng)("chi", chi)("hua", hua)("holds", holds)("fanxing", fanxing);
    }

    // Rebuilds full tiles from the shortened lists. A gang entry 5 becomes the meld 5,5,5,5 and a
    // peng entry 5 becomes 5,5,5, while chi entries 1,2,3,4,5,6 become the two melds 1,2,3 and
    // 4,5,6.
    BestHand hand() const {
        BestHand made;
        // Each kind lists `size` tiles a meld, and each stands for `copies` alike.
        const auto addMelds = [&made](const std::vector<int>& tiles, std::size_t size, std::size_t copies) {
            // A meld is built only when all its tiles are there: seven chi entries give two melds,
            // and the seventh is dropped rather than read past the end.
            for (std::size_t first = 0; first + size <= tiles.size(); first += size) {
                Tiles meld;
                for (std::size_t k = first; k < first + size; ++k) meld.insert(meld.end(), copies, Tile(tiles[k]));
                made.iExtraCards.push_back(std::move(meld));
            }
        };
        // The calls fix the order of the melds in the hand. Both gang kinds expand to four alike,
        // so the finished hand no longer tells them apart.
        addMelds(gang, 1, 4);
        addMelds(angang, 1, 4);
        addMelds(peng, 1, 3);
        addMelds(chi, 3, 1);
        addMelds(hua, 1, 1);
        for (const int tile : holds) made.iHandCards.emplace_back(tile);
        // Patterns are keyed by id as text; a key that is not a whole number is left out.
        for (const auto& [key, fan] : fanxing)
            if (const auto id = idOf(key)) made.fanXing.push_back({*id, fan});
        return made;
    }
};

struct BestData {
    int gid = 0;
    int round = 0;
    Coins maxwm = 0;
    int maxfan = 0;
    std::string bestpx;
    int gangsum = 0;
    int gensum = 0;
    int husum = 0;

    void json(auto& io) {
        io("gid", gid)("round", round)("maxwm", maxwm)("maxfan", maxfan)("bestpx", bestpx)("gangsum", gangsum)(
            "gensum", gensum)("husum", husum);
    }

    BestRecord record() const {
        BestRecord made{
            .round = round, .money = maxwm, .maxFan = maxfan, .gangNum = gangsum, .genNum = gensum, .huNum = husum};
        // The text is decoded separately from the answer around it. If it is not a JSON object,
        // the hand stays empty and the figures are still delivered.
        if (const Json text = Json::decode(bestpx); text.isObject()) made.hand = fromJson<BestHandText>(text).hand();
        return made;
    }
};

void onBestDataResponse(const WebAnswer<BestData>& reply) {
    if (!reply.succeeded()) return;
    // A record for a rule set this client does not know is dropped without an event.
    const std::optional<GameType> type = knownEnum<GameType>(reply.data.gid);
    if (!type) return;
    dispatch(BestRecordLoaded{*type, reply.data.record()});
}

/// The real-name form's answer, which the form hears too. The name and the identity number are not in it.
void onAntiAddictionResponse(const WebAnswer<NoFields>& reply) {
    if (reply.succeeded()) {
        // Set before the event below, so the form finds the new state when it hears the answer. A
        // failure leaves the flag as it was.
        MyBaseInfoData->antiAddiction.set(true);
        reply.toast("认证成功");
    } else {
        reply.toast("认证失败");
    }
    dispatch(RealNameAnswered{.succeeded = reply.succeeded(), .msg = reply.msg});
}

} // namespace

// Binds each command to its handler. The two profile commands share one data type but not one
// handler: the friends' command must not go through the handler that writes the own user data.
void addAccountReplies(ReplyTable& table) {
    table.on(LOGIN_PHP_REQUEST, onLoginResponse);
    table.on(MODIFY_USERINFO_PHP_REQUEST, onModifyUserInfoResponse);
    table.on(USERINFO_PHP_REQUEST, onUserInfoResponse);
    table.on(USERINFO_FRIEND_PHP_REQUEST, onFriendProfileResponse);
    table.on(USER_BEST_DATA_REQUEST, onBestDataResponse);
    table.on(ANTI_ADDICTION_PHP_REQUEST, onAntiAddictionResponse);
    table.on(REGISTER_SECURITY_CODE_PHP_REQUEST, onSecurityCodeResponse);
    table.on(FORGOT_PASSWORD_PHP_REQUEST, onForgotPasswordResponse);
}

} // namespace mj::replies
