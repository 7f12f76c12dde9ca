#include "SaveRowContent.h"

#include "SaveText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
class SaveRowTr {
    Q_DECLARE_TR_FUNCTIONS(SaveRowContent)
};
} // namespace

SaveRowContent SaveRowContent::of(const History::Save& save, const QLocale& locale) {
    const bool cooledDown = save.severity == History::Save::Severity::CooledDown;
    return {
        cooledDown ? QStringLiteral("snowflake") : QStringLiteral("moon.haze"),
        Tint{cooledDown ? ColorRole::Cyan : ColorRole::Orange},
        cooledDown ? SaveRowTr::tr("Cooled your computer down")
                   : SaveRowTr::tr("Rested your screen to cool off"),
        SaveText::body(save),
        locale.toString(save.start.toLocalTime(), dateTimeFormat(locale)),
    };
}

QString SaveRowContent::latestCaption() {
    return SaveRowTr::tr("Latest heat save");
}

QString SaveRowContent::dateTimeFormat(const QLocale& locale) {
    // The long date names the full weekday and month; drop its year and shorten the month.
    static const QRegularExpression year(QStringLiteral("[,.]?\\s*y+\\.?"));
    QString date = locale.dateFormat(QLocale::LongFormat).remove(year).trimmed();
    date.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    // The C locale's short time carries seconds; no other does.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss"));
    return date + QStringLiteral(", ") + locale.timeFormat(QLocale::ShortFormat).remove(seconds);
}
