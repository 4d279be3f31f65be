/*
 * Keeps the accounts of guests, phone users and bots in one map ordered by id, and turns them into
 * JSON and back. One list of fields per record drives both directions: `stored` walks it to write,
 * `restoreField` to read. The `Accounts` constructor reads the saved accounts, rebuilds the
 * lookups by device and phone, works out the next ids and then fills in the bots that the state
 * lacks. Both lookups hold only ids and depend on an account's phone number, so that number has to
 * change through `bindPhone`. Passwords are kept as salted hashes that carry their own round
 * count.
 */
#include "standin/accounts.h"

#include "base/saturating.h"
#include "base/text.h"
#include "protocol/game_type.h"
#include "standin/stored.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

namespace mj::standin {
namespace {

// A bot's number is its id less this, so id 1003 is bot number 2. The bots' range ends just below
// `kFirstGuestId`, and the constructor tells bots from guests by that border alone.
constexpr int kFirstBotId = 1001;
// A hand adds at most 10, while the smallest step between levels, from 1 to 2, needs 30. That is
// why `recordHand` raises one level at a time without a loop.
constexpr int kExpForWin = 10;
constexpr int kExpForPlaying = 2;
/// The client's level-up show counts on this.
constexpr Coins kPrizePerLevel = 100;

/// Men and women in turn. Ordinary nicknames, clear of the game's own words: a result reads a winner's nickname just
/// before the patterns he won with.
constexpr std::array kBotNicks{"老李头",     "小茉莉",   "大漠孤烟", "江南烟雨", "老茶客",   "小红豆",
                               "阿强在路上", "桂花糕",   "明月松间", "海棠依旧", "巷口王叔", "糖醋小鱼",
                               "半日闲",     "竹影摇窗", "南山樵夫", "春晓",     "稳坐钓台", "梅子青时"};

// Accounts save their title as an index into this list, so reordering or inserting would change
// the titles that players already wear.
constexpr std::array kTitles{"麻坛新秀", "初窥门径", "小有名气", "牌桌常客", "一方高手", "雀坛名宿", "麻将宗师"};
constexpr int kLevelsPerTitle = 3;

/// What play never takes below zero: counts that only grow or start afresh each day, purses and the largest wins.
constexpr Range<int> kCount = kNotNegative<int>;
constexpr Range<Coins> kPurse = kNotNegative<Coins>;
constexpr Range<int> kLevels{.least = 1, .most = kHighestLevel};

/// Either a record or a record that may not change: a field list serves for writing as well as reading. A number's
/// field may add the `Range` that reading it back holds it to.
template <class Record, class Kind>
concept Either = std::same_as<std::remove_const_t<Record>, Kind>;

/// The saved fields of each record, for reading and for writing.
void eachSavedField(Either<FriendGift> auto& gift, auto visit) {
    // The keys are the saved format itself: a renamed key no longer finds what earlier states hold
    // under the old one.
    visit("from", gift.from);
    visit("time", gift.time);
    visit("money", gift.money, kPurse);
}
void eachSavedField(Either<Exchange> auto& exchange, auto visit) {
    visit("cid", exchange.cid);
    visit("name", exchange.name);
    visit("type", exchange.type);
    visit("num", exchange.num);
    visit("consume", exchange.consume);
    visit("time", exchange.time, kStoredTimes);
    visit("receiver", exchange.receiver);
    visit("phone", exchange.phone);
    visit("address", exchange.address);
}
void eachSavedField(Either<BestRecord> auto& record, auto visit) {
    visit("hands", record.hands, kCount);
    visit("biggestWin", record.biggestWin, kPurse);
    visit("bestScore", record.bestScore);
    visit("bestHand", record.bestHand);
    visit("kongs", record.kongs);
    visit("gens", record.gens);
    visit("wins", record.wins);
}
void eachSavedField(Either<Mail> auto& mail, auto visit) {
    visit("id", mail.id);
    visit("title", mail.title);
    visit("summary", mail.summary);
    visit("content", mail.content);
    visit("sender", mail.sender);
    visit("time", mail.time);
    visit("isRead", mail.isRead);
    visit("gift", mail.gift, kCount);
    visit("isCollected", mail.isCollected);
}
// A new member of `Account` is lost between runs until it is listed here. `isBot` and `tableId`
// are left out on purpose: the first follows from the id, and a seat does not outlive the run.
void eachSavedField(Either<Account> auto& account, auto visit) {
    visit("id", account.id.value);
    visit("deviceId", account.deviceId);
    visit("phone", account.phone);
    visit("passwordHash", account.passwordHash);
    visit("nick", account.nick);
    visit("avatar", account.avatar);
    visit("sex", account.sex);
    visit("money", account.money, kPurse);
    visit("exp", account.exp, kCount);
    visit("level", account.level, kLevels);
    visit("wins", account.wins, kCount);
    visit("losses", account.losses, kCount);
    visit("draws", account.draws, kCount);
    visit("biggestWin", account.biggestWin, kPurse);
    visit("registeredAt", account.registeredAt);
    visit("winDay", account.winDay);
    // No range here, nor for `wonLastDay`: a day's hands can cost more than they bring, so a
    // negative sum is valid.
    visit("wonToday", account.wonToday);
    visit("lastWinDay", account.lastWinDay);
    visit("wonLastDay", account.wonLastDay);
    visit("peakAwardDay", account.peakAwardDay);
    visit("titleId", account.titleId);
    visit("trumpets", account.trumpets, kCount);
    visit("huaFee", account.huaFee, kPurse);
    visit("hasPaid", account.hasPaid);
    visit("payDay", account.payDay);
    visit("paidOnPayDay", account.paidOnPayDay);
    visit("isVerified", account.isVerified);
    visit("redeemedCodes", account.redeemedCodes);
    visit("exchanges", account.exchanges);
    visit("signDay", account.signDay);
    visit("signStreak", account.signStreak, kCount);
    visit("aidDay", account.aidDay);
    visit("aidsTaken", account.aidsTaken, kCount);
    visit("giftDays", account.giftDays);
    visit("giftDay", account.giftDay);
    visit("shareStatus", account.shareStatus);
    visit("reviewStatus", account.reviewStatus);
    visit("boxStart", account.boxStart, kCount);
    visit("goldBoxDay", account.goldBoxDay);
    visit("boxDay", account.boxDay);
    visit("boxesOpened", account.boxesOpened, kCount);
    visit("friends", account.friends);
    visit("askedBy", account.askedBy);
    visit("aliases", account.aliases);
    visit("giftSentDay", account.giftSentDay);
    visit("gifts", account.gifts);
    visit("giftsTakenDay", account.giftsTakenDay);
    visit("giftsTaken", account.giftsTaken, kCount);
    visit("mails", account.mails);
    visit("bestRecords", account.bestRecords);
}

// Each saved type, both ways.

Json stored(int value) {
    return value;
}
Json stored(std::int64_t value) {
    return value;
}
Json stored(bool value) {
    return value;
}
Json stored(const std::string& value) {
    return value;
}
Json stored(UserId value) {
    return value.value;
}
Json stored(ItemId value) {
    return static_cast<int>(value);
}
// The container overloads are declared before any is defined because records hold containers and
// containers hold records or further containers. Each body must see the others by ordinary lookup,
// since argument-dependent lookup does not search this unnamed namespace.
template <class T>
Json stored(const std::set<T>& values);
template <class T>
Json stored(const std::vector<T>& values);
template <class K, class V>
Json stored(const std::map<K, V>& values);
/// A record with a field list is saved as an object of its fields.
template <class Record>
requires requires(const Record& record) {
    // Tests only whether a field list accepts the type; the empty visitor is never run. Types
    // without a list fall to the other overloads.
    eachSavedField(record, [](const char*, const auto&, auto...) {});
}
Json stored(const Record& record) {
    Json fields = Json::object();
    // The trailing `auto...` swallows the optional range, which matters for reading only.
    eachSavedField(record, [&](const char* key, const auto& field, auto...) { fields.set(key, stored(field)); });
    return fields;
}
template <class T>
Json stored(const std::set<T>& values) {
    Json list = Json::array();
    for (const T& value : values) list.push(stored(value));
    return list;
}
template <class T>
Json stored(const std::vector<T>& values) {
    Json list = Json::array();
    for (const T& value : values) list.push(stored(value));
    return list;
}
/// As pairs, since JSON keys are texts.
template <class K, class V>
Json stored(const std::map<K, V>& values) {
    Json list = Json::array();
    // A mail's gift of 5 trumpets and 1000 coins becomes [[22,5],[999,1000]], in ascending order
    // of the keys.
    for (const auto& [key, value] : values) list.push(Json::array({stored(key), stored(value)}));
    return list;
}

} // namespace

// Found by the stored containers' reading, as their items.
template <class Record>
requires requires(Record& record) {
    eachSavedField(record, [](const char*, auto&, auto...) {});
}
// `range` is an empty pack for fields listed without a `Range`, so one visitor serves both kinds.
// This template stands outside the unnamed namespace so that argument-dependent lookup can find it
// from another header.
void restore(const Json& saved, Record& record) {
    const Json& fields = storedObject(saved);
    eachSavedField(record,
                   [&](const char* key, auto& field, auto... range) { restoreField(fields, key, field, range...); });
}

namespace {

// Used for new hashes only. An old hash names its own count, so this may be raised without locking
// anyone out; lowering it also lowers the limit of ten times this count that `passwordMatches`
// accepts.
constexpr int kHashRounds = 100'000;
constexpr std::size_t kSaltBytes = 16;
// Unlike the rounds and the salt's length, this is not read from the stored text: changing it
// would make every existing hash fail the size check.
constexpr std::size_t kHashBytes = 32;

std::string toHex(const std::vector<unsigned char>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The high half of the byte comes first, as `fromHex` expects: 43 gives "2b".
    for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

// Reads what `toHex` writes, lower case only. Empty text, an odd length or any other character
// gives nothing. For "2b" the value goes from 2 to 32, then to 32 | 11 = 43.
std::optional<std::vector<unsigned char>> fromHex(std::string_view hex) {
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        unsigned value = 0;
        for (const char digit : hex.substr(at, 2)) {
            value <<= 4;
            if (digit >= '0' && digit <= '9')
                value |= digit - '0';
            else if (digit >= 'a' && digit <= 'f')
                value |= digit - 'a' + 10;
            else
                return std::nullopt;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

// PBKDF2 with HMAC-SHA256. The same password, salt and rounds give the same bytes, which is what
// lets `passwordMatches` compare. Throws when the library reports failure, so no half-filled hash
// gets out.
std::vector<unsigned char> stretch(std::string_view password, const std::vector<unsigned char>& salt, int rounds) {
    std::vector<unsigned char> hash(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1)
        throw std::runtime_error("cannot hash a password");
    return hash;
}

} // namespace

// The salt is new on each call, so hashing one password twice gives two different texts; compare
// through `passwordMatches`, not by equality. Throws rather than go on without random bytes.
std::string hashPassword(std::string_view password) {
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random salt");
    return "pbkdf2-sha256$" + std::to_string(kHashRounds) + "$" + toHex(salt) + "$" +
           toHex(stretch(password, salt, kHashRounds));
}

// Repeats the stretching with the salt and rounds found in `hash`, then compares the results.
// Every malformed part ends in false before the costly stretching starts.
bool passwordMatches(std::string_view hash, std::string_view password) {
    const std::vector<std::string> parts = split(hash, "$");
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int rounds = 0;
    const auto [end, failed] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), rounds);
    // `from_chars` stops at the first character that is no digit, so the end is checked as well:
    // "100000x" is refused, not read as 100000.
    if (failed != std::errc{} || end != parts[1].data() + parts[1].size()) return false;
    const auto salt = fromHex(parts[2]);
    const auto expected = fromHex(parts[3]);
    // The upper limit, 1,000,000 rounds, keeps a damaged count from tying up the server. The size
    // check comes first because the comparison below reads `kHashBytes` from both sides.
    if (rounds <= 0 || rounds > 10 * kHashRounds || !salt || !expected || expected->size() != kHashBytes) return false;
    const std::vector<unsigned char> given = stretch(password, *salt, rounds);
    // Takes the same time wherever the bytes differ, which an ordinary comparison would not.
    return CRYPTO_memcmp(given.data(), expected->data(), kHashBytes) == 0;
}

// A gain of exactly 0 counts as a draw. Three wins from a fresh account bring 30 experience, which
// reaches level 2 and pays 200 coins.
void Account::recordHand(Coins gain) {
    if (gain > 0) {
        ++wins;
    } else {
        // `losses` and `draws` are plain ints and need the saturating call; `wins` is a `Ranked`,
        // whose own increment stops at the limit.
        addSaturating(gain < 0 ? losses : draws, 1);
    }
    biggestWin = std::max(biggestWin, gain);
    // Bots have their counts and biggest win kept up to date but gain no experience, so their
    // level stays as `addBot` set it.
    if (isBot) return;

    addSaturating(exp, gain > 0 ? kExpForWin : kExpForPlaying);
    // The level is raised before it is multiplied, so the prize is that of the level just reached.
    // The purse stops at its limit, and what goes beyond is dropped.
    if (level < kHighestLevel && exp >= expForLevel(level + 1)) money += ++level * kPrizePerLevel;
}

int Account::handsPlayed() const {
    return saturatingSum(saturatingSum(wins.get(), losses), draws);
}

void Account::countWinnings(Coins gain, int day) {
    // The old day must be copied before the sum is cleared. It is the last day with hands, not
    // necessarily yesterday: with 500 won on day 100 and a loss of 200 on day 103, `winningsOn`
    // gives 500 for day 100, 0 for day 101 and -200 for day 103.
    if (winDay != day) {
        // The day before is kept, for the peak board's awards.
        lastWinDay = winDay;
        wonLastDay = wonToday;
        wonToday = 0;
        winDay = day;
    }
    wonToday += gain;
}

// At level 3 with 100 experience this is 100 - 90 = 10, and `expToNextLevel` gives 180 - 90 = 90.
int Account::expInLevel() const {
    return static_cast<int>(exp - expForLevel(level));
}

int Account::expToNextLevel() const {
    return static_cast<int>(expForLevel(level + 1) - expForLevel(level));
}

TablePlayerInfo Account::playerInfo() const {
    return {.nickName = nick,
            .sex = sex,
            .money = money,
            .level = level,
            .winCount = wins,
            .loseCount = losses,
            .deuceCount = draws,
            .bimg = avatar,
            .simg = avatar};
}

std::string Account::friendInfo() const {
    return Json::object({{"nickName", nick},
                         {"sex", sex},
                         {"money", money},
                         {"level", level},
                         {"playstr", record()},
                         {"simg", avatar},
                         {"bimg", avatar}})
        .encode();
}

std::string Account::record() const {
    return std::to_string(wins) + "胜" + std::to_string(draws) + "平" + std::to_string(losses) + "负";
}

std::string Account::winRate() const {
    const int played = handsPlayed();
    char text[16];
    // Draws count as hands played, so 3 wins, 1 draw and 2 losses give "50.0%". Without the test
    // for 0, a new player's rate would be a division by zero.
    std::snprintf(text, sizeof text, "%.1f%%", played == 0 ? 0.0 : 100.0 * wins / played);
    return text;
}

int Account::titlesUnlocked() const {
    // Levels 1 and 2 open one title, level 3 the second, and level 18 all seven; higher levels add
    // none.
    return std::min<int>(kTitles.size(), 1 + level / kLevelsPerTitle);
}

std::string_view Account::titleName(int id) {
    return kTitles.at(std::clamp<std::size_t>(id, 0, kTitles.size() - 1));
}

void Account::dropOldMail(std::int64_t now) {
    const std::int64_t oldest = now - kMailKeptSeconds;
    // An item exactly `kMailKeptSeconds` old stays. Age alone decides, so a gift that was not
    // collected goes with its letter. Pointers from `sendMail` into this box do not survive the
    // removal.
    std::erase_if(mails, [oldest](const Mail& mail) { return mail.time < oldest; });
    std::erase_if(gifts, [oldest](const FriendGift& gift) { return gift.time < oldest; });
}

Accounts::Accounts(const Json& saved, GuestIds guestIds) : m_guestIds(std::move(guestIds)) {
    eachStored(saved, [this](const Json& item) {
        const Json& fields = storedObject(item);
        Account account;
        eachSavedField(
            account, [&](const char* key, auto& field, auto... range) { restoreField(fields, key, field, range...); });
        readWithin("id", [&] {
            // Every id below is a bot's or a guest's, and one that appears twice would lose one of the two.
            if (!fields["id"].exists()) throw DamagedState("is missing");
            if (account.id.value < kFirstBotId)
                throw DamagedState(std::to_string(account.id.value) + " is below the first id");
            if (m_accounts.contains(account.id))
                throw DamagedState(std::to_string(account.id.value) + " is given twice");
        });
        // New mail is numbered on from the highest id found in any box, since ids are shared by
        // all players.
        for (const Mail& mail : account.mails) m_lastMailId = std::max(m_lastMailId, mail.id);
        if (account.id.value < kFirstGuestId) {
            // A bot keeps what it played, won and befriended; it is the bot of its number again.
            account.isBot = true;
            account.deviceId.clear();
            account.phone.clear();
            // Bots may have gaps between them, so the highest number counts: ids 1001 and 1005
            // alone give 5.
            m_botCount = std::max(m_botCount, account.id.value - kFirstBotId + 1);
        }
        const UserId id = account.id;
        // Indexing needs `isBot` already set, as bots are kept out of the lookups, and works on
        // the stored account because the local one has been moved from.
        index(m_accounts.emplace(id, std::move(account)).first->second);
    });
    if (!m_accounts.empty())
        m_nextGuestId = std::max<std::int64_t>(m_nextGuestId, m_accounts.rbegin()->first.value + 1);
    // With a highest saved guest of 100005 and `takenBelow` at 101001, the next guest gets 101001.
    m_nextGuestId = std::max(m_nextGuestId, m_guestIds.takenBelow);
    // The bots that were never saved, and the first ones of a new world.
    const int count = std::max<int>(m_botCount, std::ssize(kBotNicks));
    // Counts again from 0 to visit every number. `addBot` takes the current number and advances it
    // itself, so both branches move on by one and the loop ends at `count`.
    m_botCount = 0;
    while (m_botCount < count) {
        if (m_accounts.contains(UserId{kFirstBotId + m_botCount}))
            ++m_botCount;
        else
            addBot();
    }
}

Json Accounts::save() const {
    Json saved = Json::array();
    saveEachAccount(m_accounts, [&saved](const Json& fields) { saved.push(fields); });
    return saved;
}

void saveEachAccount(const std::map<UserId, Account>& accounts, const std::function<void(const Json& fields)>& take) {
    // The map yields ascending ids. When the state is read back, `index` keeps the first holder of
    // a phone number, and this order makes that the lowest id.
    for (const auto& [id, account] : accounts) {
        Json fields;
        eachSavedField(account, [&](const char* key, const auto& field, auto...) { fields.set(key, stored(field)); });
        take(fields);
    }
}

Account* Accounts::find(UserId id) {
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account* Accounts::findByDevice(std::string_view deviceId) {
    // The device's guest of the lowest id, should there be several.
    const auto found = m_guestsByDevice.lower_bound({std::string(deviceId), UserId{}});
    // When the device has no guest, `lower_bound` lands on the next device's entry, so the name
    // has to be compared.
    if (found == m_guestsByDevice.end() || found->first != deviceId) return nullptr;
    return find(found->second);
}

Account* Accounts::findByPhone(std::string_view phone) {
    // Every guest has an empty number, so an empty search must match nobody.
    if (phone.empty()) return nullptr;
    const auto found = m_byPhone.find(phone);
    return found == m_byPhone.end() ? nullptr : find(found->second);
}

void Accounts::bindPhone(Account& account, std::string phone) {
    // The old entry is found by the old number, so it has to go before the number changes. Binding
    // moves an account from the device lookup to the phone lookup, and an empty number moves it
    // back.
    unindex(account);
    account.phone = std::move(phone);
    index(account);
}

void Accounts::index(const Account& account) {
    if (account.isBot) return;
    if (account.phone.empty())
        m_guestsByDevice.emplace(account.deviceId, account.id);
    else
        // The account of the lowest id keeps a number that several hold.
        m_byPhone.emplace(account.phone, account.id);
}

void Accounts::unindex(const Account& account) {
    // An account stands in at most one of the two lookups; the erase in the other finds nothing.
    // The id is compared below so that another account's entry for the same number stays.
    m_guestsByDevice.erase({account.deviceId, account.id});
    const auto number = m_byPhone.find(account.phone);
    if (number != m_byPhone.end() && number->second == account.id) m_byPhone.erase(number);
}

Account* Accounts::addGuest(std::string deviceId) {
    // Ids are never given twice, so past the last one that an id can hold there are none for new guests.
    if (m_nextGuestId >= kPastTheLastId) return nullptr;
    // The id is kept before anyone is shown it, so that a run that ends before it saves the guest gives it no other.
    if (m_guestIds.keep && m_nextGuestId >= m_guestIds.keptBelow) {
        const std::int64_t end = std::min(m_nextGuestId + kGuestIdsKeptAhead, kPastTheLastId);
        if (!m_guestIds.keep(end)) return nullptr;
        m_guestIds.keptBelow = end;
    }
    // The counter is wider than an id, so it can step past the last one and stay there, which the
    // first check then sees.
    const UserId id{static_cast<int>(m_nextGuestId++)};
    Account& guest = m_accounts[id] = {
        .id = id, .deviceId = std::move(deviceId), .nick = "游客" + std::to_string(id.value), .money = kStartingCoins};
    index(guest);
    return &guest;
}

Mail* Accounts::sendMail(Account& to, Mail mail) {
    // Refuses rather than wrap around to ids already in use.
    if (m_lastMailId == std::numeric_limits<int>::max()) return nullptr;
    mail.id = ++m_lastMailId;
    // The pointer leads into a vector: it holds only until the box next gains or loses a letter.
    return &to.mails.emplace_back(std::move(mail));
}

// Does not mark the bot as seated. Until the caller sets its `tableId`, the same bot may be
// returned again. When all are seated a new one is made, so the number of bots grows with demand.
Account& Accounts::idleBot(Random& random) {
    std::vector<Account*> idle;
    // The bots' ids lie below the guests', so that seating does not walk every guest that ever came.
    for (auto bot = m_accounts.lower_bound(UserId{kFirstBotId});
         bot != m_accounts.end() && bot->first < UserId{kFirstGuestId}; ++bot) {
        if (bot->second.isBot && bot->second.tableId == 0) idle.push_back(&bot->second);
    }
    return idle.empty() ? addBot() : *random.pick(idle);
}

Account& Accounts::addBot() {
    const int number = m_botCount++;
    const UserId id{kFirstBotId + number};
    // Seeded with the id, so a bot that was not saved gets the same past when it is made again.
    // The draws happen in a fixed order; moving or adding one changes the bots that follow from
    // it.
    Random past(static_cast<std::uint64_t>(id.value));
    const int level = past.between(2, 12);
    // At level 5 the experience is 300; a draw of 15 gives 20 wins, then 40 to 60 losses and 4
    // draws.
    const int wins = static_cast<int>(expForLevel(level) / past.between(14, 18));
    // Sex follows the number's parity and the nickname its remainder, so `kBotNicks` must keep an
    // even length for names and sexes to stay matched once the list starts over.
    Account& bot = m_accounts[id] = {.id = id,
                                     .nick = kBotNicks[number % kBotNicks.size()],
                                     .sex = number % 2,
                                     .money = past.between(80, 900) * Coins{100},
                                     .exp = static_cast<int>(expForLevel(level)),
                                     .level = level,
                                     .wins = wins,
                                     .losses = wins * 2 + past.between(0, wins),
                                     .draws = wins / 5,
                                     .isBot = true};
    // A bot wears the best title that its level has opened.
    bot.titleId = bot.titlesUnlocked() - 1;
    return bot;
}

void putAtTheEdges(Account& account, int today, std::int64_t now) {
    constexpr int kMostCount = std::numeric_limits<int>::max();
    constexpr Coins kMostCoins = std::numeric_limits<Coins>::max();
    account.money = kMostCoinsCarried;
    account.huaFee = kMostVouchersCarried;
    account.biggestWin = kMostCoins;
    // The experience lies at or beyond the start of `kHighestLevel`, so it agrees with the level
    // set below.
    account.exp = account.wins = account.losses = account.draws = kMostCount;
    account.level = kHighestLevel;
    account.winDay = account.payDay = today;
    account.wonToday = account.wonLastDay = kMostCoins;
    account.lastWinDay = today - 1;
    account.trumpets = account.paidOnPayDay = kMostCount;
    account.signDay = today - 1;
    account.signStreak = kMostCount;
    for (const GameType type : enumValues(GameType{})) {
        account.bestRecords[static_cast<int>(type)] = {.hands = kMostCount, .biggestWin = kMostCoins};
    }
    // Once this is saved and read back, the constructor takes the mail's id as the last one given,
    // and `sendMail` then returns null for everybody.
    account.mails.push_back(
        {.id = kMostCount,
         .title = "满满的奖励",
         .time = now,
         .gift = {{ItemId::Money, kMostCount}, {ItemId::Trumpet, kMostCount}, {ItemId::HuaFee, kMostCount}}});
    // The sender is the first bot, an account that the constructor makes sure exists.
    account.gifts.push_back({.from = UserId{kFirstBotId}, .time = now, .money = kMostCoins});
}

} // namespace mj::standin
