// The shop over the whole screen: packs of coins bought with money, items bought with coins or a gift code, prizes
// for phone-fee vouchers and the player's past exchanges, a tab each, under a strip of the player's coins and vouchers
// that follows them.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

#include <map>

namespace mj {

class AtomAnimNode;
class BaseLayer;
class ScrollViewEx;
struct ExchangeRec;
struct Item;
struct Shop;

class ShopPopu : public Popup<ShopPopu, ShopDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::ShopPopu;
    enum class Tab { Gold = 1, Item = 2, Exchange = 3, ExchangeRec = 4 };

    explicit ShopPopu(std::string_view layout);
    ~ShopPopu() override;

    /// Selects a tab; the items tab while exchanges are switched off selects the coins instead.
    void onClickTask(Tab tab);
    Tab selected() const { return m_selected; }
    /// The coin flashes that the coins tab plays, one a pack.
    std::size_t coinFlashCount() const { return m_coinFlashes.size(); }

protected:
    void fill(const LobbyPopupData& data) override;
    void teardown() override;

private:
    /// Empties a tab's page and puts a scrolling list of its size in it.
    ScrollViewEx& freshList(Tab tab);
    void initShop();
    void initItem(Tab tab);
    void initExchangeItemRec();
    void createShopItem(ScrollViewEx& list, const Shop& goods, std::size_t place, bool first);
    void createItemItem(ScrollViewEx& list, const std::shared_ptr<Item>& item, std::size_t place);
    void createExchangeItemRec(ScrollViewEx& list, const std::shared_ptr<ExchangeRec>& record, std::size_t place);
    static void onItemTapped(const std::shared_ptr<Item>& item);
    void adapterForExchange();

    Tab m_selected = Tab::Gold;
    std::map<Tab, bool> m_built;
    std::vector<Handle<AtomAnimNode>> m_coinFlashes;
};

} // namespace mj
