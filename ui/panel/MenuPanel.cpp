/*
 * Builds the tray panel's widgets once, in the constructor, and from then on only updates them.
 * The build functions leave their widgets in member pointers that the refresh functions use
 * without a null check, so building has to come first. refresh() takes a SessionState snapshot
 * from the controller and spreads it over the widgets, refreshClock() redoes just the parts that
 * move with time, and refreshTotal() the total taken from the history. Clicks and shortcuts call
 * the controller or emit a signal rather than change the shown state themselves; the controller's
 * change signals lead back to refresh().
 */
#include "MenuPanel.h"

#include "AwakeController.h"
#include "Controls.h"
#include "FlameView.h"
#include "History.h"
#include "Mirroring.h"
#include "NumericText.h"
#include "Shapes.h"
#include "Symbols.h"
#include "Theme.h"
#include "TintColor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

using namespace PanelPresentation;

// A menu-like row: its title at the left and, at the right, the trailing text or the key hint; the
// whole row is filled with the highlight colour while hovered.
class MenuRowButton : public HoverButton {
public:
    // The title is copied into text() here and setRow() leaves it alone, so a row passed later has
    // to carry the same title.
    MenuRowButton(const MenuRow& row, QWidget* parent)
        : HoverButton(parent)
        , m_row(row) {
        setText(row.title);
        setFont(Typography::font(TextStyle::Body));
        setFixedHeight(24);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        describe();
    }
    // An equal row returns early, so frequent refreshes cost no repaint. Otherwise the accessible
    // description is renewed along with the picture, since both come from m_row.
    void setRow(const MenuRow& row) {
        if (row == m_row)
            return;
        m_row = row;
        describe();
        update();
    }

protected:
    // Nothing in this class sets m_hovered, so the base handler runs before describe() reads it.
    // The right-hand text depends on hovering, hence a new description on both enter and leave.
    void enterEvent(QEnterEvent* event) override {
        HoverButton::enterEvent(event);
        describe();
    }
    void leaveEvent(QEvent* event) override {
        HoverButton::leaveEvent(event);
        describe();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::Accent, this));
            painter.drawPath(Shapes::continuousRect(rect(), 5));
        }
        // Leaves 9 pixels free at each side. In the 312 wide panel a row is 302 wide after the
        // list's margins of 5, so the texts share 284.
        const QRectF inner = QRectF(rect()).adjusted(9, 0, -9, 0);
        painter.setFont(font());
        painter.setPen(m_hovered ? QColor(Qt::white) : Theme::color(ColorRole::PrimaryText, this));
        painter.drawText(inner, Qt::AlignVCenter | Mirroring::leading(*this), text());
        const TintedText right = menuRowRightText(m_row, m_hovered);
        if (right.text.isEmpty())
            return;
        // Trailing text is set in the caption font only at rest. While hovered, or in a row
        // without trailing text, the right side uses the same font as the title.
        painter.setFont(m_row.trailing && !m_hovered ? Typography::font(TextStyle::Caption) : font());
        painter.setPen(tintColor(right.tint, this));
        painter.drawText(inner, Qt::AlignVCenter | Mirroring::trailing(*this), right.text);
    }

private:
    // Screen readers get what the row shows at its right.
    void describe() { setAccessibleDescription(menuRowRightText(m_row, m_hovered).text); }

    MenuRow m_row;
};

namespace {

// A null owner gives a free-standing layout, as buildReadings() needs; it must then be added to
// another layout, which takes ownership of it. With an owner, the layout installs itself on that
// widget.
QVBoxLayout* column(QWidget* owner, int spacing, QMargins margins = {}) {
    auto* layout = new QVBoxLayout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

// Has no parent yet: the caller must add it to another layout, which then owns it and gives its
// widgets their place in the window.
QHBoxLayout* row(int spacing) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// The order matters here: the widgets first, then the shortcuts and connections, then the clock,
// and refresh() last, as it touches nearly all of them.
MenuPanel::MenuPanel(AwakeController& controller, History& history, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_history(history) {
    setObjectName(QStringLiteral("menuPanel"));
    setAccessibleName(QStringLiteral("Glowmere"));
    setFixedWidth(312);
    setAutoFillBackground(false);

    auto* layout = column(this, 0);
    auto* top = new QWidget(this);
    auto* topLayout = column(top, 14, {14, 14, 14, 14});
    topLayout->addWidget(buildHeader());
    topLayout->addWidget(buildHeatNotice());
    topLayout->addWidget(buildDurationSection());
    layout->addWidget(top);
    layout->addWidget(new Divider(14, this));
    layout->addWidget(buildReadings());
    layout->addWidget(new Divider(14, this));
    layout->addWidget(buildSwitches());
    layout->addWidget(new Divider(14, this));
    layout->addWidget(buildMenuRows());

    // The default context would make a key work in the panel's whole window. This one asks for the
    // focus to be in the panel or one of its children. The panel is the parent and deletes the
    // shortcuts.
    const auto shortcut = [this](const QString& keys, auto slot) {
        auto* s = new QShortcut(QKeySequence(keys), this, slot);
        s->setContext(Qt::WidgetWithChildrenShortcut);
    };
    // A key works whether or not its button is showing, so this and the next shortcut test the
    // state themselves, where the buttons rely on being hidden.
    shortcut(stopKey, [this] {
        if (m_controller.isActive())
            m_controller.stop(QStringLiteral("stopped"));
    });
    shortcut(extendKey, [this] {
        if (showsExtend(SessionState::of(m_controller)))
            m_controller.extend(1);
    });
    // The total of 0 is a filler, since only keys and actions are used here. The action is copied
    // into the lambda because the list of rows is gone after the loop.
    for (const MenuRow& menuRow : menuRows(0))
        shortcut(menuRow.shortcut, [this, action = menuRow.action] { runRow(action); });

    // The braces form one list with a single element type, so a signal added here needs the same
    // signature as the others. Each one runs the whole refresh().
    for (auto signal : {&AwakeController::isActiveChanged, &AwakeController::startDateChanged,
                        &AwakeController::endDateChanged, &AwakeController::levelChanged,
                        &AwakeController::heatBackoffChanged, &AwakeController::readingChanged,
                        &AwakeController::sensitivityChanged, &AwakeController::temperatureUnitChanged,
                        &AwakeController::keepScreenOnChanged, &AwakeController::heatGuardChanged})
        connect(&m_controller, signal, this, &MenuPanel::refresh);
    // Changes that arrive while the panel is hidden can be skipped, because showEvent() reads the
    // total again.
    connect(&m_history, &History::changed, this, [this] {
        if (isVisible())
            refreshTotal();
    });
    // Has to exist before the refresh() below, which calls setWanted() on it.
    m_clock = new ShownTimer(this, 1000);
    connect(m_clock, &ShownTimer::timeout, this, &MenuPanel::refreshClock);
    refresh();
    refreshTotal();
}

// The base hint does not measure wrapped labels at the panel's real width. If it gave 400 while
// the texts need 430 at 312 wide, the result is 312 by 430; the larger height wins, so no line is
// cut.
QSize MenuPanel::sizeHint() const {
    const QSize hint = QWidget::sizeHint();
    return {width(), hasHeightForWidth() ? std::max(hint.height(), heightForWidth(width())) : hint.height()};
}

// Flame, texts and stop button share one line, and the texts take the spare width: of the 284
// inside the margins, 232 remain beside the flame (40) and its gap (12) while the button is
// hidden. The bar lies in the outer column and so spans the full width.
QWidget* MenuPanel::buildHeader() {
    auto* header = new QWidget(this);
    auto* outer = column(header, 0);
    auto* line = row(12);
    m_flame = new FlameView(header);
    m_flame->setFixedSize(40, 56);
    line->addWidget(m_flame);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_eyebrow =
        new TintLabel(Typography::font(TextStyle::Caption2, QFont::DemiBold), ViewTint::Secondary, header);
    m_eyebrow->setEyebrowStyle(0.5);
    m_bigLine = new NumericText(header);
    m_bigLine->setFont(roundedDigits(26, QFont::DemiBold));
    // A headline too long for the room beside the flame steps down in size rather than being cut.
    m_bigLine->setMinimumScaleFactor(0.6);
    m_detail = new TintLabel(Typography::font(TextStyle::Callout), ViewTint::Secondary, header);
    // Large text or a wide font wraps these lines rather than cutting them.
    m_eyebrow->setWordWrap(true);
    m_detail->setWordWrap(true);
    texts->addWidget(m_eyebrow);
    texts->addWidget(m_bigLine);
    texts->addWidget(m_detail);
    line->addLayout(texts, 1);
    m_stop = new CircleButton(QStringLiteral("stop.fill"), stopName(), header);
    m_stop->setToolTip(stopTooltip());
    connect(m_stop, &QAbstractButton::clicked, this,
            [this] { m_controller.stop(QStringLiteral("stopped")); });
    line->addWidget(m_stop, 0, Qt::AlignVCenter);
    outer->addLayout(line);
    // The bar sits just under the header, which then keeps a little room below it.
    m_progressGap = new QWidget(header);
    // A widget rather than layout spacing, so that refreshClock() can hide it together with the
    // bar and leave no empty strip.
    m_progressGap->setFixedHeight(6);
    m_progress = new ThinProgressBar(4, header);
    m_progress->setAccessibleName(progressName());
    outer->addWidget(m_progressGap);
    outer->addWidget(m_progress);
    return header;
}

// The notice is built even when there is nothing to report. refresh() shows or hides it and
// replaces the symbol and tint given here before it is seen.
QWidget* MenuPanel::buildHeatNotice() {
    m_notice = new QWidget(this);
    auto* layout = new QHBoxLayout(m_notice);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    m_noticeSymbol = new SymbolIcon(QStringLiteral("snowflake"), ViewTint::Cyan, 14, {16, 18}, m_notice);
    m_noticeText = new TintLabel(Typography::font(TextStyle::Callout), ViewTint::Primary, m_notice);
    m_noticeText->setWordWrap(true);
    layout->addWidget(m_noticeSymbol, 0, Qt::AlignTop);
    layout->addWidget(m_noticeText, 1);
    // The rounded tinted fill is painted by the panel behind the notice.
    return m_notice;
}

QWidget* MenuPanel::buildDurationSection() {
    auto* section = new QWidget(this);
    auto* layout = column(section, 7);
    auto* captionRow = row(0);
    m_durationCaption =
        new TintLabel(Typography::font(TextStyle::Caption, QFont::Medium), ViewTint::Secondary, section);
    captionRow->addWidget(m_durationCaption);
    captionRow->addStretch(1);
    m_extend =
        new PlainButton(extendTitle(), QStringLiteral("plus"),
                        Typography::font(TextStyle::Caption, QFont::Medium), ViewTint::Orange, section);
    m_extend->setToolTip(extendTooltip());
    connect(m_extend, &QAbstractButton::clicked, this, [this] { m_controller.extend(1); });
    captionRow->addWidget(m_extend);
    layout->addLayout(captionRow);
    auto* chips = row(6);
    // m_chips has six places, and refresh() walks all of them while indexing allDurationOptions,
    // so the number of options and the array size in the header must change together.
    for (std::size_t i = 0; i < allDurationOptions.size(); ++i) {
        const DurationOption option = allDurationOptions[i];
        m_chips[i] = new ChipButton(shortLabel(option), longLabel(option), section);
        connect(m_chips[i], &QAbstractButton::clicked, this,
                [this, option] { m_controller.start(rawValue(option)); });
        chips->addWidget(m_chips[i]);
    }
    layout->addLayout(chips);
    return section;
}

// The three columns have equal stretch, about 94 pixels each of the 284 available. Their order in
// m_readings has to match the array that refresh() builds: battery, temperature, heat level.
QWidget* MenuPanel::buildReadings() {
    auto* readings = new QWidget(this);
    auto* layout = new QHBoxLayout(readings);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(0);
    for (ReadingView& view : m_readings) {
        auto* reading = column(nullptr, 3);
        view.symbol = new SymbolIcon({}, ViewTint::Secondary, 11, {14, 14}, readings);
        view.value = new QLabel(readings);
        Mirroring::alignLeading(*view.value);
        view.value->setFont(roundedDigits(Typography::pixelSize(TextStyle::Title3), QFont::DemiBold));
        view.label = new TintLabel(Typography::font(TextStyle::Caption), ViewTint::Secondary, readings);
        reading->addWidget(view.symbol);
        reading->addWidget(view.value);
        reading->addWidget(view.label);
        layout->addLayout(reading, 1);
    }
    return readings;
}

QWidget* MenuPanel::buildSwitches() {
    auto* switches = new QWidget(this);
    auto* layout = column(switches, 9, {14, 12, 14, 12});
    m_keepScreenOn = new SwitchRow(QStringLiteral("display"), keepScreenOnTitle(), switches);
    m_heatGuard = new SwitchRow(QStringLiteral("shield.lefthalf.filled"), heatGuardTitle(), switches);
    // Connected to clicked, not toggled: refresh() calls setChecked() with the controller's value,
    // which emits toggled but not clicked, so showing a value does not send it back to the
    // controller.
    connect(m_keepScreenOn, &QAbstractButton::clicked, this,
            [this](bool on) { m_controller.setKeepScreenOn(on); });
    connect(m_heatGuard, &QAbstractButton::clicked, this, [this](bool on) { m_controller.setHeatGuard(on); });
    layout->addWidget(m_keepScreenOn);
    layout->addWidget(m_heatGuard);
    return switches;
}

// Passing true also clears a note set earlier. refresh() changes only the check mark of this
// switch, so the enabled state and the note last until the next call.
void MenuPanel::setScreenSleepsApart(bool apart) {
    m_keepScreenOn->setEnabled(apart);
    const QString note = apart ? QString() : screenFollowsSystemNote();
    m_keepScreenOn->setToolTip(note);
    m_keepScreenOn->setAccessibleDescription(note);
}

QWidget* MenuPanel::buildMenuRows() {
    auto* rows = new QWidget(this);
    auto* layout = column(rows, 0, {5, 5, 5, 5});
    for (const MenuRow& menuRow : menuRows(0)) {
        auto* button = new MenuRowButton(menuRow, rows);
        connect(button, &QAbstractButton::clicked, this, [this, action = menuRow.action] { runRow(action); });
        layout->addWidget(button);
        // Kept because this is the row whose content changes later, in refreshTotal().
        if (menuRow.action == MenuRow::Action::OpenMain)
            m_openRow = button;
    }
    return rows;
}

// Shared by the clicks and the shortcuts of the rows, so both ways lead to the same signal.
void MenuPanel::runRow(MenuRow::Action action) {
    switch (action) {
    case MenuRow::Action::OpenMain:
        emit openMainWindowRequested();
        break;
    case MenuRow::Action::OpenSettings:
        emit openSettingsRequested();
        break;
    case MenuRow::Action::Quit:
        emit quitRequested();
        break;
    }
}

void MenuPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Ticks first, so that the refresh below shows what the tick may have changed. The refresh is
    // called directly as well, since the shown time can be out of date even if the tick emits no
    // signal.
    m_controller.tick();
    refresh();
    refreshTotal();
}

// One snapshot serves the whole pass, so the eyebrow, detail, buttons and chips describe the same
// moment. Calling it again with nothing changed is harmless, which lets every signal use it.
void MenuPanel::refresh() {
    const SessionState state = SessionState::of(m_controller);
    // Without an active session no time is running down, so the once-a-second redraw is not asked
    // for.
    m_clock->setWanted(state.isActive);
    m_flame->setMood(flameMood(state.level));
    const TintedText eyebrowText = eyebrow(state.level, state.heatBackoff);
    setTextIfChanged(m_eyebrow, eyebrowText.text);
    m_eyebrow->setTint(eyebrowText.tint);
    m_progress->setTint(eyebrowText.tint);
    setTextIfChanged(m_detail, detail(state));
    m_stop->setVisible(showsStop(state));

    const auto notice = heatNotice(state);
    m_notice->setVisible(notice.has_value());
    if (notice) {
        m_noticeSymbol->setSymbol(notice->symbol, notice->tint);
        setTextIfChanged(m_noticeText, notice->text);
        // Kept for paintEvent(), which draws the fill behind the notice. The panel itself needs
        // the update(), as a new tint alone would not repaint it.
        m_noticeTint = notice->tint;
        update();
    }

    setTextIfChanged(m_durationCaption, durationCaption(state));
    m_extend->setVisible(showsExtend(state));
    const auto current = currentDuration(state);
    // Each chip is set on every pass, which also clears the one selected before.
    for (std::size_t i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setSelected(current == allDurationOptions[i]);

    const std::array readings{battery(state.reading), temperature(state.reading, state.sensitivity),
                              heatLevel(state.reading)};
    for (std::size_t i = 0; i < readings.size(); ++i) {
        m_readings[i].symbol->setSymbol(readings[i].symbol, readings[i].tint);
        setTextIfChanged(m_readings[i].value, readings[i].value);
        setTextIfChanged(m_readings[i].label, readings[i].label);
    }

    m_keepScreenOn->setChecked(m_controller.keepScreenOn());
    m_heatGuard->setChecked(m_controller.heatGuard());
    m_heatGuard->setToolTip(heatGuardTooltip(state.sensitivity));
    refreshClock();
}

// Also called by the clock alone, so it takes its own snapshot. A session without progress hides
// the bar and its gap; the fraction is read only when there is one.
void MenuPanel::refreshClock() {
    const SessionState state = SessionState::of(m_controller);
    m_bigLine->setText(bigLine(state));
    m_progress->setVisible(state.progress.has_value());
    m_progressGap->setVisible(state.progress.has_value());
    if (state.progress)
        m_progress->setFraction(*state.progress);
}

void MenuPanel::refreshTotal() {
    // Passes no start date, the same value ActivityPresentation::start() gives for all time. Index
    // 0 must be the open-main row, because m_openRow is the button for that action.
    m_openRow->setRow(menuRows(m_history.stats(std::nullopt).keptAwake)[0]);
}

// Qt paints a parent before its children, so the fills drawn here lie beneath the notice's symbol
// and text.
void MenuPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::color(ColorRole::WindowBackground, this));
    // isHidden() tells whether the notice itself was hidden, whatever the state of its parents.
    // Its position needs mapTo() because the layout placed it inside the top section, not directly
    // in the panel.
    if (!m_notice->isHidden()) {
        const QRectF box(m_notice->mapTo(this, QPoint(0, 0)), m_notice->size());
        painter.setPen(Qt::NoPen);
        painter.setBrush(tintColor(m_noticeTint, this, 0.12));
        painter.drawPath(Shapes::continuousRect(box, 9));
    }
}
