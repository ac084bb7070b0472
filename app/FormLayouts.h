#pragma once
// The stored layouts of the program's windows (resources/forms/*.txt), compiled into the program.
#include <optional>
#include <string_view>

namespace vexa {

// The layout stored for a form class (by its class name), or nothing.
std::optional<std::string_view> FormLayout(std::string_view class_name);

}  // namespace vexa
