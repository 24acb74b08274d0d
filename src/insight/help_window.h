// The help of one method screen: what the method does, the steps in plain
// words, what each message means and the keys, as simple HTML shipped in the
// program's resources (:/help/<page>.html). It never blocks the screen it
// explains: the user can read and type at the same time.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <string>

namespace quorvel {

class HelpWindow : public QTextBrowser {
 public:
  // page: "entropy", "saw", "topsis", "electre", "menu", "steps" or
  // "what_if"; screen: the caption of the window it explains, for the title.
  HelpWindow(const std::string& page, const std::string& screen);

  // Turns to page unless it is already shown.
  void ShowPage(const std::string& page);

  // Shows and raises the window beside near (a screen's window), or where
  // the user last left it.
  void ShowNear(const QWidget* near);

  // The page's address, for tests and for links between pages.
  static QUrl PageUrl(const std::string& page);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Every page ends with the same part (messages, keys), kept once.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  bool placed_ = false;
};

}  // namespace quorvel
