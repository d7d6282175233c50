#pragma once

namespace tavrin::e2e {

class WindowUser;

// "word-register": a block of Latin letters is typed and its analysed reading noted; then, through
// Tools > User Dictionary, "新規登録", the headline typed and a reading of our own committed by the
// input method, "登録" clicked; the dialog closed, the block edited, and its analysis read again. Reports
// "e2e word reading before <kana>", "e2e word registered <line>" and "e2e word reading after <kana>".
void wordRegisterPhase(WindowUser& user);

}  // namespace tavrin::e2e
