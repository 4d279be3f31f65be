// The item catalogue, the prizes that vouchers buy, past exchanges, and the items that the player owns.
#pragma once

#include "base/enum_from.h"
#include "base/global.h"
#include "model/data_list.h"
#include "model/head_data.h"
#include "model/model_rows.h"

namespace mj {

/// Something with an item's picture, which is blank until it has been downloaded.
class ItemPicture : public HeadData {
public:
    int id = 0;

    std::string getDefaultImage() const override { return "ui/blank.png"; }

private:
    int pictureKey() const override { return id; }
};

enum class ItemCost { Money = 1, HuaFee = 2, GiftCode = 3 };
enum class ItemDelivery { None = 0, Money = 1, Item = 2, PhoneCredit = 3, Shipped = 4 };

constexpr auto enumValues(ItemCost) {
    return enumsFromTo<ItemCost::Money, ItemCost::GiftCode>();
}
constexpr auto enumValues(ItemDelivery) {
    return enumsFromTo<ItemDelivery::None, ItemDelivery::Shipped>();
}

struct Item : ItemPicture {
    std::string name;
    std::string desc;
    ItemTypeVR type = ItemTypeVR::VType;
    ItemCost vtype = ItemCost::Money;
    std::int64_t price = 0; ///< in the currency of `vtype`
    ItemDelivery stype = ItemDelivery::None;
};
using ExchangeItem = Item;

class ItemData : public DataList<std::shared_ptr<Item>> {
public:
    std::shared_ptr<Item> getItemConfigById(int id) const { return findBy(&Item::id, id); }
};
using ExchangeItemData = ItemData;

struct ExchangeRec : ItemPicture {
    std::string gname; ///< the item's name
    int num = 0;
    ItemTypeVR type = ItemTypeVR::VType;
    std::int64_t consume = 0; ///< coins or vouchers spent
    std::string time;
    std::string status;

    // Where a real prize was sent
    std::string name;
    std::string phone;
    std::string address;
};
using ExchangeRecData = DataList<std::shared_ptr<ExchangeRec>>;

struct PackageData {
    /// One is spent on each message to the world chat.
    Property<int> trumpetNum{0};

    void clear() { trumpetNum.reset(); }
};

/// What coins and gift codes buy.
inline Global<ItemData> ItemConfig;
inline const bool kItemConfigModel = modelRow(ItemConfig);
/// What phone-fee vouchers buy.
inline Global<ExchangeItemData> ExchangeItemConfig;
inline const bool kExchangeItemConfigModel = modelRow(ExchangeItemConfig);
inline Global<ExchangeRecData> MyExchangeRecData;
inline const bool kExchangeRecDataModel = modelRow(MyExchangeRecData);
inline Global<PackageData> MyPackageData;
inline const bool kPackageDataModel = modelRow(MyPackageData, kClearedAtLogout);

} // namespace mj
