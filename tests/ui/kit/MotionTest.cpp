/*
 * Checks the timing helpers behind animations: springs, easing curves and the reduced-motion
 * decision. Springs are tested as plain functions of time and then through the QVariantAnimation
 * built from them, which is stepped by hand without an event loop. The reduced-motion tests change
 * process-wide environment variables, point the configuration folder at a temporary one and put
 * the variables back or clear them at the end.
 */
#include "Motion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace {

// Springs with a second value of 1.0 approach the target without passing it; the lower values
// swing past. For 0.825 an ideal spring peaks near 1.010, clearly over the 1.001 limit used below.
struct SpringCase {
    Spring spring;
    bool overshoots;
};

class SpringMotion : public testing::TestWithParam<SpringCase> {};

TEST_P(SpringMotion, StartsAtZeroSettlesAtOneAndOvershootsOnlyWhenUnderdamped) {
    const Spring spring = GetParam().spring;
    EXPECT_DOUBLE_EQ(spring.value(0), 0);
    const double settle = spring.settlingSeconds();
    // Rules out a settling time so short that the checks after it would mean little.
    EXPECT_GT(settle, spring.response * 0.5);
    EXPECT_NEAR(spring.value(settle), 1, 1e-3);
    // Checked again at twice the time, because an oscillating spring could cross 1 at one instant
    // without having settled.
    EXPECT_NEAR(spring.value(settle * 2), 1, 1e-3);
    double peak = 0;
    // Samples each millisecond. The limit of 1.001 matches the settling tolerance, so a rounding
    // error does not count as overshoot.
    for (double t = 0; t < settle; t += 0.001)
        peak = std::max(peak, spring.value(t));
    EXPECT_EQ(peak > 1.001, GetParam().overshoots);
}

TEST_P(SpringMotion, AnimationFollowsTheSpring) {
    const Spring spring = GetParam().spring;
    QObject parent;
    QVariantAnimation* animation = Motion::animation(spring, &parent);
    EXPECT_EQ(animation->parent(), &parent);
    EXPECT_EQ(animation->duration(), spring.durationMs());
    EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
    animation->setStartValue(10.0);
    animation->setEndValue(20.0);
    for (int ms = 0; ms <= animation->duration(); ms += 25) {
        // Setting the time on a stopped animation updates its value at once, so no real time
        // passes. At value 0.5 the range 10 to 20 must give 15.
        animation->setCurrentTime(ms);
        EXPECT_NEAR(animation->currentValue().toDouble(), 10 + 10 * spring.value(ms / 1000.0), 1e-6) << ms;
    }
    // The 25 ms steps can miss the exact end. There the spring may be 1e-3 short of 1, which is
    // 0.01 over a range of 10.
    animation->setCurrentTime(animation->duration());
    EXPECT_NEAR(animation->currentValue().toDouble(), 20, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Springs, SpringMotion,
                         testing::Values(SpringCase{Spring{0.6, 1.0}, false}, // the temperature knob
                                         SpringCase{Spring{0.5, 1.0}, false}, // the hero card
                                         SpringCase{Spring{0.55, 0.825}, true},
                                         SpringCase{Spring{0.3, 0.5}, true}));

TEST(Motion, CriticallyDampedSettlesInAboutOneAndAHalfResponses) {
    // With angular frequency 2π / response, a critically damped spring is within 0.001 of its
    // target after about 9.23 / 2π = 1.47 responses, here 0.88 s.
    EXPECT_NEAR(Spring({0.6, 1.0}).settlingSeconds(), 0.6 * 1.47, 0.03);
}

TEST(Motion, EaseCurvesAreMonotonicWithTheExpectedShape) {
    const QEasingCurve out = Motion::easeOut();
    const QEasingCurve inOut = Motion::easeInOut();
    double lastOut = 0, lastInOut = 0;
    for (double p = 0.01; p <= 1.0; p += 0.01) {
        EXPECT_GE(out.valueForProgress(p), lastOut);
        EXPECT_GE(inOut.valueForProgress(p), lastInOut);
        lastOut = out.valueForProgress(p);
        lastInOut = inOut.valueForProgress(p);
    }
    EXPECT_GT(out.valueForProgress(0.25), 0.3);   // fast start
    EXPECT_LT(inOut.valueForProgress(0.2), 0.15); // slow start
    EXPECT_NEAR(inOut.valueForProgress(0.5), 0.5, 0.01);
}

TEST(Motion, CurveAnimationTakesTheCurveAndDuration) {
    QObject parent;
    QVariantAnimation* animation = Motion::animation(Motion::easeInOut(), 250, &parent);
    EXPECT_EQ(animation->duration(), 250);
    // No start or end value is set here, so the helper must supply the range 0 to 1 itself. Half
    // of 250 ms gives 0.5, and 50 ms is progress 0.2.
    animation->setCurrentTime(125);
    EXPECT_NEAR(animation->currentValue().toDouble(), 0.5, 0.01);
    animation->setCurrentTime(50);
    EXPECT_NEAR(animation->currentValue().toDouble(), Motion::easeInOut().valueForProgress(0.2), 1e-6);
}

TEST(Motion, EnvironmentSwitchDecidesReducedMotion) {
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    EXPECT_TRUE(Motion::reduceMotion());
    // The answer has to change within one process, so the switch must be read at each call and not
    // remembered.
    qputenv("GLOWMERE_REDUCE_MOTION", "0");
    EXPECT_FALSE(Motion::reduceMotion());
    qunsetenv("GLOWMERE_REDUCE_MOTION");
}

struct DesktopSetting {
    // Path relative to the configuration folder. The file unrelated to any desktop covers the
    // default, which is motion allowed.
    const char* file;
    const char* contents;
    // A duration factor of 0 means reduced motion, while 0.5 merely shortens animations and does
    // not count.
    bool reduced;
};

class DesktopReducedMotion : public testing::TestWithParam<DesktopSetting> {};

TEST_P(DesktopReducedMotion, IsReadFromTheUsersSettingsFiles) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The switch outranks the files, so it has to be absent for the file to be consulted at all.
    qunsetenv("GLOWMERE_REDUCE_MOTION");
    const QString path = QDir(config.path()).filePath(QString::fromLatin1(GetParam().file));
    // Some cases name a file in a subfolder such as gtk-3.0, and open() does not create folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
    // Closing flushes the contents to disk before reduceMotion() reads them.
    file.close();
    EXPECT_EQ(Motion::reduceMotion(), GetParam().reduced);
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    EXPECT_TRUE(Motion::reduceMotion()) << "the environment switch wins";
    qunsetenv("GLOWMERE_REDUCE_MOTION");
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DesktopReducedMotion,
    testing::Values(DesktopSetting{"gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=0\n", true},
                    DesktopSetting{"gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=true\n", false},
                    DesktopSetting{"kdeglobals", "[KDE]\nAnimationDurationFactor=0\n", true},
                    DesktopSetting{"kdeglobals", "[KDE]\nAnimationDurationFactor=0.5\n", false},
                    DesktopSetting{"unrelated.ini", "", false}));

} // namespace
