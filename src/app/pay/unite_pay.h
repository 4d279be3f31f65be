// The one door of payment: which methods this device and edition can pay with, the server's quotas, the automatic
// choice of a method for a purchase, the order, and the device's answer.
//
//     UnitePay::getInstance().autoSelectPay({.goodsInfo = goods}, false);
//
// The choice starts at the method of the last delivered purchase and falls through the methods that cannot take the
// price; when none is left the chooser opens.
#pragma once

#include "app/pay/base_pay.h"
#include "app/pay/pay_bundle.h"
#include "app/platform/pay_tables.h"
#include "base/global.h"
#include "base/owner.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace mj {

namespace Event {
struct Call;
}

/// One method of the server's pay configuration, as the server writes it.
struct PayConfigEntry {
    int id = 0;
    std::optional<int> limit;
    int tips = 0;
    void json(auto& io) { io("id", id)("limit", limit)("tips", tips); }
};

class UnitePay : public Owner, public Singleton<UnitePay> {
public:
    /// Reads the SIM and the edition once; the edition's methods are those of a fresh run.
    UnitePay();

    /// The method of a pmode or a pay id, for this SIM and edition; none for one that the game cannot pay with.
    BasePay* getPayByPmode(int pmode);
    BasePay* getPayByPayId(int payId);
    /// The method of a pay id that the server's configuration lists.
    BasePay* getSupportPayByPayId(int payId);
    /// The method of a class, made on first use.
    BasePay* channel(PayClass payClass);
    bool isSupportSmsPayId(int payId) const;
    bool isSupportLuoMaPayId(int payId) const;

    /// Asks the server for its pay configuration when none is known, or afresh with `force`.
    void requestChargeConfig(bool force);
    /// Takes the server's configuration; nothing for a refusal or a reply without a list.
    bool initPayConfig(int status, const std::string& msg, const std::optional<std::vector<PayConfigEntry>>& list);
    /// The goods list, through the edition's default method.
    void requestChargeList(bool force);

    /// The support list, or only its bare-code methods when `luoMaFirst` finds any.
    std::vector<PaySupport> getConfig(bool luoMaFirst) const;
    /// The entry the choice starts at, with its position from 1.
    std::optional<std::pair<PaySupport, std::size_t>> autoSelectPayConfig(const PayBundle& bundle, bool luoMaFirst);
    void autoSelectPay(const PayBundle& bundle, bool luoMaFirst);
    void selectPay(const PayBundle& bundle, std::size_t position, bool luoMaFirst);
    /// The methods the chooser offers, China Mobile's forced one first.
    std::vector<PaySupport> getMutiPaySupportTb(bool luoMaFirst);
    std::vector<PaySupport> getMutiSmsPayTb(bool luoMaFirst);
    /// Opens the chooser, for `bundle` or for the last purchase.
    void showMutiPay(std::optional<PayBundle> bundle = std::nullopt);

    /// The purchase whose quota check runs.
    void setChargeInfo(int payId, const PayBundle& bundle, PayCallbacks callbacks);
    /// The attempt has been ordered or given up: a later quota reply orders nothing.
    void endAttempt();
    /// After the quota reply: orders the attempt, or passes it on when the method is over its quota.
    void continueLastPay();

    void onRequestPayConfig(int status, const std::string& msg, const std::optional<std::vector<PayConfigEntry>>& list);
    void onRequestPayConfigForLimit(int status, const std::string& msg,
                                    const std::optional<std::vector<PayConfigEntry>>& list);
    void onRequestOrderBack(int status, const std::string& msg, const OrderReply& data);
    void startPayWidthOrder(const OrderReply& data);
    void onNativeCallDone(const Event::Call& answer);
    /// A purchase by `pmode` was delivered: its method starts the next choice.
    void onDelivered(int pmode);

    std::optional<int> lastPayId() const { return m_lastPayId; }
    const std::optional<PayBundle>& lastPayData() const { return m_lastPayData; }

private:
    PayDevice m_device;
    std::map<PayClass, std::unique_ptr<BasePay>> m_channels;
    std::optional<int> m_lastPayId;
    std::optional<PayBundle> m_lastPayData;
    std::optional<PayCallbacks> m_lastCallBack;
};

/// The methods that the main edition offers, with their pictures.
std::vector<PayPicture> mainPayPictures();

} // namespace mj
