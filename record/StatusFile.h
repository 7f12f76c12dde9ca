#pragma once

#include <QByteArray>
#include <QString>

class AwakeController;
class Clock;

// status.json for outside tools: the controller's state and latest reading as pretty-printed JSON with
// sorted keys, absent values left out, dates in UTC ("2025-03-14T10:30:00Z"). Each write replaces the
// file atomically, so a reader never sees a partial file. Failures are ignored. Main thread only.
class StatusFile {
public:
    StatusFile(QString filePath, const Clock& clock);

    QString filePath() const { return m_filePath; }

    void write(const AwakeController& controller);
    QByteArray encode(const AwakeController& controller) const;

private:
    QString m_filePath;
    const Clock& m_clock;
};
