// Reading back the stand-in's own state file. The file is the stand-in's, not a peer's, so it is read strictly: a
// value of another kind than the one written, or out of its range, is damage, which throws `DamagedState` naming where
// it lies, and never becomes a default that a later save would keep in the place of what was there. A field that is
// absent keeps its default, as in a file written before the field was added.
#pragma once

#include "base/enum_from.h"
#include "base/json.h"
#include "protocol/user_id.h"

#include <concepts>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mj::standin {

/// What keeps a state file from being read whole: where in it, as "accounts[3].money", and what is wrong there.
class DamagedState : public std::exception {
public:
    explicit DamagedState(std::string problem);

    /// Names the part that holds the damage, the innermost first: `within("money")`, then `within(3)`, then
    /// `within("accounts")`.
    void within(std::string_view key);
    void within(std::size_t position);
    const std::string& where() const { return m_where; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    void describe();

    std::string m_where;
    std::string m_problem;
    std::string m_what;
};

/// Runs `read`, and names `part` (a member's key or a list's position) in the damage that it finds.
template <class Read>
decltype(auto) readWithin(const auto& part, Read&& read) {
    try {
        return read();
    } catch (DamagedState& damage) {
        damage.within(part);
        throw;
    }
}

/// The state file's object in `text`. Anything else is damage, and so is a name that an object gives twice, at its
/// place: reading would take one of the two and the next save would drop the other.
Json decodeStored(std::string_view text);

/// The values of a stored number that play can carry on from, adding to them without overflow; anything outside is
/// damage.
template <std::integral T>
struct Range {
    T least = std::numeric_limits<T>::min();
    T most = std::numeric_limits<T>::max();
};

/// A count that only grows, or a purse of coins, which play never takes below zero.
template <std::integral T>
inline constexpr Range<T> kNotNegative{.least = 0};

/// A moment in seconds since 1970 that play counts from or shows as a date: none before, and none after the year 9999.
inline constexpr Range<std::int64_t> kStoredTimes{.least = 0, .most = 253'402'300'799};

// An absent value gives `fallback`; one of another kind, or out of range, is damage.
int storedInt(const Json& value, int fallback = 0);
std::int64_t storedInt64(const Json& value, std::int64_t fallback = 0);
bool storedBool(const Json& value, bool fallback = false);
std::string storedString(const Json& value, std::string_view fallback = {});
/// Any id that the wire can carry; whether it belongs to anyone is for the reader to know.
UserId storedUserId(const Json& value, UserId fallback = {});

/// One that has no fallback must be there.
template <Listed E>
E storedEnum(const Json& value, std::optional<E> fallback = std::nullopt) {
    if (value.isNull()) {
        if (!fallback) throw DamagedState("is missing");
        return *fallback;
    }
    const int number = storedInt(value);
    const auto known = knownEnum<E>(number);
    if (!known) throw DamagedState(std::to_string(number) + " is none of the values it may take");
    return *known;
}

/// The members of an object, which a list's item must be.
const Json& storedObject(const Json& value);
/// The items of a list; an absent list has none.
const std::vector<Json>& storedList(const Json& value);
/// The items of a list that holds `size` of them, as every one of its kind does; an absent list has none.
const std::vector<Json>& storedList(const Json& value, std::size_t size);

/// Calls `read` with each item of a list, naming its position in what it finds.
template <std::invocable<const Json&> Read>
void eachStored(const Json& list, Read&& read) {
    const std::vector<Json>& items = storedList(list);
    for (std::size_t position = 0; position < items.size(); ++position)
        readWithin(position, [&] { read(items[position]); });
}

// Each kind read into its place, which keeps what it holds when the file has nothing for it. A record of the stand-in's
// own adds `void restore(const Json&, Record&)` beside it, in this namespace, for the lists that hold it.

void restore(const Json& saved, int& value);
void restore(const Json& saved, std::int64_t& value);
void restore(const Json& saved, bool& value);
void restore(const Json& saved, std::string& value);
void restore(const Json& saved, UserId& value);

/// A number within `range`; an absent one keeps its place's value, which must lie within it too.
template <std::integral T>
void restore(const Json& saved, T& value, Range<T> range) {
    restore(saved, value);
    if (value < range.least || value > range.most)
        throw DamagedState(std::to_string(value) + " is out of the range " + std::to_string(range.least) + " to " +
                           std::to_string(range.most));
}

template <Listed E>
void restore(const Json& saved, E& value) {
    value = storedEnum(saved, std::optional(value));
}

template <class T>
void restore(const Json& saved, std::set<T>& values) {
    eachStored(saved, [&](const Json& item) {
        T value{};
        restore(item, value);
        values.insert(std::move(value));
    });
}

/// Each item read as `restore(item, place, more...)` reads it, such as within a `Range`.
template <class T, class... More>
void restore(const Json& saved, std::vector<T>& values, const More&... more) {
    eachStored(saved, [&](const Json& item) { restore(item, values.emplace_back(), more...); });
}

/// As pairs, since JSON keys are texts. No two pairs hold one key. `more` is for the values, as for a list's items.
template <class K, class V, class... More>
void restore(const Json& saved, std::map<K, V>& values, const More&... more) {
    eachStored(saved, [&](const Json& item) {
        const std::vector<Json>& pair = storedList(item, 2);
        if (pair.empty()) throw DamagedState("should be a pair of a key and a value");
        K key{};
        readWithin(std::size_t{0}, [&] { restore(pair[0], key); });
        const auto [value, added] = values.try_emplace(key);
        if (!added) throw DamagedState("holds a key that an earlier pair holds");
        readWithin(std::size_t{1}, [&] { restore(pair[1], value->second, more...); });
    });
}

/// The member `key` of an object into its place, read as `restore(member, field, more...)` reads it.
template <class T, class... More>
void restoreField(const Json& fields, std::string_view key, T& field, const More&... more) {
    readWithin(key, [&] { restore(fields[key], field, more...); });
}

} // namespace mj::standin
