#pragma once

#include <optional>
#include <string_view>

// The character an HTML 4.01 named character reference ("amp", "eacute")
// stands for; nothing for a name HTML 4.01 does not define.
std::optional<char16_t> namedReference(std::string_view name);
