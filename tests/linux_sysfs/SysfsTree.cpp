/*
 * Fills a temporary folder that tests read in place of /sys. A fixture is copied by passing each
 * of its files through the single-file write under its relative path, so tests can change the copy
 * and the fixture stays as it was.
 */
#include "SysfsTree.h"
#include "TestData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

SysfsTree::SysfsTree(const QString& fixture) {
    const QDir source(testData(QStringLiteral("fixtures/") + fixture));
    // A constructor cannot use ASSERT_TRUE, which returns from the function on failure, so
    // problems here are recorded and the copying goes on.
    EXPECT_TRUE(source.exists()) << fixture.toStdString();
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        write(source.relativeFilePath(path), file.readAll());
    }
}

void SysfsTree::write(const QString& path, const QByteArray& content) const {
    const QString full = m_dir.filePath(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(full).path())) << full.toStdString();
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    file.write(content);
}

void SysfsTree::write(const std::map<QString, QByteArray>& files) const {
    for (const auto& [path, content] : files)
        write(path, content);
}
