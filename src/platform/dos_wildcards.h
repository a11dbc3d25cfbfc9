#pragma once
// DOS wildcard masks for folder listings: "*" stands for any run of
// characters, "?" for one character, letters match without regard to case;
// "NAME.*" also takes a NAME without an extension, so "*.*" matches every
// name. Masks joined by ";" match a name that any of them matches
// ("*.CSV;*.EPW"; no DOS name holds a ";"). Matching takes time proportional to name length times mask length
// at most, whatever the mask.
#include <string_view>

namespace suntally {

bool dosWildcardMatch(std::string_view mask, std::string_view name);

}  // namespace suntally
