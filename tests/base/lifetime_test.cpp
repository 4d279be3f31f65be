/*
 * Checks who ends whom, and when: owners, signals, properties, ties and globals. An Owner ends its
 * children when it is destroyed, but its memory stays until freeDestroyed runs. Callbacks on a
 * Signal or Property are tied to an owner and stop with it. Many tests end an owner or the signal
 * itself in the middle of a call, and note what ran in a list whose order is then compared.
 */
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
    // Runs at destruction, not at freeing, so the list shows when each object ended. The list must
    // outlive every Thing that writes to it.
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
    // Once handed to root it is no longer the parent's child, and so it survives the parent's end.
    create<Thing>(parent, ended, "moved").setOwner(root);

    parent.destroy();
    parent.destroy();
    // The parent comes first, then its children from the newest to the oldest. The second destroy
    // adds nothing.
    EXPECT_THAT(ended, ElementsAre("parent", "second", "first"));
    // The object has ended but is not freed yet, so a reference to it can still be read.
    EXPECT_EQ(parent.name(), "parent");
    // An object created under an owner that has ended does not live, so code running late cannot
    // leave a child behind.
    EXPECT_FALSE(create<Thing>(parent, ended, "late").alive());

    freeDestroyed();
    EXPECT_FALSE(first);
    // Using an empty handle throws instead of reaching freed memory.
    EXPECT_THROW(first->name(), std::logic_error);
    root.reset();
    EXPECT_EQ(ended.back(), "moved");
    freeDestroyed();
}

TEST(Signal, CallbacksMayChangeTheListAndFreeTheSignal) {
    Names called;
    Scope first, second, third;
    auto signal = std::make_unique<Signal<>>();
    // While the signal is calling out, this adds a callback, ends the owner of the next one and
    // frees the signal. The added one and second are not called, but third still is, so the round
    // must not depend on the signal's own memory.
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

// A record whose own property calls back into a view that shares the record: the view's end must free the record.
struct Record {
    Property<std::string> name;
};

TEST(Signal, ACallbackThatSharesItsHolderIsLetGoOfWhenItsOwnerEnds) {
    for (const bool byDisconnect : {false, true}) {
        auto record = std::make_shared<Record>();
        const std::weak_ptr<Record> watched = record;
        Names shown;
        {
            Scope view;
            // The callback holds the record and the record's property holds the callback, a ring
            // that shared pointers alone would never free. The view's end, or unbind, has to break
            // it.
            record->name.bind(view, [&shown, record](const std::string& name) { shown.push_back(name + "!"); });
            record->name.set("one");
            if (byDisconnect) record->name.unbind(view);
        }
        record.reset();
        EXPECT_TRUE(watched.expired()) << "by disconnect: " << byDisconnect;
        EXPECT_THAT(shown, ElementsAre("one!"));
    }
}

TEST(Signal, ACallbackThatEndsItsOwnOwnerRunsToItsEndAndIsLetGoOfAfterwards) {
    auto record = std::make_shared<Record>();
    const std::weak_ptr<Record> watched = record;
    Names shown;
    auto view = std::make_unique<Scope>();
    record->name.bind(
        *view, [&, record, label = std::string("a label long enough to live on the heap")](const std::string& name) {
            view.reset();
            // Its captures are still there after its owner went.
            shown.push_back(label + " " + name + " " + std::to_string(record.use_count()));
        });
    // After the reset below only the callback's capture keeps the record alive, so it is reached
    // through a plain pointer. The count of 1 inside the callback is that capture.
    Record* held = record.get();
    record.reset();
    held->name.set("x");
    EXPECT_THAT(shown, ElementsAre("a label long enough to live on the heap x 1"));
    // With the callback let go of after its run, the last reference is gone and the record with
    // it.
    EXPECT_TRUE(watched.expired());
}

TEST(Property, EveryWriteReachesEveryCallbackOfEachLivingOwner) {
    Property<int> money{5};
    std::vector<std::string> seen;
    Scope label, badge;
    // One owner may follow a field twice, as a popup with two parts that show it does.
    money.bind(label, [&](int value) { seen.push_back("label " + std::to_string(value)); });
    // bindNow also calls at once with the current value, which gives the "again 5" at the front.
    money.bindNow(label, [&](int value) { seen.push_back("again " + std::to_string(value)); });
    money.bind(badge, [&](int) { seen.push_back("badge"); });
    money.set(7);
    // Goes back to the initial 5 and tells the callbacks, just as a set does.
    money.reset();
    label.destroy();
    money.set(9);
    EXPECT_THAT(seen, ElementsAre("again 5", "label 7", "again 7", "badge", "label 5", "again 5", "badge", "badge"));
}

TEST(Property, RebindTakesThePlaceOfEveryCallbackThatTheOwnerHad) {
    Property<int> money{5};
    std::vector<int> seen;
    Scope view, other;
    money.bind(view, [&](int) { seen.push_back(-1); });
    money.bind(view, [&](int) { seen.push_back(-2); });
    money.bind(other, [&](int value) { seen.push_back(value * 10); });
    // Replaces both callbacks of view, so neither -1 nor -2 is ever noted, and calls the new one
    // at once with 5.
    money.rebindNow(view, [&](int value) { seen.push_back(value); });
    money.set(7);
    money.rebind(view, [&](int value) { seen.push_back(value + 100); });
    money.set(8);
    // The new callback keeps the place of the first one.
    EXPECT_THAT(seen, ElementsAre(5, 7, 70, 108, 80));
}

TEST(Tie, CallbacksEndWithTheHolderOrTheOwnerWhicheverGoesFirst) {
    Names called;
    Signal<> signal;
    Scope commands;
    auto holder = std::make_unique<Tie>();
    // within gives an owner that ends with the tie or with commands, whichever goes first; here it
    // is the tie.
    signal.connect(holder->within(commands), [&] { called.push_back("held"); });
    signal.emit();
    holder.reset();
    signal.emit();

    Tie tie;
    signal.connect(tie.within(commands), [&] { called.push_back("reset"); });
    commands.reset();
    signal.emit();
    signal.connect(tie.within(commands), [&] { called.push_back("renewed"); });
    // A new within ends what the tie held before, so "renewed" is dropped before the signal is
    // emitted.
    signal.connect(tie.within(commands), [&] { called.push_back("latest"); });
    signal.emit();
    EXPECT_THAT(called, ElementsAre("held", "latest"));

    // A callback kept by something that knows no owner.
    std::vector<int> seen;
    Scope part;
    // The wrapped function does nothing once part has ended, whether or not it takes arguments.
    auto counted = whileAlive(part, [&](int count) { seen.push_back(count); });
    auto plain = whileAlive(part, [&] { seen.push_back(0); });
    counted(1);
    plain();
    part.reset();
    counted(2);
    plain();
    EXPECT_THAT(seen, ElementsAre(1, 0));
    freeDestroyed();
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
    // The service made last ends first, so a later one can still use an earlier one while it ends.
    EXPECT_THAT(ended, ElementsAre("late", "early"));
    EXPECT_THROW(early->name(), std::logic_error);
}

} // namespace
} // namespace mj
