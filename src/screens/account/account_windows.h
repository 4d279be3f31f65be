// The rows of the account's popups: the login choice and the phone forms.
#pragma once

namespace mj {

class WindowConfigMap;

void registerAccountWindows(WindowConfigMap& windows);

} // namespace mj
