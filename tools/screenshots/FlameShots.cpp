// The flame in every mood at the sizes of the menu panel, the toggle HUD and the hero card.
#include "Screenshots.h"

#include "FlameView.h"

namespace {

const std::pair<FlameMood, const char*> kMoods[] = {
    {FlameMood::Off, "off"},
    {FlameMood::Lit, "lit"},
    {FlameMood::Resting, "resting"},
    {FlameMood::Cooling, "cooling"},
};

const QSize kSizes[] = {{40, 56}, {70, 100}, {118, 168}};

} // namespace

GLOWMERE_SCREENSHOTS(flame) {
    for (const auto& [mood, moodName] : kMoods)
        for (QSize size : kSizes) {
            FlameView flame(mood);
            shots.save(flame,
                       QStringLiteral("flame-%1-%2x%3").arg(moodName).arg(size.width()).arg(size.height()),
                       size);
        }
}

// All moods side by side at each size, for comparing at a glance.
GLOWMERE_SCREENSHOTS(flame_sheet) {
    QWidget sheet;
    int x = 12;
    for (QSize size : kSizes) {
        int y = 12;
        for (const auto& entry : kMoods) {
            auto* flame = new FlameView(entry.first, &sheet);
            flame->setGeometry(QRect(QPoint(x, y), size));
            y += size.height() + 12;
        }
        x += size.width() + 24;
    }
    shots.save(sheet, QStringLiteral("flame-sheet"), QSize(x, 12 + 4 * (168 + 12)));
}
