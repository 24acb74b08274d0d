/*
 * Keeps a short list of paths in an INI file and tells subscribers when it changes. The class
 * holds no copy of the list: Add and Remove fetch it through Paths, edit it and hand it to Store,
 * which writes it and then runs the callbacks. Entries are compared through Key, so two spellings
 * of one existing file count as one.
 */
#include "screens/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <vector>

namespace quorvel {
namespace {

const QString kRecentKey = QStringLiteral("recentFiles");

// One spelling per file: its canonical path while it exists, else the
// cleaned absolute path it had.
QString Key(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quorvel/Quorvel.conf");
}

RecentFiles& RecentFiles::Instance() {
  static RecentFiles recent(SettingsFilePath());
  return recent;
}

RecentFiles::RecentFiles(QString settings_file) : settings_file_(std::move(settings_file)) {}

// Subscribers are not told of the switch; the next call of Paths reads the new file.
void RecentFiles::SetSettingsFile(const QString& settings_file) {
  settings_file_ = settings_file;
}

QStringList RecentFiles::Paths() const {
  const QSettings settings(settings_file_, QSettings::IniFormat);
  QStringList paths = settings.value(kRecentKey).toStringList();
  // A hand-edited file may hold more, or empty lines.
  paths.removeAll(QString());
  if (paths.size() > kLimit) paths.resize(kLimit);
  return paths;
}

// With eight paths listed, a new one makes nine and the last is dropped; adding the third again
// moves it to the front and leaves eight.
void RecentFiles::Add(const QString& path) {
  const QString key = Key(path);
  QStringList paths = Paths();
  paths.removeIf([&](const QString& listed) { return Key(listed) == key; });
  paths.prepend(key);
  if (paths.size() > kLimit) paths.resize(kLimit);
  Store(paths);
}

bool RecentFiles::Remove(const QString& path) {
  const QString key = Key(path);
  QStringList paths = Paths();
  if (paths.removeIf([&](const QString& listed) { return Key(listed) == key; }) == 0) return false;
  Store(paths);
  return true;
}

// Ids count up from 1 and are not reused, so a late Unsubscribe cannot remove somebody else's
// callback.
int RecentFiles::Subscribe(std::function<void()> change) {
  subscribers_[next_id_] = std::move(change);
  return next_id_++;
}

void RecentFiles::Unsubscribe(int id) {
  subscribers_.erase(id);
}

void RecentFiles::Store(const QStringList& paths) {
  {
    // The block ends the life of settings, which writes its pending changes out, before any
    // subscriber reads the list again.
    QSettings settings(settings_file_, QSettings::IniFormat);
    settings.setValue(kRecentKey, paths);
  }
  // A subscriber may subscribe or unsubscribe others while it runs.
  std::vector<std::function<void()>> changes;
  for (const auto& [id, change] : subscribers_) changes.push_back(change);
  for (const auto& change : changes) {
    if (change) change();
  }
}

}  // namespace quorvel
