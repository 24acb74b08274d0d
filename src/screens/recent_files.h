// The files last opened or saved, most recent first, kept between runs in
// the program's one settings file (~/.config/Quorvel/Quorvel.conf).
//
//   RecentFiles::Instance().Add(path);           // after an open or a save
//   for (const QString& path : RecentFiles::Instance().Paths()) menu.add(path);
//   const int id = RecentFiles::Instance().Subscribe([&] { rebuild the menu });
//
// A file appears once however it was reached (through a link, a relative
// path): files are compared by their canonical path.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace quorvel {

// Where the program keeps its settings.
QString SettingsFilePath();

class RecentFiles {
 public:
  static constexpr int kLimit = 8;

  // The program's list, kept in SettingsFilePath().
  static RecentFiles& Instance();

  explicit RecentFiles(QString settings_file);
  RecentFiles(const RecentFiles&) = delete;
  RecentFiles& operator=(const RecentFiles&) = delete;

  // Tests keep their list in a file of their own.
  void SetSettingsFile(const QString& settings_file);

  QStringList Paths() const;
  // Puts path first (moving it there when it is already listed) and keeps
  // the first kLimit.
  void Add(const QString& path);
  // False when path was not listed.
  bool Remove(const QString& path);

  // change runs after every change of the list; the id unsubscribes it.
  int Subscribe(std::function<void()> change);
  void Unsubscribe(int id);

 private:
  void Store(const QStringList& paths);

  QString settings_file_;
  std::map<int, std::function<void()>> subscribers_;
  int next_id_ = 1;
};

}  // namespace quorvel
