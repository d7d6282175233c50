#include "main_window/view/main_page_objects.h"

// The text pane: the text blocks' cards and their field commands.

namespace tavrin {

QWidget* MainPageComposition::buildTextEditor() {
  Objects& o = *objects_;
  o.textEditor = std::make_unique<TextEditorServices>(TextEditorServices{
      .controller = *o.textBlocks,
      .commands = *o.fieldCommands,
      .player = *o.playback,
      .illust = o.illustStyle,
      .characterList = *o.textPaneCharacters,
      .readiness = *o.readiness,
      .alerts = *o.dialogs,
      .clock = o.clock,
  });
  auto* textEditor = new TextEditorMain(*o.textEditor, *o.icons);
  textEditor->setObjectName(QStringLiteral("textEditorMain"));
  return textEditor;
}

}  // namespace tavrin
