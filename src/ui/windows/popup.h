// The base of every popup class: it names its tag and its data, so that opening it with other data does not compile.
//
//     class ShopPopu : public Popup<ShopPopu, ShopData> {
//     public:
//         static constexpr WindowTag kTag = WindowTag::ShopPopu;
//         using Popup::Popup;
//     protected:
//         void fill(const ShopData& data) override;
//     };
//
// opens with `WindowManager::open<ShopPopu>(ShopData{...}, style)`. A popup that code of a lower folder opens names
// that folder's door in place of the data (`Popup<MailDetailPopu, MailDetailDoor>`), and its tag must be the door's.
//
// Set-up: `fill` runs once, when the popup is made, with the data given, or with `Data{}` when the opener gave none.
// A popup that is opened again while it is still there, shown or kept hidden, gets `refill` instead, which by default
// leaves what it shows as it is.
//
// The layout's close button, "btn_close" or "close_btn" wherever it lies, or the way back of a page over the whole
// screen, "btn_back", dismisses the popup; a class that answers it otherwise binds it again. The one lookup is
// `find<T>(path)`, which throws `std::logic_error` naming the path that is missing (`tryFind<T>` for a control that
// some layouts lack).
//
// A subclass whose data is the same names only its own `kTag`. One whose data extends its parent's derives from
// `Popup<Self, ItsData, Parent>`, and its `fill` calls the parent's.
#pragma once

#include "ui/widgets/button.h"
#include "ui/windows/game_window.h"
#include "ui/windows/window_door.h"

#include <any>

namespace mj {

namespace detail {
template <class D>
struct DoorData {
    using type = D;
};
template <WindowDoor D>
struct DoorData<D> {
    using type = typename D::Data;
};
} // namespace detail

template <class Self, class DataOrDoor, std::derived_from<GameWindow> Base = GameWindow>
class Popup : public Base {
public:
    using Data = typename detail::DoorData<DataOrDoor>::type;

    explicit Popup(std::string_view layout) : Base(layout) {
        static_assert(std::derived_from<Self, Popup>, "a popup names itself as the first argument of its base");
        static_assert(WindowDoor<Self>, "a popup names its tag: static constexpr WindowTag kTag");
        if constexpr (WindowDoor<DataOrDoor>)
            static_assert(Self::kTag == DataOrDoor::kTag, "a popup's tag is that of the door it names");
        for (const std::string_view name : {"btn_close", "close_btn", "btn_back"})
            if (auto* close = this->template tryFind<Button>(name)) close->setOnClick([this] { this->dismiss(); });
    }

protected:
    /// Sets the popup up, once, before it first shows.
    virtual void fill(const Data& data) = 0;
    /// The popup is opened again while it is there.
    virtual void refill(const Data& /*data*/) {}

private:
    void initWindow(const std::any& data) override {
        given(data, [this](const Data& typed) { fill(typed); });
    }
    void updateWindow(const std::any& data) override {
        given(data, [this](const Data& typed) { refill(typed); });
    }

    template <class Run>
    void given(const std::any& data, const Run& run) {
        if (!data.has_value()) return run(Data{});
        if (const Data* typed = std::any_cast<Data>(&data)) return run(*typed);
        throwWrongWindowData(this->tag(), data.type());
    }
};

} // namespace mj
