#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorarito {

// The game's settings file as text: the "key=value" lines of its [General]
// section (lines before any section belong to it too), in their order. Values
// are kept as the text they are; nothing in them is ever decoded, so a
// damaged or hostile file can only be read as unknown values.
using OptionLines = std::vector<std::pair<std::string, std::string>>;

// Lines without "=", lines of other sections and comments are skipped; white
// space around keys and values is dropped.
OptionLines readOptionsText(std::string_view text);

// The file's text for `lines`: the [General] section alone.
std::string optionsText(const OptionLines& lines);

// The value of `key`, the last one when it stands more than once; empty when
// it is missing.
std::string_view optionValue(const OptionLines& lines, std::string_view key);

// Sets `key` to `value`, replacing its value where it stands, else adding it.
void setOption(OptionLines& lines, std::string_view key, std::string_view value);

}  // namespace sorarito
