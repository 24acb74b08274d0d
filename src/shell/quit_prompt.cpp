/*
 * Collects the modified problems that have a file, asks about them in one box, and turns the
 * answer and the results of saving into a single yes or no.
 */
#include "shell/quit_prompt.h"

#include <vector>

#include "platform/toolkit/toolkit.h"
#include "screens/problem_document.h"

namespace quorvel {

bool MayQuit() {
  std::vector<ProblemDocument*> unsaved;
  for (ProblemDocument* document : ProblemDocument::All()) {
    if (!document->Path().isEmpty() && document->Modified()) unsaved.push_back(document);
  }
  if (unsaved.empty()) return true;
  std::string text = unsaved.size() == 1 ? "This file has changes that are not saved:\n"
                                         : "These files have changes that are not saved:\n";
  for (const ProblemDocument* document : unsaved) {
    text += "\n" + document->FileName().toStdString();
  }
  switch (App().GetDialogs().AskSaveAll(text, App().Title())) {
    case SaveAllAnswer::Discard:
      return true;
    case SaveAllAnswer::Cancel:
      return false;
    case SaveAllAnswer::SaveAll:
      break;
  }
  bool saved_all = true;
  // Save stands before && so that it runs for every document: if the second of three fails, the
  // third is still saved and the result stays false.
  for (ProblemDocument* document : unsaved) saved_all = document->Save() && saved_all;
  return saved_all;
}

}  // namespace quorvel
