/*
 * Turns events and timed samples into stamped lines and adds them to the log file. Both kinds go
 * through append(), which opens the file anew for each line, and creates or rotates it when
 * needed. A successful rotation already contains the new line, so append() writes it itself only
 * in the other cases. The signal comes last, whatever became of the write.
 */
#include "Log.h"

#include "AwakeController.h"
#include "Ports.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped; a call
    // interrupted by a signal is repeated.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The newest whole lines within the last `limit` bytes.
QByteArray newestWholeLines(const QByteArray& content, qint64 limit) {
    // The cut usually falls inside a line, so everything up to the first feed is dropped with it.
    const QByteArray tail = content.size() > limit ? content.right(limit) : content;
    const qsizetype firstBreak = tail.indexOf('\n');
    return firstBreak < 0 ? tail : tail.mid(firstBreak + 1);
}

} // namespace

Log::Log(QString filePath, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
    , m_clock(clock) {}

QString Log::stamp(const QDateTime& time) {
    // The C locale keeps the digits the same whatever the user's language.
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void Log::event(const QString& payload) {
    append(QStringLiteral("event ") + payload);
}

void Log::sampleIfDue(const AwakeController& controller) {
    const QDateTime now = m_clock.now();
    const qint64 intervalMs = controller.isActive() ? 115'000 : 295'000;
    if (m_lastSample.isValid() && m_lastSample.msecsTo(now) < intervalMs)
        return;
    // Set before the write, so a sample that fails to reach the file still starts a new interval.
    m_lastSample = now;
    append(QStringLiteral("sample ") + controller.statusLine());
}

void Log::append(const QString& kindAndPayload) {
    const QString line = stamp(m_clock.now()) + u' ' + kindAndPayload;
    const QByteArray bytes = line.toUtf8() + '\n';
    const QByteArray path = QFile::encodeName(m_filePath);

    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        const int created = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (created >= 0) {
            writeAll(created, bytes);
            ::close(created);
        }
    } else {
        // The seek gives the size and also places the descriptor at the end, so if rotation fails
        // the line is simply appended there.
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (size > rotationThreshold && rotateWith(bytes)) {
            ::close(fd);
        } else {
            writeAll(fd, bytes);
            ::close(fd);
        }
    }
    emit lineAppended(line.trimmed());
}

// Replaces the file with its newest lines plus the new one in a single atomic step, so a crash
// mid-rotation cannot leave the log truncated. Returns false (and leaves the file alone) on failure.
bool Log::rotateWith(const QByteArray& newLine) {
    QFile current(m_filePath);
    if (!current.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = current.readAll();
    current.close();
    // Returning false here makes append() write the line in the ordinary way.
    if (content.isEmpty())
        return false;

    QSaveFile replacement(m_filePath);
    if (!replacement.open(QIODevice::WriteOnly))
        return false;
    replacement.write(newestWholeLines(content, keptAfterRotation));
    replacement.write(newLine);
    // QSaveFile writes to a temporary file and renames it over the log here; after a failed write
    // commit() returns false and the old log stays.
    return replacement.commit();
}
