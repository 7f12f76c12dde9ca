// Every view in the states people meet, each group of scenes a render of its own name.
#include "Screenshots.h"

#include "ViewScenes.h"

#define GLOWMERE_VIEW_SCREENSHOTS(group)                                                                     \
    GLOWMERE_SCREENSHOTS(group) {                                                                            \
        ViewScenes::visit(QStringLiteral(#group),                                                            \
                          [&](const QString& name, QWidget& view) { shots.save(view, name); });              \
    }

GLOWMERE_VIEW_SCREENSHOTS(panel)
GLOWMERE_VIEW_SCREENSHOTS(overview)
GLOWMERE_VIEW_SCREENSHOTS(activity)
GLOWMERE_VIEW_SCREENSHOTS(main_window)
GLOWMERE_VIEW_SCREENSHOTS(settings)
GLOWMERE_VIEW_SCREENSHOTS(commands)
GLOWMERE_VIEW_SCREENSHOTS(welcome)
GLOWMERE_VIEW_SCREENSHOTS(hud)
