/*
 * Builds the settings window: two tabs of form sections, and a separate dialog listing the
 * automation commands. Data runs in a loop. A control's signal writes to the controller, the store
 * or the login item; the change signals of the store and the controller then run a tab's update
 * lambda, which sets the controls again from the current values. Switches and drop-down pickers
 * are blocked meanwhile, so showing a value does not write it back. Helpers at the top make the
 * rows and fill the pickers before the tab builders connect anything, so filling them stores
 * nothing.
 */
#include "SettingsWindow.h"

#include "AwakeController.h"
#include "Controls.h"
#include "HeatGuardRows.h"
#include "InterfaceSettings.h"
#include "LoginItem.h"
#include "SettingsRules.h"
#include "SettingsStore.h"
#include "Shapes.h"
#include "StyledLabel.h"
#include "SymbolBadge.h"
#include "Symbols.h"
#include "Theme.h"
#include "TrayPresence.h"
#include "Typography.h"
#include "WrappedHeight.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Turns the colour name of a heat step into a theme role. A name other than "orange" or "cyan"
// becomes green, without any report.
ColorRole roleNamed(const QString& colour) {
    if (colour == QLatin1String("orange"))
        return ColorRole::Orange;
    if (colour == QLatin1String("cyan"))
        return ColorRole::Cyan;
    return ColorRole::Green;
}

// A grouped form's section: its rows on a card.
class Section : public QWidget {
public:
    explicit Section(QWidget* parent)
        : QWidget(parent) {
        // Creating the layout with the section as parent installs it, so form() is usable as soon
        // as the constructor returns.
        m_form = new QFormLayout(this);
        m_form->setContentsMargins(14, 10, 14, 10);
        m_form->setHorizontalSpacing(16);
        m_form->setVerticalSpacing(10);
        m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        m_form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QFormLayout* form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset of half a pixel centres the card's edge on pixels: a section 100 wide gets a
        // card from 0.5 to 99.5, so a one-pixel outline is not cut off at the widget's border.
        Shapes::paintCard(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, this);
    }

private:
    QFormLayout* m_form;
};

QLabel* secondary(const QString& text, QWidget* parent, TextStyle style = TextStyle::Subheadline) {
    auto* label = new StyledLabel(text, style, ColorRole::SecondaryText, parent);
    label->setWordWrap(true);
    return label;
}

// A row: its title at the leading edge, wrapping when long, and its control at the trailing edge;
// the control carries the title as its accessible name. New rows are one call of this.
void addRow(Section* section, const QString& text, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* label = new StyledLabel(text, TextStyle::Body, ColorRole::PrimaryText, section);
    label->setBuddy(control);
    label->setWordWrap(true);
    control->setAccessibleName(text);
    // The stretch gives all spare width to the title, while the control keeps its own width at the
    // trailing edge.
    row->addWidget(label, 1);
    row->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    // The row layout has no parent until here. Adding it hands it to the form and makes it span
    // both form columns, so title and control are placed by this row and not by the form's label
    // column.
    section->form()->addRow(row);
}

// Returns the switch unchecked and unconnected; the caller sets its state and connects it.
QCheckBox* switchRow(Section* section, const QString& text) {
    auto* box = new Switch(text, section);
    addRow(section, text, box);
    return box;
}

// Each entry carries its value as item data, which is what handlers and select() work with, not
// the position. Adding the first entry already changes the current index, so callers connect to
// the picker only after this returns.
template <typename T>
QComboBox* pickerRow(Section* section, const QString& text, const std::vector<Choice<T>>& choices) {
    auto* combo = new PopupPicker(text, section);
    for (const Choice<T>& choice : choices)
        combo->addItem(choice.label, QVariant::fromValue(choice.value));
    addRow(section, text, combo);
    return combo;
}

// Shows a value without running the picker's change handler. T has to be the type pickerRow
// stored, since the lookup compares variants: double for durations, int for the battery floor and
// the units, QString for raw texts. A value that is not in the list gives index -1, which leaves
// nothing selected.
template <typename T> void select(QComboBox* combo, T value) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(value)));
}

// The layout is a QVBoxLayout, and both tab builders rely on that when they cast it to add a
// stretch.
QWidget* page(QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(6);
    return widget;
}

// Expects a widget made by page(), since it appends to the layout installed there.
void addFooter(QWidget* page, const QString& text) {
    auto* footer = secondary(text, page, TextStyle::Caption);
    footer->setContentsMargins(4, 0, 4, 10);
    // A footer may carry a line to copy into the desktop's configuration.
    footer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->layout()->addWidget(footer);
}

} // namespace

SettingsWindow::SettingsWindow(AwakeController& controller, SettingsStore& settings, LoginItem& loginItem,
                               Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_controller(controller)
    , m_settings(settings)
    , m_loginItem(loginItem)
    , m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(SettingsText::windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    // Building a tab reads the hooks, the store and the controller, all set in the initialiser
    // list by now. General has to be added first: the icons and the remembered tab use index 0 for
    // it and 1 for the heat tab.
    m_tabs->addTab(generalTab(), SettingsText::generalTab());
    m_tabs->addTab(heatTab(), SettingsText::heatTab());
    // Sets the icons by tab index, so it has to come after both tabs are added.
    applyScheme();
    // Restores the remembered tab before the connection below exists, so neither adding the tabs
    // nor this call writes to the store.
    m_tabs->setCurrentIndex(storedSettingsTab(m_settings) == SettingsTab::Heat ? 1 : 0);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_settings.setValue(InterfaceKeys::settingsTab,
                            rawValue(index == 1 ? SettingsTab::Heat : SettingsTab::General));
    });
    layout->addWidget(m_tabs);
    // With the width fixed, the wrapped texts have one definite height, which sizeHint() can ask
    // for.
    setFixedWidth(520);
    keepWrappedHeight(this);
}

// The ordinary hint may be too short for wrapped labels, so the height needed at the present width
// wins when it is larger. A hint of 500 with 640 needed at width 520 gives 520 by 640.
QSize SettingsWindow::sizeHint() const {
    const QSize hint = QWidget::sizeHint();
    return {width(), hasHeightForWidth() ? std::max(hint.height(), heightForWidth(width())) : hint.height()};
}

// The tab icons are made with a fixed colour and would keep the old scheme's, so they are made
// anew. The event goes on to QWidget in either case.
void SettingsWindow::changeEvent(QEvent* event) {
    if (Theme::isSchemeChange(event))
        applyScheme();
    QWidget::changeEvent(event);
}

void SettingsWindow::applyScheme() {
    const QColor iconColour = Theme::color(ColorRole::SecondaryText, this);
    m_tabs->setTabIcon(0, Symbols::icon(QStringLiteral("gearshape"), 16, iconColour));
    m_tabs->setTabIcon(1, Symbols::icon(QStringLiteral("thermometer.sun"), 16, iconColour));
}

// Creates each row, connects it, and ends with an update lambda that fills in the current state.
// The login switch stands apart: it is read once here and again after a failed change, not in
// update.
QWidget* SettingsWindow::generalTab() {
    QWidget* tab = page(this);

    // Section 1: login, presence, window at launch, time in the tray.
    auto* first = new Section(tab);
    QCheckBox* login = switchRow(first, SettingsText::login());
    // Set before the connection, so opening the window does not ask the desktop to change
    // anything.
    login->setChecked(m_loginItem.isEnabled());
    connect(login, &QCheckBox::toggled, this, [this, login](bool on) {
        // On failure the switch goes back to what the login item reports. Without the blocker that
        // correction would emit toggled and call setEnabled a second time.
        if (!m_loginItem.setEnabled(on)) {
            const QSignalBlocker blocker(login);
            login->setChecked(m_loginItem.isEnabled());
        }
    });

    // The entries carry the raw text, so the picker's data is exactly what the store holds and
    // what appPresenceFromRaw reads.
    std::vector<Choice<QString>> presences;
    for (AppPresence presence : allAppPresences)
        presences.push_back({label(presence), rawValue(presence)});
    QComboBox* presence = pickerRow(first, SettingsText::presence(), presences);
    for (int index = 0; index < int(allAppPresences.size()); ++index) {
        // Entries were added in the order of allAppPresences, so one index serves both. The cast
        // relies on the picker keeping the QStandardItemModel that QComboBox creates by default. A
        // disabled entry cannot be picked by the user, yet update can still show it when it is the
        // stored one.
        if (!presenceSelectable(allAppPresences[index], m_hooks.trayHost))
            static_cast<QStandardItemModel*>(presence->model())->item(index)->setEnabled(false);
    }
    QCheckBox* atLaunch = switchRow(first, SettingsText::openAtLaunch());
    QCheckBox* menuBarTime = switchRow(first, SettingsText::trayTime());
    connect(presence, &QComboBox::currentIndexChanged, this, [this, presence] {
        const auto chosen = appPresenceFromRaw(presence->currentData().toString());
        // With nothing selected the data is an empty text, which names no case; neither the store
        // nor the hook is touched then.
        if (!chosen)
            return;
        // The store is written before the hook is called. The hook is optional, hence the test.
        m_settings.setValue(InterfaceKeys::presence, rawValue(*chosen));
        if (m_hooks.applyPresence)
            m_hooks.applyPresence(*chosen);
    });
    connect(atLaunch, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.setValue(InterfaceKeys::openWindowAtLaunch, on); });
    connect(menuBarTime, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.setValue(InterfaceKeys::menuBarTime, on); });
    tab->layout()->addWidget(first);
    if (const QString note = noTrayNote(m_hooks.trayHost); !note.isEmpty())
        addFooter(tab, note);
    tab->layout()->addItem(new QSpacerItem(0, 14));

    // Section 2: sessions, shortcut, screen, battery, notifications, automation.
    auto* second = new Section(tab);
    // The list is built from the controller's present value, so an unusual duration has an entry
    // when the tab opens.
    QComboBox* duration =
        pickerRow(second, SettingsText::defaultDuration(), durationChoices(m_controller.defaultHours()));
    connect(duration, &QComboBox::currentIndexChanged, this,
            [this, duration] { m_controller.setDefaultHours(duration->currentData().toDouble()); });

    std::vector<Choice<QString>> shortcuts;
    // The hook's pairs hold the raw text first and the shown text second, the reverse of Choice,
    // so they are swapped here.
    for (const auto& [raw, text] : m_hooks.shortcuts)
        shortcuts.push_back({text, raw});
    QComboBox* shortcut = pickerRow(second, SettingsText::shortcut(), shortcuts);
    connect(shortcut, &QComboBox::currentIndexChanged, this, [this, shortcut] {
        const QString raw = shortcut->currentData().toString();
        m_settings.setValue(InterfaceKeys::globalShortcut, raw);
        if (m_hooks.applyShortcut)
            m_hooks.applyShortcut(raw);
    });
    // Only turned off, not hidden: generalFooter below tells why, from the same flag. The screen
    // and full-screen switches are treated likewise.
    shortcut->setEnabled(m_hooks.canHoldShortcut);

    QCheckBox* screen = switchRow(second, SettingsText::keepScreenOn());
    connect(screen, &QCheckBox::toggled, this, [this](bool on) { m_controller.setKeepScreenOn(on); });
    screen->setEnabled(m_hooks.screenSleepsApart);
    QComboBox* floor =
        pickerRow(second, SettingsText::batteryFloor(), batteryFloorChoices(m_controller.batteryFloor()));
    connect(floor, &QComboBox::currentIndexChanged, this,
            [this, floor] { m_controller.setBatteryFloor(floor->currentData().toInt()); });
    auto* apps = new QLineEdit(second);
    apps->setPlaceholderText(QStringLiteral("firefox, vlc"));
    addRow(second, SettingsText::keepAwakeApps(), apps);
    // editingFinished comes on Return or when the field loses focus, not at each key, so
    // half-typed names do not reach the controller.
    connect(apps, &QLineEdit::editingFinished, this,
            [this, apps] { m_controller.setKeepAwakeApps(appNamesFrom(apps->text())); });
    QCheckBox* fullScreen = switchRow(second, SettingsText::keepAwakeFullScreen());
    fullScreen->setEnabled(m_hooks.reportsFullScreen);
    connect(fullScreen, &QCheckBox::toggled, this,
            [this](bool on) { m_controller.setKeepAwakeFullScreen(on); });
    QCheckBox* notify = switchRow(second, SettingsText::notify());
    // Permission is requested only when the switch is turned on. The key is written out here and
    // again in update, and the two must stay the same.
    connect(notify, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.setValue(QStringLiteral("notifications"), on);
        if (on && m_hooks.requestNotificationPermission)
            m_hooks.requestNotificationPermission();
    });
    auto* commands = new PillButton(SettingsText::showCommands(), QString(), false, 0, second);
    commands->setFixedHeight(28);
    connect(commands, &QPushButton::clicked, this, &SettingsWindow::showCommands);
    addRow(second, SettingsText::automation(), commands);
    // addRow has just given the button the row's title as its accessible name. This replaces it
    // with the button's own text, so it has to follow that call.
    commands->setAccessibleName(SettingsText::showCommands());
    tab->layout()->addWidget(second);
    // Fills DesktopLimits by position. The first three are all bool, so a swapped pair would
    // compile and show the wrong note.
    addFooter(tab, generalFooter({m_hooks.canHoldShortcut, m_hooks.reportsFullScreen,
                                  m_hooks.screenSleepsApart, m_hooks.toggleKeyHint}));
    // Takes up the spare height at the bottom, so the sections stay together at the top when the
    // tab is taller than they are.
    static_cast<QVBoxLayout*>(tab->layout())->addStretch(1);

    // Everything follows the store and the controller, also when changed elsewhere.
    auto update = [=, this] {
        // setChecked emits toggled, which would write the shown value straight back to the store
        // or the controller. The blockers last until the lambda ends; the pickers set through
        // select() are blocked there.
        const QSignalBlocker a(atLaunch), b(menuBarTime), c(screen), d(notify), f(fullScreen);
        const AppPresence current = storedPresence(m_settings);
        select(presence, rawValue(current));
        atLaunch->setChecked(storedBool(m_settings, InterfaceKeys::openWindowAtLaunch, true));
        menuBarTime->setChecked(storedBool(m_settings, InterfaceKeys::menuBarTime, true));
        menuBarTime->setEnabled(trayTimeEditable(current, m_hooks.trayHost));
        const std::optional<QString> stored = m_settings.textValue(InterfaceKeys::globalShortcut);
        // A missing or unknown shortcut gives -1 and falls back to the second entry. With five
        // entries that is index 1, with a single one min(1, 0) = 0, and with none min(1, -1) = -1,
        // which selects nothing.
        const int index = stored ? shortcut->findData(*stored) : -1;
        const QSignalBlocker e(shortcut);
        shortcut->setCurrentIndex(index >= 0 ? index : qMin(1, shortcut->count() - 1));
        select(duration, m_controller.defaultHours());
        screen->setChecked(m_controller.keepScreenOn());
        select(floor, m_controller.batteryFloor());
        notify->setChecked(storedBool(m_settings, QStringLiteral("notifications"), true));
        // While the user is typing, a change elsewhere must not replace the unfinished text. The
        // field takes the controller's list at the next update without focus.
        if (!apps->hasFocus())
            apps->setText(appNamesText(m_controller.keepAwakeApps()));
        fullScreen->setChecked(m_controller.keepAwakeFullScreen());
    };
    // With the tab as context object, the connection ends when the tab is destroyed, so the
    // captured widget pointers are not used after that.
    connect(&m_settings, &SettingsStore::changed, tab, update);
    // One loop can serve these signals because they have the same signature; a signal with other
    // arguments needs its own connect.
    for (auto signal : {&AwakeController::defaultHoursChanged, &AwakeController::keepScreenOnChanged,
                        &AwakeController::batteryFloorChanged, &AwakeController::keepAwakeAppsChanged,
                        &AwakeController::keepAwakeFullScreenChanged})
        connect(&m_controller, signal, tab, update);
    // The first run fills in the controls, which until now show only their defaults.
    update();
    return tab;
}

// Builds the guard switch and unit picker, then the sensitivity card. The card's rows are created
// once; afterwards update changes only their titles, the description and what is enabled.
QWidget* SettingsWindow::heatTab() {
    QWidget* tab = page(this);
    auto* first = new Section(tab);
    QCheckBox* guard = switchRow(first, SettingsText::heatGuard());
    connect(guard, &QCheckBox::toggled, this, [this](bool on) { m_controller.setHeatGuard(on); });
    std::vector<Choice<int>> units;
    // The enum travels through the item data as an int; the handler below casts it back, and
    // update casts the same way to find the entry.
    for (Temperature::Unit unit : Temperature::allUnits)
        units.push_back({label(unit), static_cast<int>(unit)});
    QComboBox* unit = pickerRow(first, SettingsText::temperatureUnit(), units);
    connect(unit, &QComboBox::currentIndexChanged, this, [this, unit] {
        m_controller.setTemperatureUnit(static_cast<Temperature::Unit>(unit->currentData().toInt()));
    });
    tab->layout()->addWidget(first);
    addFooter(tab, SettingsText::heatFooter());

    auto* header = new QLabel(SettingsText::sensitivity(), tab);
    header->setFont(Typography::font(TextStyle::Headline));
    header->setContentsMargins(4, 4, 4, 2);
    tab->layout()->addWidget(header);
    // This plain container lets update turn off the whole card with one call. The heading lies
    // outside it and is switched separately.
    auto* second = new QWidget(tab);
    auto* column = new QVBoxLayout(second);
    column->setContentsMargins(0, 0, 0, 0);
    auto* card = new Section(second);
    QStringList sensitivities;
    // Segments follow allHeatSensitivities, and the picked handler uses the segment index to read
    // that array. update selects by the enum's numeric value instead, so the array must list the
    // cases in the order of their values, starting at 0.
    for (HeatSensitivity sensitivity : allHeatSensitivities)
        sensitivities << label(sensitivity);
    auto* picker = new SegmentedPicker(SettingsText::sensitivity(), sensitivities, card);
    card->form()->addRow(picker);
    QLabel* description = secondary(QString(), card);
    card->form()->addRow(description);
    std::vector<QLabel*> titles;
    // Symbol, colour and detail are taken from the Balanced rows and stay, whichever sensitivity
    // is chosen. Only the title labels are kept, in row order, for update to rewrite.
    const auto rows = heatStepRows(HeatSensitivity::Balanced);
    for (const HeatStepRow& row : rows) {
        auto* line = new QWidget(card);
        auto* grid = new QGridLayout(line);
        grid->setContentsMargins(0, 4, 0, 0);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(2);
        auto* icon =
            new SymbolBadge(row.symbol, roleNamed(row.colour), 18, 22, SymbolBadge::Backdrop::None, line);
        // The badge spans both grid rows, beside the title in the first and the detail in the
        // second.
        grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
        auto* title = new QLabel(line);
        // Digits of equal width keep the title from shifting when its numbers change.
        title->setFont(Typography::monospacedDigits(Typography::font(TextStyle::Body)));
        title->setWordWrap(true);
        grid->addWidget(title, 0, 1);
        grid->addWidget(secondary(row.detail, line, TextStyle::Callout), 1, 1);
        grid->setColumnStretch(1, 1);
        card->form()->addRow(line);
        titles.push_back(title);
    }
    column->addWidget(card);
    tab->layout()->addWidget(second);
    static_cast<QVBoxLayout*>(tab->layout())->addStretch(1);

    connect(picker, &SegmentedPicker::picked, this,
            [this](int index) { m_controller.setSensitivity(allHeatSensitivities[index]); });
    auto update = [=, this] {
        const QSignalBlocker blocker(guard);
        guard->setChecked(m_controller.heatGuard());
        select(unit, static_cast<int>(m_controller.temperatureUnit()));
        second->setEnabled(m_controller.heatGuard());
        header->setEnabled(m_controller.heatGuard());
        const HeatSensitivity sensitivity = m_controller.sensitivity();
        picker->setSelected(static_cast<int>(sensitivity));
        description->setText(sensitivityDescription(sensitivity));
        // Titles are matched to rows by position, so a sensitivity must not have more steps than
        // Balanced, for which the labels were made. A change of temperature unit also runs this
        // and fetches the titles again.
        const auto current = heatStepRows(sensitivity);
        for (size_t i = 0; i < current.size(); ++i)
            titles[i]->setText(current[i].title);
    };
    connect(&m_controller, &AwakeController::heatGuardChanged, tab, update);
    connect(&m_controller, &AwakeController::sensitivityChanged, tab, update);
    connect(&m_controller, &AwakeController::temperatureUnitChanged, tab, update);
    update();
    return tab;
}

// Each call builds a new dialog. It is shown without blocking, so it lives on the heap after this
// method returns and is deleted when closed.
void SettingsWindow::showCommands() {
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(SettingsText::automation());
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 20);
    // The list scrolls where large text makes it taller than the screen has room for.
    auto* scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the list take the width of the viewport, so long commands wrap; with the horizontal bar
    // off, there would be no way to scroll to text that ran past the edge.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(20, 20, 20, 8);
    layout->setSpacing(6);
    // The groups below point into this object, so it has to stay in scope for the whole loop.
    const AutomationCommands commands = automationCommands();
    const std::pair<QString, const std::vector<AutomationCommand>*> groups[] = {
        {SettingsText::commandsGroup(), &commands.verbs},
        {SettingsText::linksGroup(), &commands.urls},
        {SettingsText::busGroup(), &commands.bus}};
    for (const auto& [title, entries] : groups) {
        auto* header = new QLabel(title, list);
        header->setFont(Typography::font(TextStyle::Headline));
        layout->addWidget(header);
        for (const AutomationCommand& command : *entries) {
            auto* row = new QGridLayout;
            row->setHorizontalSpacing(10);
            auto* text = new QLabel(command.text, list);
            text->setWordWrap(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            row->addWidget(text, 0, 0);
            row->addWidget(secondary(command.meaning, list, TextStyle::Caption), 1, 0);
            auto* copy = new PillButton(SettingsText::copy(), QString(), false, 0, list);
            copy->setFixedHeight(28);
            copy->setAccessibleName(SettingsText::copy() + QLatin1Char(' ') + command.text);
            // The text is copied into the lambda because the list of commands is gone by the time
            // the button is clicked.
            connect(copy, &QPushButton::clicked, dialog,
                    [value = command.text] { QApplication::clipboard()->setText(value); });
            // Spans both rows, so the button is centred beside the command and its meaning.
            row->addWidget(copy, 0, 1, 2, 1, Qt::AlignVCenter);
            row->setColumnStretch(0, 1);
            layout->addLayout(row);
        }
        layout->addSpacing(8);
    }
    scroll->setWidget(list);
    outer->addWidget(scroll, 1);
    auto* close = new PillButton(SettingsText::done(), QString(), true, 0, dialog);
    // Pressing Return in the dialog closes it.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->addStretch(1);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    dialog->setFixedWidth(560);
    // As tall as the whole list where the screen has room for it.
    const QScreen* screen = this->screen();
    // Leaves a fifth of the usable height free: 1080 gives 864. 600 stands in when no screen is
    // known.
    const int room = screen ? screen->availableGeometry().height() * 4 / 5 : 600;
    // Adds the list's wrapped height at the dialog's fixed width of 560, the button, the outer
    // layout's bottom margin of 20 and the gap between the two. With 900 + 28 + 20 + 6 = 954
    // wanted and room for 864, the dialog becomes 864 high and the list scrolls.
    const int wanted = list->heightForWidth(560) + close->sizeHint().height() + 20 + outer->spacing();
    dialog->resize(560, std::min(wanted, room));
    dialog->show();
}
