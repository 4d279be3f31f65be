// The models that a subject declares beside itself. `Models` creates every one that the program links, in the order
// of their types' names (rows of one type in the order of their file), and empties those that belong to the account
// when the player signs out:
//
//     Global<MailData> MyMailData;
//     const bool kMailDataModel = modelRow(MyMailData, kClearedAtLogout);
//
// A model whose place is an inline variable in its header (or a `Singleton`) declares its row there, as an inline
// variable too, so that whatever links the model links its row.
#pragma once

#include "base/global.h"

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace mj {

/// Marks a model that belongs to the signed-in account, which `clear()` empties at sign-out.
struct ClearedAtLogout {};
inline constexpr ClearedAtLogout kClearedAtLogout;

struct ModelRow {
    /// The type's name.
    std::string_view name;
    /// What tells two rows apart: the place, or the type of a `Singleton`.
    const void* place;
    std::function<void(Globals&)> create;
    /// Empties the model at sign-out; null for one that outlives the account.
    std::function<void()> clear;
};

/// In the order of creation. Two rows of one place throw `std::logic_error`.
std::vector<ModelRow> modelRows();

namespace detail {
bool addModelRow(ModelRow row);
} // namespace detail

/// The row of a model in `place`, made with no arguments.
template <class T>
bool modelRow(Global<T>& place) {
    return detail::addModelRow({serviceName<T>(), &place, [&place](Globals& globals) { globals.create(place); }, {}});
}
template <class T>
bool modelRow(Global<T>& place, ClearedAtLogout) {
    return detail::addModelRow({serviceName<T>(), &place, [&place](Globals& globals) { globals.create(place); },
                                [&place] { place->clear(); }});
}

/// The row of a model that goes by its class's name.
template <class T>
requires std::derived_from<T, Singleton<T>>
bool modelRow() {
    return detail::addModelRow({serviceName<T>(), &typeid(T), [](Globals& globals) { globals.create<T>(); }, {}});
}
template <class T>
requires std::derived_from<T, Singleton<T>>
bool modelRow(ClearedAtLogout) {
    return detail::addModelRow({serviceName<T>(), &typeid(T), [](Globals& globals) { globals.create<T>(); },
                                [] { T::getInstance().clear(); }});
}

} // namespace mj
