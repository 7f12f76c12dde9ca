#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Reading kernel attribute files. Every failure (missing, unreadable, empty, malformed) reads as
// nothing; nothing here throws or blocks beyond the file read itself.
namespace sysfs {

// The attribute's text without surrounding white space; nothing when missing, unreadable or empty.
std::optional<QString> readText(const QString& path);

// The attribute as a decimal whole number; nothing when it is not one or does not fit 64 bits.
std::optional<qint64> readInteger(const QString& path);

// The full paths of the entries of `dir` that are directories (or links to them) and match
// `nameFilter` (a wildcard such as "thermal_zone*"), sorted by name.
QStringList subdirectories(const QString& dir, const QString& nameFilter = QStringLiteral("*"));

// The full paths of the files in `dir` matching `nameFilter`, sorted by name.
QStringList files(const QString& dir, const QString& nameFilter);

// `value` rounded to the nearest whole number, halves away from zero; nothing when it is not finite
// or does not fit an int.
std::optional<int> roundedInt(double value);

} // namespace sysfs
