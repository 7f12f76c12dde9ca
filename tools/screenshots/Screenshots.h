#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// Offscreen renders of the views for people to look at. Each source file of the screenshot
// program registers its renders with GLOWMERE_SCREENSHOTS; the program runs every render once in
// light and once in dark appearance and writes the pictures as PNG files.
//
//   GLOWMERE_SCREENSHOTS(flame) {
//       FlameView flame;
//       flame.resize(118, 168);
//       shots.save(flame, "flame-lit");   // -> flame-lit-light.png, flame-lit-dark.png
//   }
class Shots {
public:
    Shots(QString directory, bool dark, qreal devicePixelRatio);

    bool dark() const { return m_dark; }

    // Lays out `widget` at its current size (or `size` when given) on the appearance's window
    // background and writes "<name>-light.png" or "<name>-dark.png". The widget may be a child;
    // it is rendered alone.
    void save(QWidget& widget, const QString& name, QSize size = QSize());

    // Number of pictures written so far.
    int count() const { return m_count; }

private:
    QString m_directory;
    bool m_dark;
    qreal m_ratio;
    int m_count = 0;
};

using ShotFunction = void (*)(Shots& shots);

// Registers a render under `name`; used through GLOWMERE_SCREENSHOTS.
bool registerShots(const char* name, ShotFunction function);

#define GLOWMERE_SCREENSHOTS(name)                                                                           \
    static void glowmereShots_##name(Shots& shots);                                                          \
    [[maybe_unused]] static const bool glowmereShotsRegistered_##name =                                      \
        registerShots(#name, glowmereShots_##name);                                                          \
    static void glowmereShots_##name([[maybe_unused]] Shots& shots)
