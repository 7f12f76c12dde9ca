/*
 * Builds the window's menu bar, with a session menu whose rows match sessionItems() by position.
 * Separators take a row too, so an action's index in the menu is its item's index in the list; the
 * triggered handler and update() both rely on that. Changes of the controller lead to update(),
 * which reads the items afresh and sets the enabled and checked states, while titles and shortcuts
 * stay as they were at construction.
 */
#include "AppMenus.h"

#include "AwakeController.h"
#include "SessionCommands.h"

#include <QMainWindow>
#include <QMenuBar>

SessionMenu::SessionMenu(AwakeController& controller, QWidget* parent)
    : QMenu(tr("Session"), parent)
    , m_controller(controller) {
    for (const SessionItem& item : sessionItems(controller)) {
        if (item.action == SessionItem::Action::Separator) {
            addSeparator();
            continue;
        }
        QAction* action = addAction(item.title);
        action->setShortcut(item.shortcut);
        action->setCheckable(item.checkable);
        // Read after the action was added, so the last row is its own: with an action and a
        // separator before it, actions() holds 3 and the index is 2.
        const int index = static_cast<int>(actions().size()) - 1;
        connect(action, &QAction::triggered, this, [this, index] {
            // Run the item as it stands now, not as it stood when the menu was built.
            runSessionItem(sessionItems(m_controller)[index], m_controller);
        });
    }
    for (auto signal : {&AwakeController::isActiveChanged, &AwakeController::endDateChanged,
                        &AwakeController::keepScreenOnChanged, &AwakeController::heatGuardChanged})
        connect(&m_controller, signal, this, &SessionMenu::update);
    // The loop above sets neither the enabled nor the checked state, so the first values come from
    // here.
    update();
}

void SessionMenu::update() {
    const std::vector<SessionItem> items = sessionItems(m_controller);
    const QList<QAction*> menuActions = actions();
    for (size_t i = 0; i < items.size() && i < size_t(menuActions.size()); ++i) {
        menuActions[i]->setEnabled(items[i].enabled);
        if (items[i].checkable)
            menuActions[i]->setChecked(items[i].checked);
    }
}

void installAppMenus(QMainWindow& window, AwakeController& controller, const AppMenuActions& actions) {
    QMenuBar* bar = window.menuBar();
    QMenu* app = bar->addMenu(QStringLiteral("Glowmere"));
    QAction* settings = app->addAction(SessionMenu::tr("Settings…"));
    settings->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    settings->setMenuRole(QAction::NoRole);
    // Copies the callback into the connection, because `actions` is a reference that may be gone
    // by the time the entry is chosen.
    QObject::connect(settings, &QAction::triggered, &window, [open = actions.openSettings] { open(); });
    app->addSeparator();
    QAction* quit = app->addAction(SessionMenu::tr("Quit Glowmere"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->setMenuRole(QAction::NoRole);
    QObject::connect(quit, &QAction::triggered, &window, [quit = actions.quit] { quit(); });

    bar->addMenu(new SessionMenu(controller, &window));

    QMenu* help = bar->addMenu(SessionMenu::tr("Help"));
    QAction* howItWorks = help->addAction(SessionMenu::tr("How Glowmere Works"));
    QObject::connect(howItWorks, &QAction::triggered, &window, [show = actions.showWelcome] { show(); });
}
