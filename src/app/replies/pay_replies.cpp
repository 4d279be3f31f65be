// The server's pay configuration asked for by itself or for a purchase's quota, and the orders.
#include "app/pay/unite_pay.h"
#include "app/replies/reply_families.h"

namespace mj::replies {
namespace {

using enum WebCommand;

using PayConfigAnswer = WebAnswer<std::optional<std::vector<PayConfigEntry>>>;

void onPayConfigResponse(const PayConfigAnswer& reply) {
    UnitePay::getInstance().onRequestPayConfig(reply.status, reply.msg, reply.data);
}

void onPayConfigForLimitResponse(const PayConfigAnswer& reply) {
    UnitePay::getInstance().onRequestPayConfigForLimit(reply.status, reply.msg, reply.data);
}

void onOrderResponse(const WebAnswer<OrderReply>& reply) {
    UnitePay::getInstance().onRequestOrderBack(reply.status, reply.msg, reply.data);
}

} // namespace

void addPayReplies(ReplyTable& table) {
    table.on(PAY_CONFIG_PHP_REQUEST, onPayConfigResponse);
    table.on(PAY_CONFIG_LIMIT_PHP_REQUEST, onPayConfigForLimitResponse);
    table.on(NEW_ORDER_PHP_REQUEST, onOrderResponse);
}

} // namespace mj::replies
