#include "StatusFile.h"

#include "AwakeController.h"
#include "Ports.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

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
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(encode(controller));
    file.commit();
}
