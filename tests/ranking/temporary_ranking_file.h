#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace sorarito {

// A ranking file in a directory of its own that goes when the test ends.
class TemporaryRankingFile {
  public:
    QString path() const { return dir_.filePath(QStringLiteral("73526.rnk")); }
    QString dirPath() const { return dir_.path(); }

    void write(const std::string& bytes) const { writeTo(path(), bytes); }
    std::string read() const { return readFrom(path()); }

    static void writeTo(const QString& path, const std::string& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    static std::string readFrom(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }

    bool exists() const { return QFile::exists(path()); }

    // The names of everything in the directory, the ranking file included.
    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir dir_;
};

// A record's 12 bytes from its name field and its seconds.
inline std::string recordBytes(const std::string& nameField, std::int16_t seconds) {
    const auto value = static_cast<std::uint16_t>(seconds);
    return nameField + std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Fifteen copies of one record.
inline std::string fileOf(const std::string& record) {
    std::string bytes;
    for (int i = 0; i < 15; ++i) {
        bytes += record;
    }
    return bytes;
}

}  // namespace sorarito
