#include "game_window/game_file_fault_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "window_common/file_failure_text.h"

namespace sorarito {
namespace {

using Kind = GameFileFault::Kind;

QString translated(const char* text) {
    return QCoreApplication::translate("GameFile", text);
}

struct FaultWords {
    Kind kind;
    const char* text;  // "%1" is the fault's name, where it has one
};

// The faults told in a sentence of their own.
constexpr FaultWords kFaultWords[] = {
    {Kind::TooLarge, QT_TRANSLATE_NOOP("GameFile", "ファイルが 64 KiB を超えています")},
    {Kind::NotObject, QT_TRANSLATE_NOOP("GameFile", "JSON のオブジェクトではありません")},
    {Kind::NotGameFile, QT_TRANSLATE_NOOP("GameFile", "ソラリトのゲームファイルではありません")},
    {Kind::NewerVersion, QT_TRANSLATE_NOOP("GameFile", "新しい版のゲームで書かれています")},
    {Kind::UnknownVersion,
     QT_TRANSLATE_NOOP("GameFile", "このゲームの知らない版のゲームファイルです")},
    {Kind::UnknownState,
     QT_TRANSLATE_NOOP("GameFile", "状態が playing、solved、composing のどれでもありません")},
    {Kind::NoPuzzleId, QT_TRANSLATE_NOOP("GameFile", "問題の ID がありません")},
    {Kind::BrokenPuzzleId, QT_TRANSLATE_NOOP("GameFile", "問題の ID が壊れています")},
    {Kind::UnknownLevel, QT_TRANSLATE_NOOP("GameFile", "レベルが 0、1、2 のどれでもありません")},
    {Kind::SecondsOutOfRange,
     QT_TRANSLATE_NOOP("GameFile", "秒数が 0 から 2,147,483,647 までの整数ではありません")},
    {Kind::Malformed, QT_TRANSLATE_NOOP("GameFile", "項目「%1」の形が正しくありません")},
    {Kind::MirrorOffGrid, QT_TRANSLATE_NOOP("GameFile", "鏡が盤の外にあります")},
    {Kind::TwoMirrorsInACell, QT_TRANSLATE_NOOP("GameFile", "一つのマスに鏡が二つあります")},
    {Kind::UnknownPerson, QT_TRANSLATE_NOOP("GameFile", "Ａ から Ｅ のほかの人がいます")},
    {Kind::PersonOffGrid, QT_TRANSLATE_NOOP("GameFile", "%1 が盤の外にいます")},
    {Kind::PersonOnMirror, QT_TRANSLATE_NOOP("GameFile", "%1 が鏡の上にいます")},
    {Kind::TwoPersonsInACell, QT_TRANSLATE_NOOP("GameFile", "一つのマスに二人がいます")},
    {Kind::MarkOffGrid, QT_TRANSLATE_NOOP("GameFile", "印が盤の外にあります")},
    {Kind::MarkOnMirror, QT_TRANSLATE_NOOP("GameFile", "鏡のマスに印があります")},
    {Kind::MarkOnPerson, QT_TRANSLATE_NOOP("GameFile", "人のいるマスに印があります")},
    {Kind::TwoMarksInACell, QT_TRANSLATE_NOOP("GameFile", "一つのマスに印が二つあります")},
    {Kind::MarksWhileComposing, QT_TRANSLATE_NOOP("GameFile", "作成中の問題に印があります")},
    {Kind::MirrorsOutsideComposing,
     QT_TRANSLATE_NOOP("GameFile", "作成中でないのに鏡の一覧があります")},
    {Kind::SolvedBoardNoAnswer,
     QT_TRANSLATE_NOOP("GameFile", "解かれた盤が問題の見え方と合いません")},
};

// The fault itself, wherever it stands.
QString faultText(const GameFileFault& fault) {
    if (fault.kind == Kind::File) {
        return fileFailureText(fault.file);
    }
    if (fault.kind == Kind::NotJson) {
        QJsonParseError error;
        error.error = fault.jsonError;
        error.offset = fault.byte;
        return translated(QT_TRANSLATE_NOOP("GameFile", "JSON として読めません（%2 バイト目：%1）"))
            .arg(error.errorString())
            .arg(fault.byte);
    }
    const auto* words =
        std::find_if(std::begin(kFaultWords), std::end(kFaultWords),
                     [&fault](const FaultWords& w) { return w.kind == fault.kind; });
    const QString text = translated(words->text);
    return fault.name.empty() ? text : text.arg(QString::fromStdString(fault.name));
}

}  // namespace

QString gameFileFaultText(const GameFileFault& fault) {
    switch (fault.list) {
        case GameFileFault::StepList::Undo:
            return translated(QT_TRANSLATE_NOOP("GameFile", "元に戻す手順の %1 番目：%2"))
                .arg(fault.step)
                .arg(faultText(fault));
        case GameFileFault::StepList::Redo:
            return translated(QT_TRANSLATE_NOOP("GameFile", "やり直す手順の %1 番目：%2"))
                .arg(fault.step)
                .arg(faultText(fault));
        case GameFileFault::StepList::None:
            break;
    }
    return faultText(fault);
}

}  // namespace sorarito
