<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>进程已结束</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>应用已关闭</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>已退出全屏</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>保持唤醒时长</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>最长会话</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>过热保护</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>完全冷却</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Glowmere 每次出手保护电脑的记录。</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>尚无需过热保护</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>电脑一直保持凉爽。一旦过热，Glowmere 会及时介入。</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>暂无会话</translation>
    </message>
</context>
<context>
    <name>AwakeController</name>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Glowmere is letting the screen rest&quot; or &quot;Your computer got too hot&quot;: the battery&apos;s temperature</extracomment>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere 正在保持电脑唤醒</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>电脑可以重新进入睡眠了</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>Glowmere 的 %1 会话已结束。</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>电量不足，Glowmere 已停止</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>电池电量已降至 %1%。Glowmere 已让电脑正常睡眠以节省电量。</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>电脑温度偏高</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere 正在让屏幕休息%1。电脑仍保持唤醒。</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>正在让电脑降温</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>电脑温度过高%1。Glowmere 已让它睡眠，降温后会自动恢复。</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>已恢复正常</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>电脑已降温。Glowmere 重新开始保持唤醒。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid 需要一个进程 ID</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>不是进程 ID：%1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen 只接受 on 或 off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>run 的未知选项：%1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run 需要指定要运行的命令</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake 最多只接受一个小时数</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>不是有效的小时数：%1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 不接受参数</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>未知的命令或参数：%1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>启动 Glowmere，或将已运行的实例调到前台</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>静默启动 Glowmere，与登录时桌面的启动方式相同</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>启动 Glowmere 但不打开窗口</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>处理 glowmere:// URL，例如 &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>保持电脑唤醒（默认 12 小时；0：直到停止）</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>在进程 PID 运行期间保持电脑唤醒</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>在此运行 COMMAND，并在其运行期间保持电脑唤醒</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>结束正在进行的会话</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>显示当前状态</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>开始会话，或结束正在进行的会话，与全局快捷键相同</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere 已关闭</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere 正在保持电脑唤醒</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere 保持唤醒中，屏幕可休眠</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere 正在让电脑降温</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, short: &quot;7h 59m&quot;</extracomment>
        <translation>%1小时%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Whole hours, short: &quot;8h&quot;</extracomment>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes, short: &quot;45m&quot;</extracomment>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A total of whole hours: &quot;1,234 h&quot;</extracomment>
        <translation>%1小时</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>None</source>
        <extracomment>No keyboard shortcut</extracomment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>较晚介入。适合台式机或带风扇的笔记本电脑。</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>推荐大多数笔记本电脑使用。</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>较早介入。最适合无风扇笔记本电脑或较热的房间。</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>%1 时让屏幕休息</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>或系统报告热度级别较高时。电脑仍保持唤醒。</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>%1 时让电脑降温</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>或热度级别达到临界时。Glowmere 会让电脑睡眠。</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>%1 时恢复</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>即电脑恢复到适宜温度时。</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>任务栏和托盘</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>仅托盘</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>仅任务栏</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>窗格</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>剩余 %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The battery&apos;s state and charge: &quot;Charging: 75%&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>OverviewPresentation</name>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>电脑正常睡眠</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>正在保持电脑唤醒</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>保持唤醒 · 屏幕休息以降温</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>保持唤醒 · 屏幕可休眠</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>正在为电脑降温</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>休息中</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>降温中</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>选择保持电脑唤醒的时长。</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>电脑降温至 %1 后自动恢复。</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>直到手动停止</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · 自 %2 起</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>剩余 · 至 %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>正在让电脑降温</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere 已解除阻止，让电脑可以睡眠降温。之后会自动恢复。</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>电脑温度偏高</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>电脑降温至 %1 前，屏幕可以休眠。电脑仍保持唤醒。</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>使用电池</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>在 %1 和 %2 时保护</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>热度级别</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>由系统报告</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>保持唤醒时长</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>会话数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>过热保护次数</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>最高处理温度</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>会话进度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1小时</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>重新开始时长</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>电池电量</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Glowmere 为你做了什么</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>全部活动</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>保持唤醒 · 屏幕休息中</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>保持唤醒 · 屏幕可休眠</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>正常睡眠</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>直到停止</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>选择保持唤醒的时长。</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>%1 时恢复</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>至 %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>重新开始时长</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>保持唤醒时长</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>温度过高。电脑可睡眠直至降温。</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>温度偏高。降温至 %1 前屏幕可休息。</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>热度级别</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>%1 时让屏幕休息，%2 或临界热度时让电脑睡眠，%3 时恢复。</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>已保持唤醒 %1</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>打开 Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>退出 Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>停止 (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1小时</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>增加 1 小时 (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>会话进度</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>保持屏幕常亮</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>过热保护</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>在此桌面环境中，电脑保持唤醒时屏幕会一直开启。</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>不是进程 ID：%1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>没有正在运行的进程 %1</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>无法跟踪进程 %1：%2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>进程 %1 已结束</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>进程 %1 属于其他用户</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>开启或关闭 Glowmere</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in languages written right to left, such as Arabic; &quot;LTR&quot; in all others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SaveRowContent</name>
    <message>
        <source>Cooled your computer down</source>
        <translation>已为电脑降温</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>已让屏幕休息以降温</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>最近一次过热保护</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>高温</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>临界</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>电脑在充电时达到临界温度</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>电脑达到临界温度</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>电脑在充电时温度过高</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>电脑温度过高</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1（电池 %2，热度级别：%3）</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>电脑在充电时达到 %1</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>电脑达到 %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>电脑在充电时发热</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>电脑发热</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere 正在让它睡眠以降温。</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere 正在让屏幕休息。</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere 让它睡眠了 %1，随后恢复。</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere 让屏幕休息了 %1，同时保持电脑唤醒。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is what happened, %2 what Glowmere did, a sentence of its own</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Keep Awake for Until Stopped</source>
        <extracomment>The Session menu&apos;s item for a session until stopped</extracomment>
        <translation>保持唤醒直到停止</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>保持唤醒 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>增加 1 小时</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>保持屏幕常亮</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>过热保护</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>退出 Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Glowmere 的工作原理</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>%1 全屏期间</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>%1 运行期间</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>某个窗口</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>偏热</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>高温</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>临界</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>摄氏度 (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>华氏度 (°F)</translation>
    </message>
    <message>
        <source>This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps are in front. On Wayland that needs the desktop portal&apos;s global shortcuts.</source>
        <translation>此桌面环境无法让 Glowmere 在其他应用位于前台时监听键盘快捷键。在 Wayland 上，这需要桌面门户的全局快捷键功能。</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>此桌面环境不报告全屏窗口。</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>保持唤醒 2 小时（不带数字为 12 小时，0 为直到停止）</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>在此运行命令，并在其运行期间保持唤醒</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>在进程 4242 运行期间保持唤醒</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>显示当前状态</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>保持唤醒 2 小时</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>开始或停止，与键盘快捷键作用相同</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>更改屏幕设置和过热保护</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>将已打开的窗口调到前台并显示指定窗格；没有打开的窗口时不显示任何内容</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Glowmere 设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>过热保护</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>登录时打开 Glowmere</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Glowmere 显示位置</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Glowmere 启动时打开窗口</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>在托盘中显示剩余时间</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>默认时长</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>保持屏幕常亮</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>使用电池时的停止电量</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>以下应用运行时保持唤醒</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>有窗口全屏时保持唤醒</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>过热保护介入或会话结束时通知我</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>脚本与自动化</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>显示命令</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>关闭屏幕设置后，电脑保持唤醒时显示器可以休眠。电池电量下限会在电量耗尽前结束会话。</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>防止电脑过热</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>推荐。电脑过热时 Glowmere 会分阶段退让，降温后自动恢复。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>在此桌面环境中，只要电脑保持唤醒，屏幕就会保持开启，因此屏幕设置在这里不起作用。</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>会话总线名称；对象 /org/glowmere/Glowmere，接口 org.glowmere.Glowmere：KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
    </message>
</context>
<context>
    <name>TemperatureChart</name>
    <message>
        <source>ddd d</source>
        <extracomment>The chart&apos;s day marks as a date format (ddd: the weekday&apos;s short name, d: the day): &quot;Mon 16&quot;</extracomment>
        <translation>ddd d日</translation>
    </message>
    <message numerus="yes">
        <source>Last %n hour(s)</source>
        <translation>
            <numerusform>最近 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>过热保护 %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>电池温度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>正在收集数据</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere 每隔几分钟记录一次电脑温度。请稍后再来查看。</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>电池温度图表</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere 已开启</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere 已关闭</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>电脑正常睡眠</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>直到手动停止</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · 至 %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>若要用按键开始或停止，请将此行添加到 %1：</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>若要用按键开始或停止，请在桌面的键盘设置中为命令 %1 绑定一个按键。</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>此桌面没有系统托盘，因此 Glowmere 在保持电脑唤醒期间会留在任务栏中。若要将 Glowmere 放入托盘，请在面板中添加托盘（状态通知器）区域；在 GNOME 上，请安装 AppIndicator 扩展。</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere 仍在运行</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>此桌面没有系统托盘：Glowmere 在保持电脑唤醒期间会留在任务栏中。点击任务栏中的 Glowmere 可再次打开窗口。</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>谨慎</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>直到我停止</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>欢迎使用 Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>让电脑保持唤醒，并在过热前及时退让。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>从窗口或托盘开始</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>选择保持电脑唤醒的时长：一小时、一整晚，或直到你手动停止。托盘中的火焰图标显示它是否已开启。</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>过热保护监测温度</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>电脑温度过高时，Glowmere 会先让屏幕休眠。如果温度达到临界，它会让电脑睡眠以便降温，之后自动恢复。</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>请保持盖子打开</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>使用电池时，合上盖子通常会让笔记本电脑进入睡眠。任何应用都无法安全地阻止这一点。</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>直到手动停止</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>正常睡眠</translation>
    </message>
</context>
</TS>
