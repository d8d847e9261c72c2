/*
 * Reads files through Qt's resource system by putting ":/" before the relative path, and takes it
 * off again when listing, so that a listed path can be passed straight to Read.
 */
#include "platform/device/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>

namespace tez::Resources {
namespace {

const QLatin1String kRoot(":/");

QString Locate(std::string_view path) { return kRoot + QString::fromUtf8(path.data(), qsizetype(path.size())); }

}  // namespace

bool Exists(std::string_view path) { return QFile::exists(Locate(path)); }

std::optional<std::string> Read(std::string_view path) {
  QFile file(Locate(path));
  // An empty file gives an empty string, not nullopt.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths;
  QDirIterator files(Locate(folder), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) paths.push_back(files.next().mid(kRoot.size()).toStdString());
  // QDirIterator promises no order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace tez::Resources
