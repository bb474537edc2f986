#include "ranking/name_field.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace sorarito {
namespace {

constexpr char kCodePage932[] = "CP932";  // glibc's Windows-31J
constexpr char kUtf32[] = "UTF-32LE";
constexpr char kUtf8[] = "UTF-8";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char kUnencodable = '?';

std::string utf32Bytes(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((c >> shift) & 0xFF));
        }
    }
    return bytes;
}

std::u32string fromUtf32Bytes(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        char32_t c = 0;
        for (std::size_t k = 4; k > 0; --k) {
            c = (c << 8) | static_cast<unsigned char>(bytes[i + k - 1]);
        }
        text.push_back(c);
    }
    return text;
}

// One glibc iconv conversion, opened for the lifetime of the object.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no iconv conversion from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input` as far as it goes. Returns false, with `consumed` at
    // the offending byte, when the input does not convert (an invalid or
    // unencodable sequence, or one cut off at the end).
    bool convert(std::string_view input, std::string& output, std::size_t& consumed) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        bool complete = true;
        while (inLeft > 0) {
            char buffer[64];
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                complete = false;
                break;
            }
        }
        consumed = input.size() - inLeft;
        return complete;
    }

  private:
    iconv_t handle_;
};

// Decodes `bytes` to code points; every byte that starts no valid sequence
// becomes one replacement character.
std::u32string decodeToCodePoints(std::string_view bytes, const char* encoding) {
    Converter converter(kUtf32, encoding);
    std::string utf32;
    while (!bytes.empty()) {
        std::size_t consumed = 0;
        if (converter.convert(bytes, utf32, consumed)) {
            break;
        }
        utf32 += utf32Bytes(std::u32string(1, kReplacementCharacter));
        bytes.remove_prefix(consumed + 1);
    }
    return fromUtf32Bytes(utf32);
}

}  // namespace

std::string encodeNameField(std::string_view utf8Name) {
    const std::u32string name = decodeToCodePoints(utf8Name, kUtf8);
    Converter toCodePage(kCodePage932, kUtf32);
    std::string field;
    for (std::size_t i = 0; i < name.size() && i < kNameCharacters; ++i) {
        std::string encoded;
        std::size_t consumed = 0;
        if (!toCodePage.convert(utf32Bytes(name.substr(i, 1)), encoded, consumed)) {
            encoded = std::string(1, kUnencodable);
        }
        if (field.size() + encoded.size() > kNameFieldBytes) {
            break;  // a character never straddles the end of the field
        }
        field += encoded;
    }
    field.resize(kNameFieldBytes, ' ');
    return field;
}

std::string decodeNameField(std::string_view field) {
    std::u32string name = decodeToCodePoints(field, kCodePage932);
    if (name.size() < kNameCharacters) {
        name.resize(kNameCharacters, U' ');
    }
    Converter toUtf8(kUtf8, kUtf32);
    std::string utf8;
    std::size_t consumed = 0;
    toUtf8.convert(utf32Bytes(name), utf8, consumed);  // decoded text always converts
    return utf8;
}

}  // namespace sorarito
