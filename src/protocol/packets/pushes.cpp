/*
 * Carries pushed news whose body is JSON inside a wire string, encoded on the way out and decoded
 * on the way in.
 */
#include "protocol/packets/pushes.h"

#include "base/json_fields.h"

namespace mj {
namespace {

void wireInfo(Wire& io, Json& info) {
    // Info that does not exist travels as an empty string.
    std::string text = info.exists() ? info.encode() : "";
    io.string(text);
    if (!io.reading()) return;
    info = Json::decode(text);
    if (info.isNull()) info = Json::object();
}

/// A `NoticeMoneyChangeRsp` entry as it travels.
struct MoneyText {
    // Optional fields tell a missing key from a zero: an entry with MONEY 0 is kept, one without
    // MONEY is skipped.
    std::optional<std::int64_t> UID;
    std::optional<Coins> MONEY;

    void json(auto& io) { io("UID", UID)("MONEY", MONEY); }
};

} // namespace

void NoticeMoneyChangeRsp::wire(Wire& io) {
    std::vector<std::string> texts;
    for (const Entry& entry : iUserInfos)
        texts.push_back(toJson(MoneyText{entry.iUserId.value, entry.iMoney}).encode());
    io.strings(Width::Byte, texts);
    if (!io.reading()) return;
    // Entries the record held before reading would otherwise stay in front of the new ones.
    iUserInfos.clear();
    for (const std::string& text : texts) {
        const auto entry = fromJson<MoneyText>(Json::decode(text));
        const auto user = entry.UID ? userIdOf(*entry.UID) : std::nullopt;
        if (user && entry.MONEY) iUserInfos.push_back({*user, *entry.MONEY});
    }
}

void FreshMoneyBd::wire(Wire& io) {
    wireInfo(io.int32(iUserId, 0), iInfoTb);
}

void TramissionBd::wire(Wire& io) {
    wireInfo(io.int32(type), iInfoTb);
}

} // namespace mj
