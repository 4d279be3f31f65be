#include "base/global.h"
#include "base/property.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class Thing : public Owner {
public:
    Thing(Names& ended, std::string name) : m_ended(ended), m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

private:
    void teardown() override { m_ended.push_back(m_name); }

    Names& m_ended;
    std::string m_name;
};

TEST(Owner, DestroyActsOnceAndAtOnceButFreesLater) {
    Names ended;
    Scope root;
    auto& parent = create<Thing>(root, ended, "parent");
    const Handle<Thing> first = create<Thing>(parent, ended, "first");
    create<Thing>(parent, ended, "second");
    create<Thing>(parent, ended, "moved").setOwner(root);

    parent.destroy();
    parent.destroy();
    EXPECT_THAT(ended, ElementsAre("parent", "second", "first"));
    EXPECT_EQ(parent.name(), "parent");
    EXPECT_FALSE(create<Thing>(parent, ended, "late").alive());

    freeDestroyed();
    EXPECT_FALSE(first);
    EXPECT_THROW(first->name(), std::logic_error);
    root.reset();
    EXPECT_EQ(ended.back(), "moved");
    freeDestroyed();
}

TEST(Signal, CallbacksMayChangeTheListAndFreeTheSignal) {
    Names called;
    Scope first, second, third;
    auto signal = std::make_unique<Signal<>>();
    signal->connect(first, [&] {
        signal->connect(first, [&] { called.push_back("added"); });
        second.reset();
        signal.reset();
        called.push_back("first");
    });
    signal->connect(second, [&] { called.push_back("second"); });
    signal->connect(third, [&] { called.push_back("third"); });
    signal->emit();
    EXPECT_THAT(called, ElementsAre("first", "third"));
}

TEST(Property, EveryWriteReachesTheLatestCallbackOfEachLivingOwner) {
    Property<int> money{5};
    std::vector<int> seen;
    Scope label;
    money.bind(label, [&](int) { seen.push_back(-1); });
    money.bindNow(label, [&](int value) { seen.push_back(value); });
    money.set(7);
    money.set(7);
    money.reset();
    label.destroy();
    money.set(9);
    EXPECT_THAT(seen, ElementsAre(5, 7, 7, 5));
}

TEST(Globals, EndInReverseAndLeaveTheirPlacesEmpty) {
    Names ended;
    Global<Thing> early, late;
    {
        Globals globals;
        globals.create(early, ended, "early");
        globals.create(late, ended, "late");
        EXPECT_EQ(early->name(), "early");
    }
    EXPECT_THAT(ended, ElementsAre("late", "early"));
    EXPECT_THROW(early->name(), std::logic_error);
}

} // namespace
} // namespace mj
