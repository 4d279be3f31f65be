// The typed door to a popup: its tag and the type of the data it opens with. A popup class is a door of its own; code
// that cannot see the class, as src/app cannot see the popups of src/screens, opens a declared door instead:
//
//     using MailDetailDoor = Door<WindowTag::MailDetailPopu, MailDetail>;
//
// declared beside the data type, in the lowest folder that opens it. The popup class names the door as its data
// (`Popup<MailDetailPopu, MailDetailDoor>`), and so must agree with it, and the window table's row says at run time
// which data type it takes.
#pragma once

#include "ui/windows/window_tag.h"

#include <concepts>
#include <typeinfo>
#include <vector>

namespace mj {

/// The data of a popup that opens on nothing.
struct NoData {};

template <WindowTag Tag, class D = NoData>
struct Door {
    static constexpr WindowTag kTag = Tag;
    using Data = D;
};

/// A door, or a popup class, which names `kTag` and `Data` just as a door does.
template <class D>
concept WindowDoor = requires {
    requires std::same_as<std::remove_cv_t<decltype(D::kTag)>, WindowTag>;
    typename D::Data;
};

/// A door that some code of the program opens.
struct OpenedDoor {
    WindowTag tag;
    const std::type_info* data;
    /// Opened by its popup class, which must have a row; a declared door may wait for its popup.
    bool popupClass;
};

/// Every door that code linked into the program opens, gathered before `main` runs, in no particular order.
const std::vector<OpenedDoor>& openedDoors();

namespace detail {
bool listOpenedDoor(OpenedDoor door);

/// Each door that `WindowManager::open` is instantiated for lists itself once, at start-up.
template <WindowDoor D, bool PopupClass>
inline const bool kDoorListed = listOpenedDoor({D::kTag, &typeid(typename D::Data), PopupClass});
} // namespace detail

} // namespace mj
