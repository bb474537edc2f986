// The layout of a puzzle ID, 36 characters:
//
//   character 0       the version mark "S" of this layout (another layout
//                     would take another mark);
//   characters 1-31   the payload, a number below 3^64 * 6^32 (185 bits) in
//                     base 64, most significant digit first;
//   characters 32-35  CRC-24 (the OpenPGP one) of characters 0-31, in base 64.
//
// A digit is the character's place in "A-Z a-z 0-9 - _" (base64url). The
// payload is a mixed-radix number whose lowest digits are the 64 inner cells
// in cell-index order (base 3: 0 none, 1 "／", 2 "＼") and whose next are the
// 32 views in viewing-cell order (base 6). A CRC-24 catches every change
// within 24 bits in a row, so every change of one character of the text it
// covers, or of two neighbours there; a changed check character changes the
// check itself.
#include "engine/puzzle_id.h"

#include <array>
#include <cstdint>

#include "engine/answer_count.h"

namespace sorarito {

namespace {

constexpr char kVersionMark = 'S';
constexpr std::size_t kPayloadDigits = 31;
constexpr std::size_t kCheckDigits = 4;
constexpr std::size_t kCheckedLength = 1 + kPayloadDigits;
static_assert(kCheckedLength + kCheckDigits == kPuzzleIdLength);

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
static_assert(kDigits.size() == 64);

// The value of a digit character, or none for any other byte.
std::optional<std::uint32_t> digitValue(char c) {
    const std::size_t found = kDigits.find(c);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(found);
}

// A non-negative number of up to 192 bits, 32 bits a limb, lowest first:
// enough for 31 base-64 digits.
class Number {
  public:
    explicit Number(std::uint32_t value = 0) { limbs_[0] = value; }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }
    // Divides the number by `divisor` and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            remainder = remainder << 32 | *limb;
            *limb = static_cast<std::uint32_t>(remainder / divisor);
            remainder %= divisor;
        }
        return static_cast<std::uint32_t>(remainder);
    }
    bool isZero() const {
        for (const std::uint32_t limb : limbs_) {
            if (limb != 0) {
                return false;
            }
        }
        return true;
    }

  private:
    std::array<std::uint32_t, 6> limbs_{};
};

constexpr std::uint32_t kCellBase = 3;
constexpr std::uint32_t kViewBase = 6;
constexpr std::size_t kInnerCells = 64;

std::uint32_t mirrorDigit(CellCode code) {
    switch (code) {
        case kSlashMirror:
            return 1;
        case kBackslashMirror:
            return 2;
        default:
            return 0;
    }
}

constexpr std::array<CellCode, kCellBase> kMirrorOfDigit = {kEmpty, kSlashMirror, kBackslashMirror};

std::uint32_t crc24(std::string_view text) {
    std::uint32_t crc = 0xB704CE;
    for (const char c : text) {
        crc ^= std::uint32_t{static_cast<unsigned char>(c)} << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if ((crc & 0x1000000) != 0) {
                crc ^= 0x1864CFB;
            }
        }
    }
    return crc & 0xFFFFFF;
}

// Writes `value` into `digits` characters at the end of `text`.
void appendDigits(std::string& text, Number value, std::size_t digits) {
    const std::size_t first = text.size();
    text.append(digits, kDigits[0]);
    for (std::size_t i = first + digits; i-- > first;) {
        text[i] = kDigits[value.divide(64)];
    }
}

}  // namespace

std::string puzzleId(const Puzzle& puzzle) {
    std::array<std::uint32_t, kInnerCells + kViewCount> digits{};  // the lowest first
    std::size_t next = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            digits[next++] = mirrorDigit(puzzle.board.at({x, y}));
        }
    }
    for (const CellCode view : puzzle.views) {
        digits[next++] = view;
    }
    Number payload;
    for (std::size_t i = digits.size(); i-- > 0;) {
        payload.multiplyAdd(i < kInnerCells ? kCellBase : kViewBase, digits[i]);
    }
    std::string id(1, kVersionMark);
    appendDigits(id, payload, kPayloadDigits);
    appendDigits(id, Number(crc24(id)), kCheckDigits);
    return id;
}

std::optional<Puzzle> puzzleFromId(std::string_view id) {
    if (id.size() != kPuzzleIdLength || id[0] != kVersionMark) {
        return std::nullopt;
    }
    Number payload;
    std::uint32_t check = 0;
    for (std::size_t i = 1; i < kPuzzleIdLength; ++i) {
        const std::optional<std::uint32_t> digit = digitValue(id[i]);
        if (!digit) {
            return std::nullopt;
        }
        if (i < kCheckedLength) {
            payload.multiplyAdd(64, *digit);
        } else {
            check = check << 6 | *digit;
        }
    }
    if (check != crc24(id.substr(0, kCheckedLength))) {
        return std::nullopt;
    }
    Board mirrors;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            mirrors.set({x, y}, kMirrorOfDigit[payload.divide(kCellBase)]);
        }
    }
    Views views{};
    for (CellCode& view : views) {
        view = static_cast<CellCode>(payload.divide(kViewBase));
    }
    // Whatever is left was beyond the highest number an ID is written for.
    if (!payload.isZero()) {
        return std::nullopt;
    }
    const std::optional<Board> answer = findAnswer(mirrors, views);
    if (!answer) {
        return std::nullopt;
    }
    return publish(*answer);
}

}  // namespace sorarito
