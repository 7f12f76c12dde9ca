#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

// A private, writable /sys stand-in: empty, or a copy of one of the trees in fixtures/.
class SysfsTree {
public:
    SysfsTree() = default;
    explicit SysfsTree(const QString& fixture);

    QString root() const { return m_dir.path(); }

    // Writes `content` to the file at `path` below the root, creating folders as needed.
    void write(const QString& path, const QByteArray& content) const;
    void write(const std::map<QString, QByteArray>& files) const;

private:
    QTemporaryDir m_dir;
};
