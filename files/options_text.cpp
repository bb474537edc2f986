/*
 * Turns settings text into an ordered list of key and value pairs and back. A round trip keeps the
 * order and repeated keys but loses comments, other sections and surrounding white space. Among
 * repeated keys a lookup takes the last, while setting a key changes all of them, so both agree
 * afterwards.
 */
#include "files/options_text.h"

#include <algorithm>

namespace sorarito {
namespace {

// Including '\r' lets lines ending in "\r\n" read the same as those ending in "\n".
constexpr std::string_view kWhiteSpace = " \t\r";
constexpr std::string_view kGeneralSection = "[General]";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

OptionLines readOptionsText(std::string_view text) {
    OptionLines lines;
    bool inGeneral = true;
    while (!text.empty()) {
        // Without a further '\n', find gives npos and the minimum makes the rest the last line.
        // The minimum below likewise keeps remove_prefix within the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.starts_with('[')) {
            inGeneral = line == kGeneralSection;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inGeneral || equals == std::string_view::npos || line.starts_with(';') ||
            line.starts_with('#')) {
            continue;
        }
        // Only the first '=' divides the line: "a=b=c" gives key "a" and value "b=c".
        lines.emplace_back(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
    return lines;
}

std::string optionsText(const OptionLines& lines) {
    std::string text = std::string(kGeneralSection) + '\n';
    for (const auto& [key, value] : lines) {
        text += key + '=' + value + '\n';
    }
    return text;
}

std::string_view optionValue(const OptionLines& lines, std::string_view key) {
    const auto found = std::find_if(lines.rbegin(), lines.rend(),
                                    [key](const auto& line) { return line.first == key; });
    // The view points into `lines`, so it must not be used after that entry is changed or removed.
    return found == lines.rend() ? std::string_view{} : std::string_view(found->second);
}

void setOption(OptionLines& lines, std::string_view key, std::string_view value) {
    bool set = false;
    for (auto& line : lines) {
        if (line.first == key) {
            line.second = value;
            set = true;
        }
    }
    if (!set) {
        lines.emplace_back(key, value);
    }
}

}  // namespace sorarito
