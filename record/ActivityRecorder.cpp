/*
 * Forwards each call to the log or the status file, which it holds by reference, so both must
 * outlive the recorder.
 */
#include "ActivityRecorder.h"

#include "Log.h"
#include "StatusFile.h"

ActivityRecorder::ActivityRecorder(Log& log, StatusFile& status)
    : m_log(log)
    , m_status(status) {}

void ActivityRecorder::event(const QString& payload) {
    m_log.event(payload);
}

void ActivityRecorder::sampleIfDue(const AwakeController& controller) {
    m_log.sampleIfDue(controller);
}

void ActivityRecorder::publishStatus(const AwakeController& controller) {
    m_status.write(controller);
}
