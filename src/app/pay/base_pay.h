// A pay method: what it can sell, the server's quota check, the second confirmation, the order, and the device's
// payment with the order's fields. Most methods differ only in the values of their row; the four that order or pay
// otherwise are classes of their own in pay_channels.h.
#pragma once

#include "app/pay/pay_bundle.h"
#include "app/pay/pay_methods.h"
#include "base/json.h"
#include "model/settings/pay_codes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mj {

struct PaySupport;

/// The fields of the server's order that the methods hand on to the device. Each is absent when the order lacks it.
struct OrderReply {
    std::optional<std::string> ORDER;
    std::optional<double> PAMOUNT;
    std::optional<int> ITEMID;
    std::optional<std::string> SITEMID;
    std::optional<std::string> PCHIPS;
    std::optional<std::string> notify_url;
    std::optional<std::string> NOTIFY_URL;
    std::optional<std::string> URL;
    std::optional<int> PMODE;
    std::optional<std::string> collingcode;
    std::optional<std::string> checkOutUrl;
    // The union pay's
    std::optional<std::string> tn, respCode, signMethod, transType, charset, signature, version;
    // WeChat's
    std::optional<std::string> appid, partnerid, noncestr, package, prepayid, sign, timestamp;

    void json(auto& io) {
        io("ORDER", ORDER)("PAMOUNT", PAMOUNT)("ITEMID", ITEMID)("SITEMID", SITEMID)("PCHIPS", PCHIPS)(
            "notify_url", notify_url)("NOTIFY_URL", NOTIFY_URL)("URL", URL)("PMODE", PMODE)("collingcode", collingcode)(
            "checkOutUrl", checkOutUrl)("tn", tn)("respCode", respCode)("signMethod", signMethod)("transType",
                                                                                                  transType)(
            "charset", charset)("signature", signature)("version", version)("appid", appid)("partnerid", partnerid)(
            "noncestr", noncestr)("package", package)("prepayid", prepayid)("sign", sign)("timestamp", timestamp);
    }
};

/// Where a key of the device's record comes from.
enum class ExtraSource {
    Reply,        ///< the order's field of that name, as it came; left out when the order lacks it
    ReplyOrEmpty, ///< the same, the empty text when absent
    AccessToken,  ///< the channel's account, as its login left it
    ThirdId,
    ThirdName,
    ProductName, ///< the goods' name
    GoldAmount,  ///< "gold" and the price
    NormalCode,  ///< the carrier code of the price (`findPcodeByGoodPamount` without the bare-code flag)
    Column,      ///< the price's code of one column
    GoodsIden,   ///< the store's product ids of the goods
    GoodsIdenHD,
};

struct ExtraKey {
    std::string_view key;
    ExtraSource source;
    std::optional<std::string> OrderReply::*field = nullptr;
    PayCode column = PayCode::YDMM;
};

/// The values in which the methods differ.
struct PayChannelRow {
    PayClass payClass = PayClass::None;
    std::string_view desc = "未定义支付方式";
    int pmode = 0;
    int payType = 0;
    /// Takes only the prices whose row has this code.
    std::optional<PayCode> takes;
    /// Takes at most this price, except on the mobile edition.
    std::optional<Fen> mostOffMobileEdition;
    /// Shown as the device's payment opens.
    std::string_view toast;
    std::vector<ExtraKey> extras;
};

/// The row of a class, with the pmode of the union pay on iOS.
const PayChannelRow& payChannelRow(PayClass payClass, bool iOS);

/// What a method reads of the device when it is made.
struct PayDevice {
    int sim = 1;
    int edition = 1;
    bool iOS = false;
    /// The deployment's codes; they outlive the methods.
    std::span<const PayCodeRow> codes;

    bool unicomEdition() const;
    bool mobileEdition() const;
    bool appleEdition() const;
    bool egameEdition() const;
};

class BasePay {
public:
    BasePay(const PayChannelRow& row, PayDevice device);
    virtual ~BasePay() = default;
    BasePay(const BasePay&) = delete;
    BasePay& operator=(const BasePay&) = delete;

    PayClass payClass() const { return m_class; }
    int getPmode() const { return m_pmode; }
    int getPayType() const { return m_payType; }
    const std::string& getDesc() const { return m_desc; }

    /// Starts a purchase: unless `avoidTwiceClick`, a method that the server marks asks to be confirmed.
    void pay(const PayBundle& bundle, const PayCallbacks& callbacks, bool avoidTwiceClick);
    /// Orders at once when the method has no quota; else asks the server for the quotas first.
    void updateChargeLimit(const PayBundle& bundle, const PayCallbacks& callbacks);
    virtual bool supportPamount(Fen price) const;
    /// The server asks the player to confirm a purchase by this method.
    bool needTwiceClick() const;
    /// None when the server's configuration does not list the method.
    std::optional<bool> isOverLimitByPamout(Fen price) const;
    /// The confirmation when it is due, else the order.
    void createOrder(const PayBundle& bundle);
    void showTwiceClickWnd(const PayBundle& bundle);
    virtual void createOrderReal(const PayBundle& bundle);

    /// The device's record for the order.
    virtual void mergeExtraParam(const OrderReply& data, Json& record);
    /// Tells the server of the scene of the order, once.
    void reportPayData();
    virtual void startRealPay(const Json& record);

    /// Fetches the goods list when it is empty, or afresh with `force`.
    bool requestChargeList(bool force);
    void requestChargeListReal();

    const PayCodeRow* getPayCodeByPamount(Fen price) const;
    /// The codes that the method bills the price with; none for a combination that has none.
    virtual std::optional<std::vector<std::optional<std::string>>> findPcodeByGoodPamount(std::optional<Fen> price,
                                                                                          bool bareCode) const;

protected:
    /// The base order, with these fields over its own.
    void sendOrder(const PayBundle& bundle, const Json& extraParam);
    /// The Unicom edition's order, which names the carrier's service.
    void sendUnicomOrder(const PayBundle& bundle);
    /// `ORDER` of the record, cut to its last `count` characters.
    static void cutOrder(Json& record, std::size_t count);
    void setUnicomCodes(Json& record) const;

    PayDevice m_device;
    std::string m_desc;
    int m_pmode;
    int m_payType;

private:
    PayClass m_class;
    const PayChannelRow& m_row;
    bool m_avoidTwiceClick = false;
    /// The scene report that waits for its order's number.
    std::optional<Json> m_orderSceneData;
};

} // namespace mj
