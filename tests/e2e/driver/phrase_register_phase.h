#pragma once

namespace tavrin::e2e {

class WindowUser;

// "phrase-register": a block "さくら" is typed and its accent levels noted; an accent edit of the
// block is undone with the tuning bar, leaving one step to redo. Then, through Tools > User
// Dictionary, the phrase tab, "新規登録": the headline "さくら" committed by the input method, one mora's
// accent changed with the mouse in the page's tuning editor, "登録" clicked; the dialog closed, the
// block's redo noted, the block edited and its accent read again. Reports "e2e phrase block before
// <levels>", "e2e phrase pattern <before> <after>", "e2e phrase registered <keyword line>",
// "e2e phrase redo kept <yes|no>" and "e2e phrase block after <levels>".
void phraseRegisterPhase(WindowUser& user);

}  // namespace tavrin::e2e
