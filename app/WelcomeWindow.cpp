/*
 * Builds the welcome dialog on demand and records when the user has finished with it. show() makes
 * and centres the dialog if there is none, then brings it forward; makeWindow() connects the
 * button to getStarted(), which stores the setting and lets the dialog go. Closing the dialog in
 * another way stores nothing, so it does not count as completed.
 */
#include "WelcomeWindow.h"

#include "AppIcon.h"
#include "Controls.h"
#include "InterfaceSettings.h"
#include "SettingsStore.h"
#include "StyledLabel.h"
#include "SymbolBadge.h"
#include "Theme.h"
#include "Typography.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new StyledLabel(text, TextStyle::Body, ColorRole::SecondaryText, parent);
    // Wrapping ties the label's height to its width, which makeWindow() allows for when it sets
    // the window's height.
    label->setWordWrap(true);
    return label;
}

// The window's texts, in one place; translated where they are shown.
const char* const windowTitle = QT_TRANSLATE_NOOP("WelcomeWindow", "Welcome to Glowmere");
const char* const subtitle =
    QT_TRANSLATE_NOOP("WelcomeWindow", "Keeps your computer awake, and backs off before it overheats.");
const char* const getStartedTitle = QT_TRANSLATE_NOOP("WelcomeWindow", "Get Started");

// Gives the free functions here a tr() in the "WelcomeWindow" context. It has to match the context
// in the QT_TRANSLATE_NOOP marks, or the lookups find nothing and the source texts are shown.
class WelcomeTr {
    Q_DECLARE_TR_FUNCTIONS(WelcomeWindow)
};

// Holds source texts, not translated ones: the array is filled before a translator can be
// installed, so pointRow() translates each time it builds a row.
struct Point {
    const char* symbol;
    ColorRole colour;
    const char* title;
    const char* text;
};

// Shown from top to bottom in this order. makeWindow() walks the whole array and measures
// afterwards, so another entry needs no change to the layout.
const Point points[] = {
    {"flame.fill", ColorRole::Orange, QT_TRANSLATE_NOOP("WelcomeWindow", "Start from the window or the tray"),
     QT_TRANSLATE_NOOP("WelcomeWindow",
                       "Choose how long to keep your computer awake: an hour, a night, or until you stop it. "
                       "The flame in your tray shows when it's on.")},
    {"thermometer.sun.fill", ColorRole::Red,
     QT_TRANSLATE_NOOP("WelcomeWindow", "Heat guard watches the temperature"),
     QT_TRANSLATE_NOOP(
         "WelcomeWindow",
         "If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically "
         "hot, it lets the computer sleep so it can cool down, then picks up again.")},
    {"laptopcomputer", ColorRole::Blue, QT_TRANSLATE_NOOP("WelcomeWindow", "Keep the lid open"),
     QT_TRANSLATE_NOOP(
         "WelcomeWindow",
         "On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.")},
};

QWidget* pointRow(const Point& point, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The symbol font's glyphs sit smaller in their em box than the text beside them, so the
    // third title size is drawn a fifth larger to match it.
    auto* symbol =
        new SymbolBadge(QString::fromUtf8(point.symbol), point.colour,
                        Typography::pixelSize(TextStyle::Title3) * 1.2, 26, SymbolBadge::Backdrop::None, row);
    // Keeps the badge level with the title when the text beside it wraps over several lines.
    layout->addWidget(symbol, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    auto* title = new QLabel(WelcomeTr::tr(point.title), row);
    title->setFont(Typography::font(TextStyle::Headline));
    title->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(secondaryText(WelcomeTr::tr(point.text), row));
    layout->addLayout(column, 1);
    return row;
}

// The window's content: header, the three points, and the button row.
QDialog* makeWindow(const std::function<void()>& onDone) {
    // CustomizeWindowHint turns off the default title bar hints, so that just the title and the
    // close button are asked for.
    auto* window = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("welcome"));
    window->setWindowTitle(WelcomeTr::tr(windowTitle));
    window->setWindowIcon(appIcon());

    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    auto* icon = new QLabel(window);
    // Drawn for the screen's pixels, so that it stays sharp at 2x.
    const qreal ratio = qGuiApp->devicePixelRatio();
    // At a ratio of 2 this asks for 128 pixels, and the ratio set on the pixmap brings it back to
    // 64 in layout units. Without that it would be too large for the 64 by 64 label.
    QPixmap picture = QPixmap::fromImage(appIconImage(qRound(64 * ratio)));
    picture.setDevicePixelRatio(ratio);
    icon->setPixmap(picture);
    icon->setFixedSize(64, 64);
    // A picture has no text of its own for a screen reader to speak.
    icon->setAccessibleName(QStringLiteral("Glowmere"));
    header->addWidget(icon, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(WelcomeTr::tr(windowTitle), window);
    title->setFont(Typography::font(TextStyle::Title2, QFont::DemiBold));
    title->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(secondaryText(WelcomeTr::tr(subtitle), window));
    header->addLayout(titles, 1);
    column->addLayout(header);

    auto* pointList = new QVBoxLayout;
    pointList->setSpacing(14);
    for (const Point& point : points)
        pointList->addWidget(pointRow(point, window));
    column->addLayout(pointList);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* getStarted = new PillButton(WelcomeTr::tr(getStartedTitle), QString(), true, 88, window);
    getStarted->setDefault(true);
    // The connection keeps its own copy of `onDone`, so the reference need not outlive this call;
    // with the window as context, it ends when the window does.
    QObject::connect(getStarted, &QPushButton::clicked, window, onDone);
    buttons->addWidget(getStarted);
    column->addLayout(buttons);

    // 460 wide; as tall as the wrapped texts need.
    window->setFixedWidth(460);
    // Asked once the width is fixed and every row is in, since the wrapping decides the height.
    // heightForWidth() gives -1 when nothing in the layout depends on the width, and the size hint
    // is used then.
    window->setFixedHeight(window->heightForWidth(460) > 0 ? window->heightForWidth(460)
                                                           : window->sizeHint().height());
    return window;
}

} // namespace

WelcomeWindow::WelcomeWindow(SettingsStore& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings) {}

WelcomeWindow::~WelcomeWindow() {
    // The dialog has no parent that would free it. Deleting null, as after getStarted(), does
    // nothing.
    delete m_window;
}

void WelcomeWindow::show() {
    // A dialog closed without the button is hidden, not deleted, so it is shown again as it is,
    // without being centred anew.
    if (!m_window) {
        m_window = makeWindow([this] { getStarted(); });
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), m_window->size());
            // The available area leaves out the desktop's panels, so the dialog is centred in the
            // space that windows can use.
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void WelcomeWindow::getStarted() {
    m_settings.setValue(InterfaceKeys::didShowWelcome, true);
    if (m_window) {
        m_window->hide();
        // This runs inside the button's own click, so the deletion waits for the event loop;
        // deleting here would destroy the button while it is still sending its signal.
        m_window->deleteLater();
    }
    // Cleared at once, so that a show() before the deferred deletion makes a new dialog instead of
    // reusing the one about to go.
    m_window = nullptr;
}
