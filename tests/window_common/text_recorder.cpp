// Linked into a window test, this records every text the test's windows ask Qt
// to translate, so that a later check can tell whether lupdate finds each of
// them. It writes one JSON object a line, {"context", "source", "comment"}, to
// the file that SORARITO_RECORDED_TEXTS names; without it, it does nothing.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTranslator>

namespace {

// Translates nothing: every text stays as written, so the tests see the
// windows exactly as without it.
class RecordingTranslator : public QTranslator {
  public:
    RecordingTranslator(const QString& path, QObject* parent) : QTranslator(parent), file_(path) {
        file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override {
        const QJsonObject text{{"context", QString::fromUtf8(context)},
                               {"source", QString::fromUtf8(sourceText)},
                               {"comment", QString::fromUtf8(disambiguation)}};
        const QByteArray line = QJsonDocument(text).toJson(QJsonDocument::Compact) + '\n';
        if (!written_.contains(line)) {
            written_.insert(line);
            file_.write(line);
            file_.flush();
        }
        return {};
    }

  private:
    mutable QFile file_;
    mutable QSet<QByteArray> written_;
};

void installRecordingTranslator() {
    const QString path = qEnvironmentVariable("SORARITO_RECORDED_TEXTS");
    if (!path.isEmpty()) {
        QCoreApplication::installTranslator(
            new RecordingTranslator(path, QCoreApplication::instance()));
    }
}

}  // namespace

// Runs as soon as the test's QApplication exists, before any window is built.
Q_COREAPP_STARTUP_FUNCTION(installRecordingTranslator)
