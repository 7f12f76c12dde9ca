/*
 * Keeps the settings as a JSON object in memory, loaded at construction and written back whole.
 * Reads go through storedOrDefault(), where a stored entry hides its registered default, and are
 * then decoded or checked for the type asked for. Writes change memory at once, emit changed()
 * only if the visible value differs, and mark a save that one zero-delay timer carries out for a
 * whole burst of changes. Quitting and destruction flush too, so a marked save need not wait for
 * the timer.
 */
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace {

// Points in time are stored as {"date": "<ISO 8601 with milliseconds>"} so they stay a kind of their own.
const QString dateTag = QStringLiteral("date");

QJsonValue encode(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDateTime:
        return QJsonObject{{dateTag, value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    // Undefined tells setValue() and registerDefaults() to leave everything as it is.
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

std::optional<QDateTime> decodeDate(const QJsonValue& json) {
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject object = json.toObject();
    // Exactly one entry, and a string, so that other objects are not taken for dates.
    if (object.size() != 1 || !object.value(dateTag).isString())
        return std::nullopt;
    QDateTime date = QDateTime::fromString(object.value(dateTag).toString(), Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isInteger(double number) {
    // The bound lies just under 2^63, about 9.22e18, which keeps the cast to qint64 defined.
    return std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.2e18;
}

QVariant decode(const QJsonValue& json) {
    if (json.isBool())
        return json.toBool();
    if (json.isDouble()) {
        const double number = json.toDouble();
        // JSON has a single number type, so a stored 2.0 comes back as the integer 2, while 2.5
        // stays a double.
        return isInteger(number) ? QVariant(static_cast<qint64>(number)) : QVariant(number);
    }
    if (json.isString())
        return json.toString();
    if (auto date = decodeDate(json))
        return *date;
    return {};
}

// QSaveFile puts the new file in place by renaming it, and the rename lives in the directory;
// syncing that helps it survive a power cut. Failures are ignored.
void syncDirectory(const QString& dirPath) {
    const int fd = ::open(QFile::encodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QString asideName(const QString& filePath) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    QString candidate = QStringLiteral("%1.unreadable-%2").arg(filePath, stamp);
    // A second damaged file within the same second gets "-2", the next "-3", so an earlier copy
    // keeps its name.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QStringLiteral("%1.unreadable-%2-%3").arg(filePath, stamp).arg(n);
    return candidate;
}

} // namespace

SettingsStore::SettingsStore(QString filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(std::move(filePath)) {
    load();
    // The timer may no longer fire once the event loop is ending, so quitting saves directly.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SettingsStore::flush);
}

SettingsStore::~SettingsStore() {
    flush();
}

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Glowmere/settings.json");
}

void SettingsStore::load() {
    QFile file(m_filePath);
    // A missing or unopenable file leaves the store empty and the disk untouched; only a file that
    // opens but holds no JSON object is moved aside.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        m_stored = document.object();
        return;
    }
    // Keep the damaged file for the user; the store starts from defaults.
    QFile::rename(m_filePath, asideName(m_filePath));
}

void SettingsStore::scheduleSave() {
    // Ten changes in one event handler start one timer and cause one write.
    if (m_savePending)
        return;
    m_savePending = true;
    QTimer::singleShot(0, this, &SettingsStore::flush);
}

void SettingsStore::flush() {
    if (!m_savePending)
        return;
    // Timer, quit and destructor can all get here; the first writes and the others return above.
    // After a failed write the next attempt comes with the next change.
    m_savePending = false;
    save();
}

void SettingsStore::save() {
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    // The steps stop at the first failure, and the former file stays in place because only
    // commit() replaces it.
    m_lastWriteSucceeded = file.open(QIODevice::WriteOnly) &&
                           file.write(QJsonDocument(m_stored).toJson(QJsonDocument::Indented)) >= 0 &&
                           file.commit();
    if (m_lastWriteSucceeded)
        syncDirectory(QFileInfo(m_filePath).absolutePath());
}

void SettingsStore::registerDefaults(const QVariantMap& defaults) {
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const QJsonValue encoded = encode(it.value());
        if (encoded.isUndefined())
            continue;
        // Read before the insert to compare: with 8 stored, registering a default of 2 leaves the
        // value at 8 and emits nothing.
        const QVariant before = value(it.key());
        m_defaults.insert(it.key(), encoded);
        emitIfChanged(it.key(), before);
    }
}

QJsonValue SettingsStore::storedOrDefault(const QString& key) const {
    const auto stored = m_stored.constFind(key);
    if (stored != m_stored.constEnd())
        return *stored;
    return m_defaults.value(key);
}

QVariant SettingsStore::value(const QString& key) const {
    return decode(storedOrDefault(key));
}

// Other types are not converted: a stored 1 or "true" reads as false.
bool SettingsStore::boolValue(const QString& key) const {
    const QJsonValue json = storedOrDefault(key);
    return json.isBool() && json.toBool();
}

qint64 SettingsStore::intValue(const QString& key) const {
    const QJsonValue json = storedOrDefault(key);
    if (!json.isDouble())
        return 0;
    // Cuts toward zero, so 7.9 gives 7 and -7.9 gives -7; numbers beyond the range of isInteger()
    // give 0.
    const double number = std::trunc(json.toDouble());
    return isInteger(number) ? static_cast<qint64>(number) : 0;
}

double SettingsStore::doubleValue(const QString& key) const {
    const QJsonValue json = storedOrDefault(key);
    return json.isDouble() ? json.toDouble() : 0.0;
}

std::optional<QString> SettingsStore::textValue(const QString& key) const {
    const QJsonValue json = storedOrDefault(key);
    if (!json.isString())
        return std::nullopt;
    return json.toString();
}

std::optional<QDateTime> SettingsStore::dateValue(const QString& key) const {
    return decodeDate(storedOrDefault(key));
}

void SettingsStore::setValue(const QString& key, const QVariant& newValue) {
    const QJsonValue encoded = encode(newValue);
    if (encoded.isUndefined())
        return;
    const QVariant before = value(key);
    // A value equal to the default is stored too, and from then on hides any default registered
    // later.
    m_stored.insert(key, encoded);
    scheduleSave();
    emitIfChanged(key, before);
}

void SettingsStore::remove(const QString& key) {
    if (!m_stored.contains(key))
        return;
    // Removing uncovers the default: a stored false over a default of true emits changed(), over a
    // default of false it does not.
    const QVariant before = value(key);
    m_stored.remove(key);
    scheduleSave();
    emitIfChanged(key, before);
}

void SettingsStore::emitIfChanged(const QString& key, const QVariant& before) {
    const QVariant after = value(key);
    // QVariant compares numbers across types, so true and 1 could pass as equal; the type check
    // makes such a replacement count as a change.
    if (before.metaType() != after.metaType() || before != after)
        emit changed(key);
}
