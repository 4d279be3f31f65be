// The vocabulary in which a packet describes its fields once, for reading, writing and logging alike:
//
//     void wire(auto& io) { io.byte(iCard).int16(iIsTing); }
//
// Reading fills the fields of a default-constructed packet. Writing works on a copy of the packet.
#pragma once

#include "base/enum_from.h"
#include "protocol/operation.h"
#include "protocol/seat.h"
#include "protocol/tile.h"
#include "protocol/user_id.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace mj {

/// The size in bytes of a signed, big-endian number.
enum class Width { Byte = 1, Int16 = 2, Int32 = 4, Int64 = 8 };

/// How a text travels, and how much of it a log may show.
enum class TextKind { Plain, Secret, Compressed };

class Wire {
public:
    virtual ~Wire() = default;

    virtual bool reading() const { return false; }
    /// True once a reader has used up its body.
    virtual bool atEnd() const { return false; }

    /// A field is an integer, an enum, a duration, a tile, a seat, a user id, or a bool that is true for exactly 1.
    /// It reads as `fallback` when the body ends before it. Negative operation bits read as none.
    Wire& byte(auto& field, int fallback = -1) { return number(Width::Byte, field, fallback); }
    Wire& int16(auto& field, int fallback = -1) { return number(Width::Int16, field, fallback); }
    Wire& int32(auto& field, int fallback = -1) { return number(Width::Int32, field, fallback); }
    Wire& int64(auto& field, int fallback = -1) { return number(Width::Int64, field, fallback); }
    template <class T>
    Wire& number(Width width, T& field, int fallback = -1);

    /// A number that no record keeps: `value` is written, and whatever is read is dropped.
    Wire& filler(Width width, int value = 0) { return number(width, value); }

    Wire& string(std::string& field) { return text(field, TextKind::Plain); }
    /// A string that no log may show.
    Wire& secret(std::string& field) { return text(field, TextKind::Secret); }
    /// A compressed string; no log shows it either, since the web API's texts carry the session key.
    Wire& compressed(std::string& field) { return text(field, TextKind::Compressed); }

    /// A count, then `each(item)` for that many items. A list ends when the body does, whatever its count says.
    template <class T>
    Wire& list(Width countWidth, std::vector<T>& items, auto each);
    /// A list of items that have a `wire` of their own.
    template <class T>
    Wire& list(Width countWidth, std::vector<T>& items) {
        return list(countWidth, items, [this](T& item) { item.wire(*this); });
    }
    /// Exactly `count` items, which the caller has sent or knows; a writer pads a shorter list with default items.
    template <class T>
    Wire& repeat(std::int64_t count, std::vector<T>& items, auto each);

    /// A flag, then `each(value)` when the flag is exactly 1.
    template <class T>
    Wire& optional(Width flagWidth, std::optional<T>& field, auto each);
    template <class T>
    Wire& optional(Width flagWidth, std::optional<T>& field) {
        return optional(flagWidth, field, [this](T& value) { value.wire(*this); });
    }

    Wire& tiles(Width countWidth, Tiles& tiles);
    /// A list of tiles of which a reader keeps no more than a hand can hold.
    Wire& hand(Width countWidth, Tiles& tiles);
    Wire& userIds(Width countWidth, std::vector<UserId>& ids);
    Wire& strings(Width countWidth, std::vector<std::string>& texts);

protected:
    /// Writes `value` or reads a number, and gives what was written or read.
    virtual std::int64_t transferNumber(Width width, std::int64_t value, int fallback) = 0;
    virtual void transferText(std::string& field, TextKind kind) = 0;

private:
    Wire& text(std::string& field, TextKind kind) {
        transferText(field, kind);
        return *this;
    }
};

/// The value of a field that this layout always carries, although other layouts of the same record do not.
template <class T>
T& present(std::optional<T>& field) {
    return field ? *field : field.emplace();
}

template <class T>
Wire& Wire::number(Width width, T& field, int fallback) {
    const auto transfer = [&](std::int64_t value) { return transferNumber(width, value, fallback); };
    if constexpr (std::is_same_v<T, bool>) {
        field = transfer(field) == 1;
    } else if constexpr (std::is_same_v<T, OpValue>) {
        const std::int64_t bits = transfer(field);
        field = bits < 0 ? kOpeCancel : static_cast<OpValue>(bits);
    } else if constexpr (std::is_same_v<T, Tile>) {
        field = Tile{static_cast<int>(transfer(field.value()))};
    } else if constexpr (std::is_same_v<T, UserId> || std::is_same_v<T, ServerSeat>) {
        field = T{static_cast<int>(transfer(field.value))};
    } else if constexpr (std::is_same_v<T, std::chrono::seconds>) {
        field = T{transfer(field.count())};
    } else if constexpr (Listed<T>) {
        // A number that names no value leaves the field's default, which reading starts from.
        field = enumFrom(transfer(static_cast<std::int64_t>(field)), field);
    } else {
        static_assert(std::is_integral_v<T> || Open<T>, "a number that travels needs enumValues or kAnyNumberIs");
        // Going by way of the signed type keeps the top bit of an unsigned field.
        field = static_cast<T>(transfer(static_cast<std::make_signed_t<T>>(field)));
    }
    return *this;
}

template <class T>
Wire& Wire::list(Width countWidth, std::vector<T>& items, auto each) {
    auto count = static_cast<std::int64_t>(items.size());
    return number(countWidth, count).repeat(count, items, each);
}

template <class T>
Wire& Wire::repeat(std::int64_t count, std::vector<T>& items, auto each) {
    for (std::int64_t i = 0; i < count && !atEnd(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        each(index < items.size() ? items[index] : items.emplace_back());
    }
    return *this;
}

template <class T>
Wire& Wire::optional(Width flagWidth, std::optional<T>& field, auto each) {
    bool isPresent = field.has_value();
    number(flagWidth, isPresent);
    if (isPresent) each(present(field));
    return *this;
}

} // namespace mj
