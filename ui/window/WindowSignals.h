#pragma once

#include <QObject>
#include <QString>

// The two in-process notifications through which code without a window (the URL commands) reaches the
// main window: show a pane by its exact raw value, and open the settings. Observed only by MainWindow,
// so both do nothing while no main window exists. Main thread only.
class WindowSignals : public QObject {
    Q_OBJECT
public:
    static WindowSignals& instance();

signals:
    // "overview" or "activity"; any other text (including other letter case) is ignored.
    void glowmereShowPane(const QString& pane);
    void glowmereOpenSettings();
};
