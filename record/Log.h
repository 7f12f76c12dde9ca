#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class AwakeController;
class Clock;

// The append-only activity log: one line per event or sample, "{stamp} {kind} {payload}", with the
// local time as "yyyy-MM-dd HH:mm:ss". Each line opens, seeks, writes and closes the file. When the file
// has grown past 3,000,000 bytes, it is cut to its newest whole lines within the last 1,500,000 bytes.
// Failures are ignored; every line is still handed on through lineAppended. Main thread only.
class Log : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 rotationThreshold = 3'000'000;
    static constexpr qint64 keptAfterRotation = 1'500'000;

    Log(QString filePath, const Clock& clock, QObject* parent = nullptr);

    QString filePath() const { return m_filePath; }

    using QObject::event;
    void event(const QString& payload);
    // A sample of the controller's status line, when 115 s (in a session) or 295 s (idle) have
    // passed since this run's last one. The first call of a run always samples.
    void sampleIfDue(const AwakeController& controller);

    static QString stamp(const QDateTime& time);

signals:
    // Every line as appended (without its line feed), also when writing it failed.
    void lineAppended(const QString& line);

private:
    void append(const QString& kindAndPayload);
    bool rotateWith(const QByteArray& newLine);

    QString m_filePath;
    const Clock& m_clock;
    QDateTime m_lastSample;
};
