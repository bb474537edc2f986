#pragma once

#include <string>
#include <string_view>

namespace sorarito {

// The 10-byte name field of a ranking record, in code page 932 as Windows
// writes it (Windows-31J).
inline constexpr int kNameFieldBytes = 10;
inline constexpr int kNameCharacters = 10;

// The name's first 10 characters, encoded character by character for as long
// as they fit the field, then filled with spaces to 10 bytes. A character the
// code page cannot hold is stored as "?".
std::string encodeNameField(std::string_view utf8Name);

// The field's text filled with spaces to 10 characters. A byte that does not
// decode reads as U+FFFD; the bytes after it are decoded afresh.
std::string decodeNameField(std::string_view field);

}  // namespace sorarito
