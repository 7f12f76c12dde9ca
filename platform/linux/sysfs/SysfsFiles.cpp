/*
 * Reads small attribute files and lists directory entries as full paths. readInteger() builds on
 * readText(), so both treat a missing, unreadable or blank file alike, and the two listing
 * functions share entries(), differing only in the filter they pass.
 */
#include "SysfsFiles.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

namespace sysfs {

namespace {

// Kernel attributes are at most a page long; anything beyond that is not an attribute.
constexpr qint64 maxAttributeSize = 4096;

// A missing directory gives an empty list. Names sort as text, so "thermal_zone10" comes before
// "thermal_zone2".
QStringList entries(const QString& dir, const QString& nameFilter, QDir::Filters filters) {
    const QStringList names = QDir(dir).entryList({nameFilter}, filters | QDir::NoDotAndDotDot, QDir::Name);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names)
        paths << dir + QLatin1Char('/') + name;
    return paths;
}

} // namespace

std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An attribute may open and still fail to read; that gives no bytes and so ends as nothing
    // below.
    const QString text = QString::fromUtf8(file.read(maxAttributeSize)).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<qint64> readInteger(const QString& path) {
    const std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Base 10 is fixed, so "010" reads as 10 and "0x10" is refused.
    const qint64 value = text->toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QStringList subdirectories(const QString& dir, const QString& nameFilter) {
    return entries(dir, nameFilter, QDir::Dirs);
}

QStringList files(const QString& dir, const QString& nameFilter) {
    return entries(dir, nameFilter, QDir::Files);
}

std::optional<int> roundedInt(double value) {
    const double rounded = std::round(value);
    // Checked before the cast, because converting a double outside int's range is undefined.
    // 2147483647.4 rounds to the largest int and passes; 2147483647.5 rounds beyond it and is
    // refused.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
        rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace sysfs
