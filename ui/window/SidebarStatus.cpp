/*
 * Shows the session's state as two labels beside a hand-painted dot. Controller signals and the
 * timer all lead to refresh, which derives everything anew from the controller, updates the labels
 * and keeps the dot's tint and glow for paintEvent to draw.
 */
#include "SidebarStatus.h"

#include "AwakeController.h"
#include "Controls.h"
#include "Mirroring.h"
#include "TintColor.h"
#include "WindowPresentation.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int dotSize = 8;
}

SidebarStatus::SidebarStatus(AwakeController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller) {
    auto* layout = new QHBoxLayout(this);
    // The left margin of 16 + 8 + 10 = 34 keeps the texts clear of the dot, which paintEvent draws
    // from 16 to 24.
    layout->setContentsMargins(16 + dotSize + 10, 12, 16, 12);
    layout->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_title = new QLabel(this);
    m_title->setFont(Typography::font(TextStyle::Callout, QFont::Medium));
    m_subtitle = new TintLabel(Typography::font(TextStyle::Caption), ViewTint::Secondary, this);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    layout->addLayout(texts, 1);
    for (auto signal : {&AwakeController::isActiveChanged, &AwakeController::endDateChanged,
                        &AwakeController::levelChanged})
        connect(&m_controller, signal, this, &SidebarStatus::refresh);
    m_timer = new ShownTimer(this, 30'000);
    connect(m_timer, &ShownTimer::timeout, this, &SidebarStatus::refresh);
    refresh();
}

void SidebarStatus::refresh() {
    const auto status = WindowPresentation::sidebarStatus(SessionState::of(m_controller));
    setTextIfChanged(m_title, status.title);
    setTextIfChanged(m_subtitle, status.subtitle);
    // The labels repaint themselves; this widget needs a repaint just when the dot or its glow
    // differs.
    if (status.dot != m_dot || status.glowRadius != m_glow) {
        m_dot = status.dot;
        m_glow = status.glowRadius;
        update();
    }
}

void SidebarStatus::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Mirroring::followDirection(painter, *this);
    const QPointF centre(16 + dotSize / 2.0, height() / 2.0);
    const QColor colour = tintColor(m_dot, this);
    if (m_glow > 0) {
        // With a glow radius of 4 the reach is 4 + 8 = 12, so the first stop lies at 4 / 12, the
        // dot's edge, and the colour fades from there to nothing at the rim.
        const qreal reach = dotSize / 2.0 + m_glow * 2;
        QRadialGradient glow(centre, reach);
        glow.setColorAt(dotSize / 2.0 / reach, tintColor(m_dot, this, 0.8));
        glow.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, reach, reach);
    }
    // The solid dot goes on last, covering the middle of the glow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, dotSize / 2.0, dotSize / 2.0);
}
