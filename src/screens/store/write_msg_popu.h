// The shipping of a prize won for vouchers: `WriteMsgPopu` asks where it goes, keeps the details on this device for
// the player's next prize, and sends the exchange; `WriteMsgShowPopu` shows where a past prize went.
#pragma once

#include "ui/windows/popup.h"

#include <memory>

namespace mj {

struct ExchangeRec;
struct Item;
class Dict;

class WriteMsgPopu : public Popup<WriteMsgPopu, std::shared_ptr<Item>> {
public:
    static constexpr WindowTag kTag = WindowTag::WriteMsgPopu;
    static constexpr std::size_t kPhoneLength = 11;
    using Popup::Popup;

    /// The dictionary of the signed-in player's details: "contact" and the player's id.
    static std::string contactDictName();

protected:
    void fill(const std::shared_ptr<Item>& item) override;

private:
    void cheakWriteMsg();
    /// A name that is not blank and a number of 11 characters.
    bool cheakWriteMsgToCommit() const;
    void commit();

    int m_itemId = 0;
};

class WriteMsgShowPopu : public Popup<WriteMsgShowPopu, std::shared_ptr<ExchangeRec>> {
public:
    static constexpr WindowTag kTag = WindowTag::WriteMsgShowPopu;
    using Popup::Popup;

protected:
    void fill(const std::shared_ptr<ExchangeRec>& record) override;
};

} // namespace mj
