#include "StatusFile.h"

#include "AwakeController.h"
#include "Ports.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace {

QString isoUtc(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace

StatusFile::StatusFile(QString filePath, const Clock& clock)
    : m_filePath(std::move(filePath))
    , m_clock(clock) {}

QByteArray StatusFile::encode(const AwakeController& controller) const {
    const PowerReading& reading = controller.reading();
    // QJsonObject keeps its keys sorted, which is the order readers expect.
    QJsonObject status{
        {QStringLiteral("active"), controller.isActive()},
        {QStringLiteral("level"), rawValue(controller.level())},
        {QStringLiteral("heatBackoff"), rawValue(controller.heatBackoff())},
        {QStringLiteral("keepScreenOn"), controller.keepScreenOn()},
        {QStringLiteral("heatGuard"), controller.heatGuard()},
        {QStringLiteral("charging"), reading.isCharging},
        {QStringLiteral("onACPower"), reading.onACPower},
        {QStringLiteral("thermal"), thermalLabel(reading.thermal)},
        {QStringLiteral("summary"), controller.statusLine()},
        {QStringLiteral("updatedAt"), isoUtc(m_clock.now())},
    };
    if (const auto end = controller.endDate())
        status.insert(QStringLiteral("endsAt"), isoUtc(*end));
    if (const auto left = controller.remaining())
        status.insert(QStringLiteral("minutesLeft"), static_cast<qint64>(std::trunc(*left / 60.0)));
    if (reading.batteryPercent)
        status.insert(QStringLiteral("batteryPercent"), *reading.batteryPercent);
    if (reading.batteryTempC && std::isfinite(*reading.batteryTempC))
        status.insert(QStringLiteral("batteryTempC"), *reading.batteryTempC);
    return QJsonDocument(status).toJson(QJsonDocument::Indented);
}

void StatusFile::write(const AwakeController& controller) {
    // Replaced whole, so that a reader never sees half a file; not synced to the disk, as the next
    // tick writes it again: a sync every 30 s would wake the disk and the program for nothing.
    QTemporaryFile file(m_filePath + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return;
    const QByteArray json = encode(controller);
    if (file.write(json) != json.size() || !file.flush())
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    file.close();
    // rename(2) replaces the old file in one step, where QFile's would refuse an existing one.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_filePath).constData()) ==
        0)
        file.setAutoRemove(false);
}
