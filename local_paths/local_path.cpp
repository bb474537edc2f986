#include "local_paths/local_path.h"

#include <string_view>

namespace sorarito {

namespace {

// A byte of a path that is no part of a UTF-8 sequence stands in its QString
// as the lone surrogate U+DC00 + byte, U+DC80 to U+DCFF, as Python's
// "surrogateescape" keeps it: no UTF-8 text decodes to one.
constexpr char16_t kEscapedByteBase = 0xDC00;

bool isEscapedByte(char16_t unit) {
    return unit >= kEscapedByteBase + 0x80 && unit <= kEscapedByteBase + 0xFF;
}

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, 0
// when none starts there: no over-long form, no surrogate, nothing past U+10FFFF.
std::size_t utf8SequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < secondLow || second > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(bytes[i]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string localPath(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    // The text between escaped bytes goes to UTF-8 a run at a time.
    qsizetype runStart = 0;
    const auto endRun = [&](qsizetype end) {
        bytes += QStringView(path).sliced(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            ++i;  // a pair, one character of the text
        } else if (isEscapedByte(unit)) {
            endRun(i);
            bytes += static_cast<char>(unit - kEscapedByteBase);
            runStart = i + 1;
        }
    }
    endRun(path.size());
    return bytes;
}

QString pathFromLocal(const std::string& bytes) {
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = utf8SequenceLength(std::string_view(bytes).substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        path += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(i - runStart));
        path +=
            QChar(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    path += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(i - runStart));
    return path;
}

}  // namespace sorarito
