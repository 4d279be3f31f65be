// The pay methods' judgement of prices and their carrier codes, by SIM and edition, over the build's sample codes;
// and the codes' table as a configuration replaces it.
#include "app/pay/pay_channels.h"
#include "app/pay/pay_methods.h"
#include "model/settings/deployment.h"
#include "net/php_manager.h"

#include <gtest/gtest.h>

#include <set>

namespace mj {
namespace {

// The table is built on the first call, and later calls return the same vector. The tests rely on
// that: an iterator found in one codes() call is compared with the end() of another, which is
// defined only within one container.
const std::vector<PayCodeRow>& codes() {
    static const std::vector<PayCodeRow> rows = samplePayCodes();
    return rows;
}

// The SIM, the edition and the codes are fixed when the method is made, so a test that varies one
// of them makes a new method. The iOS flag keeps its default here; the one case that needs it
// calls makePayChannel itself.
std::unique_ptr<BasePay> method(PayClass payClass, int sim, PlatformConfig edition = PlatformConfig::basePlatform) {
    return makePayChannel(payClass, {.sim = sim, .edition = static_cast<int>(edition), .codes = codes()});
}

// Unwraps the result without a check, so pass only amounts that fromYuan accepts; the tests go
// down to 0.01.
Fen yuan(double amount) {
    return *Fen::fromYuan(amount);
}

TEST(PayCodes, EachColumnCoversItsPricesInItsForm) {
    struct Case {
        PayCode column;
        std::vector<std::string> prices;
        std::size_t length;
    };
    // A length of 0, as for TIANYI, means a cell that is present with an empty text. The loop
    // passes over absent cells by has() before it reads the size, so the two cases stay apart.
    const std::vector<Case> cases{
        {PayCode::YDMM, {"0.01", "0.1", "0.5", "1", "2", "6", "10", "15", "20", "30"}, 14},
        {PayCode::UNICOMOTHER, {"2", "6", "10", "20", "30"}, 32},
        {PayCode::CONSUMECODE, {"1", "2", "6", "30"}, 3},
        {PayCode::JIDICODE, {"1", "2", "6", "30"}, 125},
        {PayCode::SFCODE, {"1", "2", "6", "10", "15", "20", "30"}, 9},
        {PayCode::TIANYI, {"2", "6", "10", "20"}, 0},
        {PayCode::LENOVO, {"2", "6", "10", "20", "30", "50", "100", "200"}, 4},
        {PayCode::YDJD, {"2", "6", "10", "20", "30", "50", "100"}, 3},
    };
    // The count also catches a row that no column below would reveal.
    ASSERT_EQ(codes().size(), 13u);
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(payCodeName(each.column)));
        std::vector<std::string> having;
        for (const PayCodeRow& row : codes()) {
            if (!row.has(each.column)) continue;
            having.push_back(row.pamount);
            EXPECT_EQ(row[each.column]->size(), each.length) << row.pamount;
        }
        // Vectors compare in order, so this fixes the order of the rows and that a price occurs
        // once in a column, besides which prices have a code.
        EXPECT_EQ(having, each.prices);
    }
    // The weak-network MM code: 14 digits, empty, or absent.
    for (const auto& [price, length] : std::vector<std::pair<std::string, std::optional<std::size_t>>>{
             {"0.01", 0}, {"1", 0}, {"2", 14}, {"15", 0}, {"30", 14}, {"50", std::nullopt}, {"200", std::nullopt}}) {
        // The lookup compares the price as text, so it must be spelt as in the table: "1" is
        // found, "1.0" would not be. The assertion after it guards the dereference.
        const auto row = std::ranges::find(codes(), price, &PayCodeRow::pamount);
        ASSERT_NE(row, codes().end());
        // Keeps three states apart: no cell gives nullopt, an empty cell gives 0, a code gives its
        // length. "1" expects 0 and "50" expects nullopt.
        EXPECT_EQ((*row)[PayCode::YDMMIAP] ? std::optional((*row)[PayCode::YDMMIAP]->size()) : std::nullopt, length)
            << price;
    }
}

TEST(PayCodes, AConfigurationReplacesTheTableAndTheSecret) {
    Deployment deployment;
    // The cells come in three forms: a text is kept as it is, even when empty; true marks a column
    // as present; false counts as absent, just like UNICOM, which is not mentioned at all.
    deployment.apply(R"({"PlatformPayCode": [{"pamount": "6", "YDMMIAP": "", "AYX": true, "TIANYI": false,
                                               "JIDICODE": "00 000000 000000000000 20260101000000 00000000 000000000000 x 0 000000000 000000000042"}],
                         "jidiSecret": "0123456789abcdef0123456789abcdef01234567"})");
    ASSERT_EQ(deployment.PlatformPayCode.size(), 1u);
    const PayCodeRow& row = deployment.PlatformPayCode.front();
    EXPECT_EQ(row[PayCode::YDMMIAP], "");
    EXPECT_TRUE(row.has(PayCode::AYX));
    EXPECT_FALSE(row.has(PayCode::TIANYI));
    EXPECT_FALSE(row.has(PayCode::UNICOM));
    // The seventh field, written x in the configuration, comes out as the jidiSecret, although the
    // secret follows the table in the JSON. The ten fields hold 116 characters, and nine spaces
    // make 125, the length of the JIDICODE cells in the sample table.
    EXPECT_EQ(row[PayCode::JIDICODE], "00 000000 000000000000 20260101000000 00000000 000000000000 "
                                      "0123456789abcdef0123456789abcdef01234567 0 000000000 000000000042");
    // Malformed values are refused with an exception instead of being stored: a secret of five
    // characters, where the accepted one has 40, and a price that is no number.
    EXPECT_THROW(deployment.apply(R"({"jidiSecret": "short"})"), std::invalid_argument);
    EXPECT_THROW(deployment.apply(R"({"PlatformPayCode": [{"pamount": "six"}]})"), std::invalid_argument);
}

TEST(PayMethods, EachTakesThePricesOfItsCodes) {
    struct Case {
        PayClass payClass;
        int sim;
        PlatformConfig edition;
        double price;
        bool takes;
    };
    using enum PayClass;
    using enum PlatformConfig;
    // The SIM decides which prices count: UniteSmsPay refuses 15 with SIM 2 and takes it with SIM
    // 1. The edition can widen the range: YiDongJiDiPay takes 50 only in mobilePlatform. AliPay
    // needs neither a SIM nor a row, as 648 is in no row of the table.
    const std::vector<Case> cases{
        // An empty weak-network MM code still takes the price.
        {UniteSmsPay, 1, basePlatform, 0.01, true},
        {UniteSmsPay, 1, basePlatform, 15, true},
        {UniteSmsPay, 1, basePlatform, 50, false},
        {UniteSmsPay, 2, basePlatform, 15, false},
        {UniteSmsPay, 2, basePlatform, 20, true},
        {UniteSmsPay, 3, basePlatform, 30, true},
        {UniteSmsPay, 0, basePlatform, 6, false},
        // A price compares as a number: 1.0 finds "1", 3 and 500 find nothing.
        {UniteSmsPay, 1, basePlatform, 1.0, true},
        {UniteSmsPay, 1, basePlatform, 3, false},
        {LenovoPay, 1, basePlatform, 200, true},
        {LenovoPay, 1, basePlatform, 500, false},
        {AYXPay, 1, basePlatform, 30, true},
        {AYXPay, 1, basePlatform, 50, false},
        {LuoMaPay, 1, basePlatform, 6, false},
        {LuoMaPay, 2, basePlatform, 6, false},
        {LuoMaPay, 3, basePlatform, 6, true},
        {LuoMaPay, 3, basePlatform, 1, false},
        {YiDongJiDiPay, 1, basePlatform, 30, true},
        {YiDongJiDiPay, 1, basePlatform, 50, false},
        {YiDongJiDiPay, 1, mobilePlatform, 50, true},
        {UnicomPay, 1, unicomPlatform, 6, true},
        {UnicomPay, 1, unicomPlatform, 15, false},
        {AliPay, 0, basePlatform, 648, true},
    };
    for (const Case& each : cases) {
        const auto pay = method(each.payClass, each.sim, each.edition);
        EXPECT_EQ(pay->supportPamount(yuan(each.price)), each.takes)
            << pay->getDesc() << " with SIM " << each.sim << " at " << each.price;
    }
}

TEST(PayMethods, TheSimGivesTheCarrierMethodsTheirIdentity) {
    struct Case {
        PayClass payClass;
        int sim;
        int pmode;
        int payType;
    };
    // SIM 0 is treated differently by the two methods: UniteSmsPay answers as it does for SIM 1,
    // with 218 and 4, while LuoMaPay answers 0 and 0.
    for (const Case& each : std::vector<Case>{{PayClass::UniteSmsPay, 1, 218, 4},
                                              {PayClass::UniteSmsPay, 2, 109, 5},
                                              {PayClass::UniteSmsPay, 3, 34, 20},
                                              {PayClass::UniteSmsPay, 0, 218, 4},
                                              {PayClass::LuoMaPay, 1, 217, 9},
                                              {PayClass::LuoMaPay, 2, 298, 17},
                                              {PayClass::LuoMaPay, 3, 282, 10},
                                              {PayClass::LuoMaPay, 0, 0, 0}}) {
        const auto pay = method(each.payClass, each.sim);
        EXPECT_EQ(pay->getPmode(), each.pmode) << pay->getDesc();
        EXPECT_EQ(pay->getPayType(), each.payType) << pay->getDesc();
    }
    EXPECT_EQ(method(PayClass::UnionPay, 1)->getPmode(), 198);
    // The same pay class has another pmode on iOS, 728 instead of 198.
    EXPECT_EQ(makePayChannel(PayClass::UnionPay, {.iOS = true, .codes = codes()})->getPmode(), 728);
    // PayClass::None makes no method, so a caller has to check the pointer before using it.
    EXPECT_EQ(makePayChannel(PayClass::None, {}), nullptr);
}

// The result has three levels that must not be mixed up: no list at all, a list with an absent
// entry, and a list with an empty text.
TEST(PayMethods, CarrierCodesFollowTheSimAndTheUnicomEdition) {
    using Codes = std::optional<std::vector<std::optional<std::string>>>;
    // Returns a copy of the row and dereferences the iterator unchecked, so the price must be one
    // of the table's, spelt the same way.
    const auto row = [](std::string_view price) { return *std::ranges::find(codes(), price, &PayCodeRow::pamount); };
    const PayCodeRow six = row("6");

    // China Unicom's triple, also for a China Mobile SIM in the Unicom edition.
    const Codes unicom{{six[PayCode::UNICOM], six[PayCode::UNICOMOTHER]->substr(29), six[PayCode::UNICOMOTHER]}};
    // The middle entry is the tail of the last one: UNICOMOTHER has 32 characters, so substr(29)
    // leaves the final three. Without that cell the middle entry is an empty text, not an absent
    // one, as the case of one yuan shows.
    EXPECT_EQ(method(PayClass::UniteSmsPay, 2)->findPcodeByGoodPamount(yuan(6), false), unicom);
    EXPECT_EQ(method(PayClass::UniteSmsPay, 1, PlatformConfig::unicomPlatform)->findPcodeByGoodPamount(yuan(6), false),
              unicom);
    // One yuan has no Unicom codes: none, an empty text, none.
    EXPECT_EQ(method(PayClass::UniteSmsPay, 2)->findPcodeByGoodPamount(yuan(1), false),
              (Codes{{std::nullopt, "", std::nullopt}}));
    // The weak-network MM code, empty where it is registered so.
    EXPECT_EQ(method(PayClass::UniteSmsPay, 1)->findPcodeByGoodPamount(yuan(1), false), (Codes{{""}}));
    EXPECT_EQ(method(PayClass::YiDongJiDiPay, 1)->findPcodeByGoodPamount(yuan(6), false),
              (Codes{{six[PayCode::YDJD]}}));
    EXPECT_EQ(method(PayClass::LuoMaPay, 3)->findPcodeByGoodPamount(yuan(6), true),
              (Codes{{six[PayCode::goodId], six[PayCode::sendAdress]}}));
    // Finding a code does not mean that the price is taken: supportPamount refuses 6 for LuoMaPay
    // with SIM 2, yet its SFCODE is found here.
    EXPECT_EQ(method(PayClass::LuoMaPay, 2)->findPcodeByGoodPamount(yuan(6), true), (Codes{{six[PayCode::SFCODE]}}));
    // Nothing without a SIM, for a price without a row, or without a price.
    EXPECT_EQ(method(PayClass::UniteSmsPay, 0)->findPcodeByGoodPamount(yuan(6), false), std::nullopt);
    EXPECT_EQ(method(PayClass::LuoMaPay, 0)->findPcodeByGoodPamount(yuan(6), true), std::nullopt);
    EXPECT_EQ(method(PayClass::UniteSmsPay, 2)->findPcodeByGoodPamount(yuan(0.05), false), std::nullopt);
    EXPECT_EQ(method(PayClass::UniteSmsPay, 2)->findPcodeByGoodPamount(std::nullopt, false), std::nullopt);
}

TEST(PayMethods, KindsOfCarrierMethods) {
    // The LuoMaPay ids are a subset of the SMS ids, so a caller that treats them differently has
    // to ask isLuoMaPayId first.
    for (const int id : {9, 10, 16, 17, 18, 22}) {
        EXPECT_TRUE(isLuoMaPayId(id)) << id;
        EXPECT_TRUE(isSmsPayId(id)) << id;
    }
    for (const int id : {4, 5, 7, 15, 20}) {
        EXPECT_FALSE(isLuoMaPayId(id)) << id;
        EXPECT_TRUE(isSmsPayId(id)) << id;
    }
    for (const int id : {6, 8, 24, 102, 1020}) EXPECT_FALSE(isSmsPayId(id)) << id;
    // Two methods share the pmode 308; every named pay id is listed once.
    std::set<int> ids;
    // Rows without a pay id are passed over here but count among the 31 below. A repeated id makes
    // insert() return false in second.
    for (const PayMethodRow& row : unitePayMethods())
        if (row.payId) {
            EXPECT_TRUE(ids.insert(*row.payId).second) << row.name;
        }
    EXPECT_EQ(unitePayMethods().size(), 31u);
}

} // namespace
} // namespace mj
