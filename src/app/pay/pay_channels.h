// The pay methods that do more than their row says: the carriers' SMS payment and its bare-code form, which take
// their identity from the SIM, and the two that order otherwise.
#pragma once

#include "app/pay/base_pay.h"

#include <memory>

namespace mj {

/// The method of `payClass`, or none for `PayClass::None`.
std::unique_ptr<BasePay> makePayChannel(PayClass payClass, PayDevice device);

/// The carriers' SMS payment: MM with China Mobile (and without a SIM), Wo with China Unicom, 爱游戏 with China
/// Telecom.
class UniteSmsPay final : public BasePay {
public:
    explicit UniteSmsPay(PayDevice device);
    bool supportPamount(Fen price) const override;
    void mergeExtraParam(const OrderReply& data, Json& record) override;
    void createOrderReal(const PayBundle& bundle) override;
};

/// The carriers' bare-code payment; only China Telecom's takes prices.
class LuoMaPay final : public BasePay {
public:
    explicit LuoMaPay(PayDevice device);
    bool supportPamount(Fen price) const override;
    void mergeExtraParam(const OrderReply& data, Json& record) override;
};

/// The Unicom edition's own Wo payment.
class UnicomPay final : public BasePay {
public:
    explicit UnicomPay(PayDevice device);
    void mergeExtraParam(const OrderReply& data, Json& record) override;
    void createOrderReal(const PayBundle& bundle) override;
};

/// QBao orders with the channel's account.
class QBaoPay final : public BasePay {
public:
    explicit QBaoPay(PayDevice device);
    void createOrderReal(const PayBundle& bundle) override;
};

} // namespace mj
