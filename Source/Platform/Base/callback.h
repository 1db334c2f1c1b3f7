#pragma once

#include <functional>

namespace kelbrin {

using Callback = std::function<void()>;

} // namespace kelbrin
