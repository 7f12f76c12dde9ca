/*
 * Shows a tinted strip with symbol, title and text when the presentation code yields a banner for
 * the controller's state, and hides itself when it yields none. Three controller signals and the
 * constructor lead to refresh, which fills the child widgets and stores the tint; paintEvent later
 * draws the background from that stored tint.
 */
#include "HeatBanner.h"

#include "AwakeController.h"
#include "Controls.h"
#include "OverviewPresentation.h"
#include "Shapes.h"
#include "TintColor.h"

#include <QHBoxLayout>
#include <QPainter>

HeatBanner::HeatBanner(AwakeController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    const qreal symbolSize = Typography::pixelSize(TextStyle::Title2);
    m_symbol = new SymbolIcon({}, ViewTint::Orange, symbolSize, QSize(28, 28), this);
    layout->addWidget(m_symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(this);
    m_title->setFont(Typography::font(TextStyle::Headline));
    m_text = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, this);
    m_text->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    layout->addLayout(texts, 1);
    connect(&m_controller, &AwakeController::heatBackoffChanged, this, &HeatBanner::refresh);
    connect(&m_controller, &AwakeController::sensitivityChanged, this, &HeatBanner::refresh);
    connect(&m_controller, &AwakeController::temperatureUnitChanged, this, &HeatBanner::refresh);
    // Comes last because refresh writes to the child widgets created above; it also sets the first
    // visibility.
    refresh();
}

void HeatBanner::refresh() {
    const auto banner = OverviewPresentation::heatBanner(SessionState::of(m_controller));
    // Visibility is settled before the early return, so a missing banner hides the widget. The old
    // texts and tint stay in place unseen until the next banner replaces them.
    setVisible(banner.has_value());
    if (!banner)
        return;
    m_symbol->setSymbol(banner->symbol, banner->tint);
    m_title->setText(banner->title);
    m_text->setText(banner->text);
    m_tint = banner->tint;
    // The children repaint themselves, but the background is drawn here from m_tint and needs its
    // own request.
    update();
}

void HeatBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tintColor(m_tint, this, 0.10));
    painter.drawPath(Shapes::continuousRect(rect(), 14));
}
