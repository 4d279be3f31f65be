#include "model/model_rows.h"
#include "model/models.h"
#include "model/social/mail_data.h"
#include "model_test.h"

namespace mj {
namespace {

/// A model of this file alone, as a feature declares one beside itself.
struct Visits {
    int count = 0;
    void clear() { count = 0; }
};
Global<Visits> MyVisits;
const bool kVisitsModel = modelRow(MyVisits, kClearedAtLogout);

/// One that outlives the account.
struct Motto {
    std::string text = "和";
};
Global<Motto> MyMotto;
const bool kMottoModel = modelRow(MyMotto);

using ModelRows = ModelTest;

TEST_F(ModelRows, AModelDeclaredBesideItsSubjectLivesWithTheModelsAndIsEmptiedAtSignOutIfItIsTheAccounts) {
    ASSERT_TRUE(MyVisits);
    ASSERT_TRUE(MyMotto);
    MyVisits->count = 3;
    MyMotto->text = "自摸";
    MyMailData->assign({std::make_shared<Mail>(Mail{.id = 1})});

    Models::clearForLogout();
    EXPECT_EQ(MyVisits->count, 0);
    EXPECT_EQ(MyMotto->text, "自摸");
    EXPECT_EQ(MyMailData->count(), 0u);

    restart();
    EXPECT_EQ(MyMotto->text, "和");
}

} // namespace
} // namespace mj
