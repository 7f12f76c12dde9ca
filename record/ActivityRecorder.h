#pragma once

#include "Ports.h"

class Log;
class StatusFile;

// Sends the controller's events and samples to the activity log and its status to the status file.
class ActivityRecorder : public ActivityRecord {
public:
    ActivityRecorder(Log& log, StatusFile& status);

    void event(const QString& payload) override;
    void sampleIfDue(const AwakeController& controller) override;
    void publishStatus(const AwakeController& controller) override;

private:
    Log& m_log;
    StatusFile& m_status;
};
