#pragma once

#include <QString>

namespace tavrin::SerifTuningBarTexts {

// The tuning bar's labels. Undo carries an ideographic space on each side, so that its face is as
// wide as the others.
inline QString play() { return QStringLiteral("再生"); }
inline QString stop() { return QStringLiteral("停止"); }
inline QString exportAudio() { return QStringLiteral("書き出し"); }
inline QString previousSentence() { return QStringLiteral("前の文"); }
inline QString nextSentence() { return QStringLiteral("次の文"); }
inline QString undo() { return QStringLiteral("\u3000戻す\u3000"); }
inline QString redo() { return QStringLiteral("やり直し"); }
inline QString reset() { return QStringLiteral("初期化"); }
inline QString deletePauses() { return QStringLiteral("ポーズ\n削除"); }
inline QString resetAll() { return QStringLiteral("すべて初期化"); }
inline QString resetVolume() { return QStringLiteral("音量を初期化"); }
inline QString resetSpeed() { return QStringLiteral("話速を初期化"); }
inline QString resetPitch() { return QStringLiteral("高さを初期化"); }
inline QString resetEmph() { return QStringLiteral("抑揚を初期化"); }
inline QString resetStyle(const QString& styleName) { return styleName + QStringLiteral("を初期化"); }

}  // namespace tavrin::SerifTuningBarTexts
