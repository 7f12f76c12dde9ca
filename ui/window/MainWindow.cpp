/*
 * Lays out the main window as a splitter, with the pane list and status on the left and one pane
 * view on the right, and paints the list's rows. A click in the list, a window signal or the
 * overview's own request ends in setPane, which stores the pane, has showView replace the view and
 * then emits paneChanged. The list and m_pane are kept in step both ways: a selection changes the
 * pane, and showView moves the selection to match it.
 */
#include "MainWindow.h"

#include "ActivityView.h"
#include "OverviewView.h"
#include "SettingsStore.h"
#include "Shapes.h"
#include "SidebarStatus.h"
#include "Symbols.h"
#include "Theme.h"
#include "Typography.h"
#include "WindowSignals.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace WindowPresentation;

namespace {

// A sidebar row: the pane's symbol and title, on a rounded highlight while selected.
class SidebarRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the row without calling the base class, so the symbol comes from the pane's raw value
    // and not from the item's icon.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = static_cast<const QWidget*>(parent());
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A row 220 wide gets a highlight from 8 to 212; the symbol then covers 16 to 34 and the
        // text starts at 42.
        const QRectF row = QRectF(option.rect).adjusted(8, 1, -8, -1);
        if (selected)
            painter->fillPath(Shapes::continuousRect(row, 6), Theme::color(ColorRole::Accent, view));
        const QColor ink = selected ? QColor(Qt::white) : Theme::color(ColorRole::PrimaryText, view);
        // The result is used without a check for empty, so each item must carry a known pane's raw
        // value under Qt::UserRole, as the constructor gives it.
        const QString name = symbol(*paneFromRaw(index.data(Qt::UserRole).toString()));
        Symbols::draw(*painter, QRectF(row.left() + 8, row.top(), 18, row.height()), name,
                      selected ? ink : Theme::color(ColorRole::Accent, view), 15);
        painter->setPen(ink);
        painter->setFont(option.font);
        painter->drawText(row.adjusted(34, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data().toString());
        painter->restore();
    }
};

} // namespace

MainWindow::MainWindow(AwakeController& controller, History& history, SettingsStore& settings,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_controller(controller)
    , m_history(history)
    , m_settings(settings) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Glowmere"));
    setMinimumSize(820, 600);
    resize(980, 780);
    // Missing or unknown stored text leaves the window on the overview.
    if (const auto stored = m_settings.textValue(paneKey))
        m_pane = paneFromRaw(*stored).value_or(Pane::Overview);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    auto* sidebar = new QWidget(splitter);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setMinimumWidth(180);
    sidebar->setMaximumWidth(240);
    auto* sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(0, 8, 0, 0);
    sidebarLayout->setSpacing(0);
    m_sidebarList = new QListWidget(sidebar);
    m_sidebarList->setAccessibleName(tr("Panes"));
    m_sidebarList->setFrameShape(QFrame::NoFrame);
    m_sidebarList->setFont(Typography::font(TextStyle::Body));
    m_sidebarList->setItemDelegate(new SidebarRowDelegate(m_sidebarList));
    m_sidebarList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are addressed by static_cast<int>(m_pane), so allPanes must follow the enum's values,
    // counting from 0.
    for (Pane pane : allPanes) {
        auto* item =
            new QListWidgetItem(Symbols::icon(symbol(pane), 16, Theme::color(ColorRole::Accent, this)),
                                title(pane), m_sidebarList);
        item->setSizeHint({0, 30});
        item->setData(Qt::UserRole, rawValue(pane));
    }
    sidebarLayout->addWidget(m_sidebarList, 1);
    sidebarLayout->addWidget(new SidebarStatus(controller, sidebar));
    connect(m_sidebarList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = m_sidebarList->selectedItems();
        // Selecting nothing (a click on empty space) keeps the pane.
        if (chosen.isEmpty())
            m_sidebarList->setCurrentRow(static_cast<int>(m_pane));
        else
            showPane(chosen.first()->data(Qt::UserRole).toString());
    });

    auto* detail = new QWidget(splitter);
    detail->setObjectName(QStringLiteral("detail"));
    m_detail = new QVBoxLayout(detail);
    m_detail->setContentsMargins(0, 0, 0, 0);
    // The order gives the sidebar index 0 and the detail index 1. The stretch factor sends extra
    // width to the detail, and 200 + 780 fills the initial width of 980.
    splitter->addWidget(sidebar);
    splitter->addWidget(detail);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 780});

    connect(&WindowSignals::instance(), &WindowSignals::glowmereShowPane, this, &MainWindow::showPane);
    connect(&WindowSignals::instance(), &WindowSignals::glowmereOpenSettings, this,
            &MainWindow::settingsRequested);
    showView();
}

void MainWindow::showPane(const QString& raw) {
    if (const auto pane = paneFromRaw(raw))
        setPane(*pane);
}

void MainWindow::setPane(Pane pane) {
    // Also ends the loop when showView moves the selection, which calls back into here while the
    // old view still exists.
    if (pane == m_pane && m_view)
        return;
    // Must be set before showView, which reads it to choose the view and the row.
    m_pane = pane;
    m_settings.setValue(paneKey, rawValue(pane));
    showView();
    emit paneChanged(pane);
}

void MainWindow::showView() {
    if (m_sidebarList->currentRow() != static_cast<int>(m_pane))
        m_sidebarList->setCurrentRow(static_cast<int>(m_pane));
    // Deleting the old view also takes it out of m_detail, so the layout holds just the new one;
    // m_view starts null, and deleting null does nothing.
    delete m_view;
    if (m_pane == Pane::Activity) {
        m_view = new ActivityView(m_controller, m_history, this);
    } else {
        auto* overview = new OverviewView(m_controller, m_history, this);
        connect(overview, &OverviewView::showActivity, this, [this] { setPane(Pane::Activity); });
        m_view = overview;
    }
    m_detail->addWidget(m_view);
}
