#include "HotKeyCenter.h"
#include "ControlFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Records what the center asks of the desktop: "handler", "register Ctrl+Alt+Super+T",
// "unregister". `refuse` makes registrations fail, as when another client holds the key.
class RecordingRegistrar : public HotKeyRegistrar {
public:
    bool canRegister() const override { return able; }
    void setHandler(std::function<void()> onPressed) override {
        calls << QStringLiteral("handler");
        handler = std::move(onPressed);
    }
    bool registerKey(const KeyCombination& combination) override {
        calls << QStringLiteral("register ") + label(combination);
        return !refuse;
    }
    void unregisterKey() override { calls << QStringLiteral("unregister"); }

    QStringList calls;
    std::function<void()> handler;
    bool refuse = false;
    bool able = true;
};

class Apply : public testing::Test {
protected:
    Apply() {
        HotKeyCenter::install(&registrar, [this] { ++presses; });
    }
    ~Apply() override { HotKeyCenter::install(nullptr, {}); }

    RecordingRegistrar registrar;
    int presses = 0;
};

struct ApplyCase {
    const char* name;
    std::vector<GlobalShortcut> applied;
    bool refuse;
    QStringList calls;
    bool registered;
};

class ApplySequence : public Apply, public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplySequence, HoldsOneKeyAtATimeAndInstallsTheHandlerOnce) {
    const ApplyCase& c = GetParam();
    registrar.refuse = c.refuse;
    for (GlobalShortcut shortcut : c.applied)
        HotKeyCenter::apply(shortcut);
    EXPECT_EQ(registrar.calls, c.calls);
    EXPECT_EQ(HotKeyCenter::isRegistered(), c.registered);
}

using enum GlobalShortcut;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sequences, ApplySequence,
    testing::Values(
        ApplyCase{"Default",           {CtrlOptCmdT},              false, {"handler", "register Ctrl+Alt+Super+T"}, true},
        ApplyCase{"CtrlOptT",          {CtrlOptT},                 false, {"handler", "register Ctrl+Alt+T"}, true},
        ApplyCase{"OffRegistersNone",  {Off},                      false, {"handler"}, false},
        ApplyCase{"SameAgainReregisters", {CtrlOptCmdW, CtrlOptCmdW}, false,
                  {"handler", "register Ctrl+Alt+Super+W", "unregister", "register Ctrl+Alt+Super+W"}, true},
        ApplyCase{"SwitchOffAndBack",  {CtrlOptCmdT, Off, CtrlOptT}, false,
                  {"handler", "register Ctrl+Alt+Super+T", "unregister", "register Ctrl+Alt+T"}, true},
        // The registrar may go on wanting a refused key, so it is let go all the same.
        ApplyCase{"RefusedHoldsNothing", {CtrlOptCmdT, CtrlOptT},  true,
                  {"handler", "register Ctrl+Alt+Super+T", "unregister", "register Ctrl+Alt+T"}, false},
        ApplyCase{"RefusedThenOffLetsGo", {CtrlOptCmdT, Off},      true,
                  {"handler", "register Ctrl+Alt+Super+T", "unregister"}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Apply, APressRunsTheActionOnALaterTurnOfTheEventLoop) {
    HotKeyCenter::apply(CtrlOptCmdT);
    ASSERT_TRUE(registrar.handler);

    registrar.handler();
    EXPECT_EQ(presses, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, 1);
}

TEST_F(Apply, TellsWhetherTheDesktopCanHoldAKey) {
    EXPECT_TRUE(HotKeyCenter::canRegister());
    registrar.able = false;
    EXPECT_FALSE(HotKeyCenter::canRegister());
}

TEST(ApplyWithoutRegistrar, DoesNothing) {
    HotKeyCenter::apply(GlobalShortcut::CtrlOptCmdT);
    EXPECT_FALSE(HotKeyCenter::isRegistered());
    EXPECT_FALSE(HotKeyCenter::canRegister());
}

struct ToggleCase {
    const char* name;
    bool runningBefore;
    double defaultHours;
    std::optional<double> hoursLeft;
    QStringList sessionLines;
    QString confirmation;
};

class KeyToggle : public testing::TestWithParam<ToggleCase>, public ControllerFixture {};

TEST_P(KeyToggle, FlipsTheSessionThenConfirms) {
    const ToggleCase& c = GetParam();
    controller.setDefaultHours(c.defaultHours);
    if (c.runningBefore)
        controller.start(2);
    record.lines.clear();

    HotKeyCenter::toggle(controller, windows);

    EXPECT_EQ(controller.isActive(), !c.runningBefore);
    EXPECT_EQ(hoursLeft(), c.hoursLeft);
    EXPECT_EQ(sessionLines(), c.sessionLines);
    EXPECT_EQ(windows.calls, QStringList{c.confirmation});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    States, KeyToggle,
    testing::Values(
        //         name                               running  default  hours left    lines                             confirmation
        ToggleCase{"IdleStartsForTheDefaultDuration", false,   3,       3.0,          {"event started until 12:30 PM"}, "showToggleConfirmation on"},
        ToggleCase{"IdleWithUntilStoppedDefault",     false,   0,       std::nullopt, {"event started indefinitely"},   "showToggleConfirmation on"},
        ToggleCase{"RunningStops",                    true,    3,       std::nullopt, {"event stopped"},                "showToggleConfirmation off"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
