// The rows of the mail box and of the letter it opens.
#pragma once

namespace mj {

class WindowConfigMap;

void registerMailWindows(WindowConfigMap& windows);

} // namespace mj
