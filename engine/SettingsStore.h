#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The per-user key-value store for settings and the running session. Values are booleans,
// integers, doubles, texts and points in time, kept as JSON in one file.
//
// Registered defaults answer reads of keys without a stored value and are never written out.
// Reads see every write at once. The file is replaced atomically and durably once at the end of the
// event-loop turn that changed it, so the several keys one action sets cost one write; a pending
// write is made at once by flush(), when the application is about to quit and when the store goes.
// A file that cannot be parsed is moved aside next to itself and the store starts empty.
// Main thread only.
class SettingsStore : public QObject {
    Q_OBJECT

public:
    explicit SettingsStore(QString filePath, QObject* parent = nullptr);
    ~SettingsStore() override;

    // $XDG_CONFIG_HOME/Glowmere/settings.json
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    void registerDefaults(const QVariantMap& defaults);

    // Typed reads: the neutral value (false, 0, 0.0, nothing) when the key is missing or holds
    // another kind of value. Integers and doubles are both numbers and read as each other.
    bool boolValue(const QString& key) const;
    qint64 intValue(const QString& key) const;
    double doubleValue(const QString& key) const;
    std::optional<QString> textValue(const QString& key) const;
    std::optional<QDateTime> dateValue(const QString& key) const;

    // Whatever is stored (or registered): bool, qint64, double, QString or QDateTime; invalid when nothing.
    QVariant value(const QString& key) const;

    // Accepts bool, integer, double, QString and QDateTime; other kinds are ignored.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Writes a pending change now.
    void flush();

    // Whether the last write reached the disk.
    bool lastWriteSucceeded() const { return m_lastWriteSucceeded; }

signals:
    // The value a key reads as has changed (written, removed, or shown through a new default).
    void changed(const QString& key);

private:
    void load();
    void save();
    void scheduleSave();
    QJsonValue storedOrDefault(const QString& key) const;
    void emitIfChanged(const QString& key, const QVariant& before);

    QString m_filePath;
    QJsonObject m_stored;
    QJsonObject m_defaults;
    bool m_lastWriteSucceeded = true;
    bool m_savePending = false;
};
