#pragma once

#include "Log.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <random>

// A full-size activity log in the writer's format: a year of days, each with the machine on for a few
// hours, samples every 5 minutes while idle and every 2 minutes in the one or two sessions of the day, now
// and then a heat save within a session; cut to the newest whole lines within 3,000,000 bytes. The same
// seed always writes the same lines.
class YearOfUse {
public:
    YearOfUse()
        : m_time(QDate(2024, 3, 15), QTime(8, 0), Qt::LocalTime) {
        for (int day = 0; day < 365; ++day) {
            const QDateTime morning(m_time.date().addDays(day == 0 ? 0 : 1), QTime(7, 0), Qt::LocalTime);
            m_time = morning.addSecs(uniform(0, 4 * 3600));
            const QDateTime evening = m_time.addSecs(uniform(2, 5) * 3600);
            idleUntil(m_time.addSecs(uniform(20, 90) * 60));
            for (int session = uniform(1, 2); session > 0 && m_time < evening; --session) {
                keepAwake(uniform(1, 3) * 3600);
                idleUntil(m_time.addSecs(uniform(10, 90) * 60));
            }
            idleUntil(evening);
        }
    }

    // The newest whole lines within the last 3,000,000 bytes.
    QByteArray log() const {
        const QByteArray tail = m_log.right(3'000'000);
        return tail.mid(tail.indexOf('\n') + 1);
    }
    // The time of the last line.
    QDateTime end() const { return m_time; }

private:
    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    void line(const QString& kindAndPayload) {
        m_log += (Log::stamp(m_time) + u' ' + kindAndPayload).toUtf8() + '\n';
    }

    QString readings(bool charging) {
        return QStringLiteral(" · battery %1%%2 · %3°C · thermal %4")
            .arg(uniform(20, 100))
            .arg(charging ? QStringLiteral(" charging") : QString())
            .arg(QString::asprintf("%.1f", 30 + uniform(0, 120) / 10.0))
            .arg(uniform(0, 20) == 0 ? QStringLiteral("warm") : QStringLiteral("normal"));
    }

    void idleUntil(const QDateTime& until) {
        for (; m_time < until; m_time = m_time.addSecs(300))
            line(QStringLiteral("sample Off") + readings(false));
    }

    void keepAwake(int seconds) {
        const QDateTime end = m_time.addSecs(seconds);
        const bool charging = uniform(0, 1) == 1;
        line(QStringLiteral("event started until ") +
             QLocale(QLocale::English, QLocale::UnitedStates).toString(end.time(), QLocale::ShortFormat));
        line(QStringLiteral("event level: screenAndSystem"));
        const int heatAt = uniform(0, 5) == 0 ? uniform(10, seconds / 60 - 20) : -1;
        for (int minute = 0; m_time < end; m_time = m_time.addSecs(120), minute += 2) {
            if (minute == heatAt) {
                line(QStringLiteral("event heat guard: none -> screen"));
                line(QStringLiteral("event level: systemOnly"));
            } else if (heatAt >= 0 && minute == heatAt + 12) {
                line(QStringLiteral("event heat guard: screen -> none"));
                line(QStringLiteral("event level: screenAndSystem"));
            }
            const qint64 left = m_time.secsTo(end);
            line(QStringLiteral("sample Awake (%1h %2m left)").arg(left / 3600).arg(left % 3600 / 60) +
                 readings(charging));
        }
        line(QStringLiteral("event time limit reached"));
        line(QStringLiteral("event level: off"));
    }

    std::mt19937 m_random{20240315};
    QDateTime m_time;
    QByteArray m_log;
};
