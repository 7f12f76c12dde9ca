// The shared components, the temperature card (empty, 12 hours and a week of the week fixture) and
// the heat-save rows.
#include "Screenshots.h"

#include "AwakeController.h"
#include "Card.h"
#include "CardHeader.h"
#include "Fakes.h"
#include "History.h"
#include "SaveRow.h"
#include "SettingsStore.h"
#include "StatTile.h"
#include "StyledLabel.h"
#include "TempXdg.h"
#include "TemperatureBar.h"
#include "TemperatureCard.h"
#include "TestData.h"
#include "ThermalMeter.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A page of the window's width holding `widgets` one under another, 16 apart.
class Column : public QWidget {
public:
    // The fixed width is what fit() later works out the height from.
    explicit Column(int width) {
        setFixedWidth(width);
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(16, 16, 16, 16);
        m_layout->setSpacing(16);
    }
    // The layout makes the page the widget's parent, so the page deletes it. The pointer comes
    // back in its own type for callers that want to set it up further.
    template <typename W> W* add(W* widget) {
        m_layout->addWidget(widget);
        return widget;
    }
    // The equal stretch shares the width out evenly. On the 720 page, 688 remain inside the
    // margins: three cards get (688 - 2 * 14) / 3 = 220 each.
    void addRow(std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        row->setSpacing(14);
        for (QWidget* widget : widgets)
            row->addWidget(widget, 1);
        m_layout->addLayout(row);
    }
    void fit() {
        // heightForWidth() is -1 when nothing in the layout depends on the width, and the size
        // hint serves instead. Call this after the last add, since later widgets do not change the
        // size set here.
        resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
    }

private:
    QVBoxLayout* m_layout;
};

// A reading card as the overview builds one: header, value, indicator and caption.
Card* readingCard(const QString& title, const QString& symbol, ColorRole tint, const QString& value,
                  QWidget* indicator, const QString& caption) {
    // Adding the indicator to this layout reparents it, so callers pass a new widget without a
    // parent and give up ownership.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new CardHeader(title, symbol, tint));
    column->addWidget(new StyledLabel(value, Typography::rounded(Typography::system(28, QFont::DemiBold)),
                                      ColorRole::PrimaryText));
    column->addWidget(indicator);
    column->addWidget(new StyledLabel(caption, TextStyle::Callout, ColorRole::SecondaryText));
    return new Card(18, content);
}

// The controller on fake ports and a history over the week fixture, the clock where it ends.
struct Sources : FakePorts {
    explicit Sources(const QString& log) {
        // The FakePorts base is complete before the members below are built, so the controller can
        // take its ports. History is created here in the body, after the clock is set, and so
        // starts out with the fixture's end as the present time.
        clock.set(QDateTime(QDate(2025, 3, 14), QTime(15, 30)));
        history = std::make_unique<History>(log, clock);
    }
    // The order of these members matters: the settings path needs xdg, and the controller needs
    // the settings. Destruction runs backwards, so the history and the controller go before what
    // they were built on.
    TempXdg xdg;
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
    std::unique_ptr<History> history;
};

const QString weekLog = sourcePath("tests/ui/chart/fixtures/week.log");

// Builds a save with fixed readings, so that the rows differ just in severity and in whether the
// save has ended.
History::Save save(History::Save::Severity severity, bool open) {
    History::Save save;
    save.start = QDateTime(QDate(2025, 3, 14), QTime(12, 16));
    // A closed save runs from 12:16 to 13:10; an open one keeps its end unset.
    if (!open)
        save.end = save.start.addSecs(54 * 60);
    save.severity = severity;
    save.tempC = 41.8;
    save.thermal = 2;
    save.charging = false;
    return save;
}

} // namespace

GLOWMERE_SCREENSHOTS(components) {
    Column page(720);
    // The texts are literals and not readings, so this picture does not depend on a log or a
    // clock.
    page.addRow({readingCard(QStringLiteral("Battery"), QStringLiteral("battery.75percent"), ColorRole::Green,
                             QStringLiteral("76%"), new ThermalMeter(0), QStringLiteral("On battery")),
                 readingCard(QStringLiteral("Temperature"), QStringLiteral("thermometer.medium"),
                             ColorRole::SecondaryText, QStringLiteral("36.4°C"),
                             new TemperatureBar(36.4, 36, 40, 45), QStringLiteral("Guard at 40° and 45°")),
                 readingCard(QStringLiteral("Heat level"), QStringLiteral("gauge.with.dots.needle.33percent"),
                             ColorRole::Yellow, QStringLiteral("Warm"), new ThermalMeter(1),
                             QStringLiteral("As reported by the system"))});
    // Four tiles leave about (688 - 3 * 14) / 4 = 161 pixels each, which the last value is meant
    // to overrun.
    page.addRow({new StatTile(QStringLiteral("412 h"), QStringLiteral("Kept awake"),
                              QStringLiteral("bolt.fill"), ColorRole::Orange),
                 new StatTile(QStringLiteral("7h 12m"), QStringLiteral("Longest session"),
                              QStringLiteral("clock"), ColorRole::Indigo),
                 new StatTile(QStringLiteral("14"), QStringLiteral("Heat saves"), QStringLiteral("snowflake"),
                              ColorRole::Cyan),
                 new StatTile(QStringLiteral("12,345,678 h"), QStringLiteral("Value too long for the tile"),
                              QStringLiteral("flame.fill"), ColorRole::Red)});
    page.fit();
    shots.save(page, QStringLiteral("components"));
}

GLOWMERE_SCREENSHOTS(temperature_bar) {
    Column page(360);
    // No reading at all, then two values below the first limit of 38, one between 42 and 47, and
    // one above the last.
    for (const std::optional<double>& tempC : {std::optional<double>(), std::optional(15.0),
                                               std::optional(33.0), std::optional(43.5), std::optional(55.0)})
        page.add(new TemperatureBar(tempC, 38, 42, 47));
    for (int state = 0; state <= 3; ++state)
        page.add(new ThermalMeter(state));
    page.fit();
    shots.save(page, QStringLiteral("temperature-bar-and-meter"));
}

GLOWMERE_SCREENSHOTS(temperature_card) {
    {
        // The path names no log, which gives the card a history without readings. The block ends
        // the card before its sources, which it was built on.
        Sources empty(QStringLiteral("/nonexistent/glowmere.log"));
        TemperatureCard card(12, empty.controller, *empty.history);
        card.resize(680, card.sizeHint().height());
        card.show();
        shots.save(card, QStringLiteral("temperature-card-empty"));
    }
    // 168 hours are seven days. The number also ends up in the file name: 12.0 is written as "12",
    // giving temperature-card-12h.
    for (const double hours : {12.0, 168.0}) {
        // Fresh sources for each span, so nothing the first card did to settings or controller
        // shows in the second picture.
        Sources week(weekLog);
        TemperatureCard card(hours, week.controller, *week.history);
        card.resize(680, card.sizeHint().height());
        card.show();
        shots.save(card, QStringLiteral("temperature-card-%1h").arg(hours));
    }
}

GLOWMERE_SCREENSHOTS(save_rows) {
    Column page(680);
    // Of the three rows this one alone passes true as the second argument; ActivityView passes
    // false for its rows.
    page.add(new SaveRow(save(History::Save::Severity::Screen, false), true));
    page.add(new SaveRow(save(History::Save::Severity::CooledDown, false), false));
    page.add(new SaveRow(save(History::Save::Severity::Screen, true), false));
    page.fit();
    shots.save(page, QStringLiteral("save-rows"));
}
