<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>プロセス終了</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>アプリ終了</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>全画面表示終了</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30日間</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>スリープ防止時間</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>最長セッション</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>過熱保護</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>完全冷却</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Glowmere が PC を保護するために動作した記録です。</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>過熱保護は必要ありませんでした</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>PC の温度は正常に保たれています。熱くなった場合は Glowmere が対処します。</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>セッションはまだありません</translation>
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
        <translation>Glowmere が PC のスリープを防止しています</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>PC はスリープできるようになりました</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>Glowmere の %1 のセッションが終了しました。</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>バッテリー残量が少ないため Glowmere を停止しました</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>バッテリー残量が %1% になりました。節電のため、Glowmere は PC が通常どおりスリープできるようにしました。</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>PC の温度が上がっています</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere は画面を休ませています%1。PC はスリープしません。</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>PC を冷却しています</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>PC が高温になりすぎました%1。Glowmere は PC をスリープさせました。冷えたら再開します。</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>通常に戻りました</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>PC の温度が下がりました。Glowmere はスリープ防止を再開しました。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid にはプロセス ID を 1 つ指定します</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>プロセス ID ではありません: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen には on または off を指定します</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>run の不明なオプション: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run には実行するコマンドが必要です</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake に指定できる時間数は 1 つまでです</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>時間数ではありません: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>不明なコマンドまたは引数: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>Glowmere を起動するか、実行中のものを前面に表示する</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>ログイン時のデスクトップと同じように Glowmere を静かに起動する</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>ウィンドウを開かずに Glowmere を起動する</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>glowmere:// URL を処理する（例: &apos;glowmere://start?hours=2&apos;）</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>PC のスリープを防止する（既定は 12 時間、0 は停止するまで）</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>プロセス PID の実行中は PC のスリープを防止する</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>ここで COMMAND を実行し、実行中は PC のスリープを防止する</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>実行中のセッションを終了する</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>現在の状態を表示する</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>グローバルショートカットと同じく、セッションを開始、または実行中のものを終了</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere はオフです</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere が PC のスリープを防止しています</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere はスリープ防止中（画面はオフ可）</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere は PC を冷却しています</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, short: &quot;7h 59m&quot;</extracomment>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Whole hours, short: &quot;8h&quot;</extracomment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes, short: &quot;45m&quot;</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A total of whole hours: &quot;1,234 h&quot;</extracomment>
        <translation>%1時間</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>None</source>
        <extracomment>No keyboard shortcut</extracomment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>遅めに動作します。デスクトップ PC やファン付きのノート PC に適しています。</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>ほとんどのノート PC におすすめです。</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>早めに動作します。ファンレスのノート PC や暑い部屋に最適です。</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>%1 で画面を休止</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>またはシステムが高い熱レベルを報告したとき。PC はスリープしません。</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>%1 で PC を冷却</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>または熱レベルが危険に達したとき。Glowmere は PC をスリープさせます。</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>%1 で再開</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>PC が適温に戻ったとき。</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>タスクバーとトレイ</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>トレイのみ</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>タスクバーのみ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>ペイン</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>残り %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The battery&apos;s state and charge: &quot;Charging: 75%&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OverviewPresentation</name>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>PC は通常どおりスリープします</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>PC のスリープを防止中</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>スリープ防止中 · 冷却のため画面を休止</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>スリープ防止中 · 画面はオフ可</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>PC を冷却中</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>お休み中</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却中</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>スリープ防止中</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>PC のスリープを防止する時間を選んでください。</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>PC が %1 まで冷えたら再開します。</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · %2 から</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>残り · %1 まで</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>PC を冷却しています</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere はスリープ防止を解除し、PC がスリープして冷えるようにしました。自動的に再開します。</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>PC の温度が上がっています</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>PC が %1 まで冷えるまで、画面はオフになることがあります。PC はスリープしません。</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>電源接続中</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>%1 と %2 で保護</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>熱レベル</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>システムの報告値</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>スリープ防止時間</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>セッション数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>過熱保護の回数</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>対処した最高温度</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>セッションの進行状況</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>再開する時間</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>バッテリー残量</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Glowmere の働き</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>すべてのアクティビティ</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>スリープ防止中</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>スリープ防止中 · 画面休止中</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>スリープ防止中 · 画面はオフ可</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>冷却中</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>通常どおりスリープ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>スリープを防止する時間を選んでください。</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>%1 で再開</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>再開する時間</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>スリープ防止時間</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>高温です。冷えるまで PC はスリープできます。</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>温度上昇中。%1 に下がるまで画面を休止できます。</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>電源接続中</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>熱レベル</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>%1 で画面を休止し、%2 または危険な熱レベルで PC をスリープさせます。%3 で再開します。</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>スリープ防止 計 %1</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Glowmere を開く</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Glowmere を終了</translation>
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
        <translation>1時間</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>1時間追加 (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>セッションの進行状況</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>画面をオンのままにする</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>過熱保護</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>このデスクトップでは、PC のスリープを防止している間は画面もオンのままです。</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>プロセス ID ではありません: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>プロセス %1 は実行されていません</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>プロセス %1 を追跡できません: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>プロセス %1 はすでに終了しています</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>プロセス %1 は別のユーザーのものです</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Glowmere のオン/オフを切り替え</translation>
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
        <translation>PC を冷却しました</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>冷却のため画面を休止しました</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>最新の過熱保護</translation>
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
        <translation>危険</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>充電中に PC が危険な温度に達しました</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>PC が危険な温度に達しました</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>充電中に PC が高温になりました</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>PC が高温になりました</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1（バッテリー %2、熱レベル: %3）</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>充電中に PC が %1 に達しました</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>PC が %1 に達しました</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>充電中に PC が熱くなりました</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>PC が熱くなりました</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere は冷却のため PC をスリープさせています。</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere は画面を休ませています。</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere は PC を %1 スリープさせ、その後再開しました。</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere は PC のスリープを防止したまま、画面を %1 休ませました。</translation>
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
        <translation>停止するまでスリープを防止</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>%n時間スリープを防止</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>1時間追加</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>画面をオンのままにする</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>過熱保護</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Glowmere を終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Glowmere のしくみ</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>%1 の全画面表示中</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>%1 の実行中</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>ウィンドウ</translation>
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
        <translation>やや高温</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>高温</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>危険</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>摂氏 (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>華氏 (°F)</translation>
    </message>
    <message>
        <source>This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps are in front. On Wayland that needs the desktop portal&apos;s global shortcuts.</source>
        <translation>このデスクトップでは、他のアプリが前面にあるときに Glowmere がキーボードショートカットを受け取る方法がありません。Wayland では、デスクトップポータルのグローバルショートカットが必要です。</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>このデスクトップは全画面表示のウィンドウを通知しません。</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>2時間スリープを防止（数値なしで 12 時間、0 で停止するまで）</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>ここでコマンドを実行し、実行中はスリープを防止</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>プロセス 4242 の実行中はスリープを防止</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>現在の状態を表示</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>2時間スリープを防止</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>開始または停止（キーボードショートカットと同じ）</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>画面の設定と過熱保護を変更</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>開いているウィンドウを指定したペインで前面に表示（ウィンドウが開いていないときは何も表示しません）</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Glowmere の設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>過熱保護</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>ログイン時に Glowmere を開く</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Glowmere の表示場所</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Glowmere の起動時にウィンドウを開く</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>トレイに残り時間を表示</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>既定の時間</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度の単位</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>画面をオンのままにする</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>バッテリー駆動時の停止残量</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>次のアプリの実行中はスリープを防止</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>全画面表示のウィンドウがある間はスリープを防止</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>過熱保護の動作時やセッション終了時に通知する</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>スクリプトと自動化</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>コマンドを表示</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>画面の設定をオフにすると、PC のスリープを防止したまま画面をオフにできます。バッテリーの下限に達すると、バッテリー切れになる前にセッションを終了します。</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>PC を過熱から保護する</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>推奨。PC が熱くなると Glowmere は段階的に動作を控え、冷えたら再開します。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>このデスクトップでは、PC のスリープを防止している間は画面もオンのままになるため、画面の設定はここでは効果がありません。</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>セッションバス名。オブジェクト /org/glowmere/Glowmere、インターフェイス org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
    </message>
</context>
<context>
    <name>TemperatureChart</name>
    <message>
        <source>ddd d</source>
        <extracomment>The chart&apos;s day marks as a date format (ddd: the weekday&apos;s short name, d: the day): &quot;Mon 16&quot;</extracomment>
        <translation>d日(ddd)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n hour(s)</source>
        <translation>
            <numerusform>過去 %n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>過熱保護 %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>バッテリー温度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>データを収集中</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere は数分ごとに PC の温度を記録します。しばらくしてから確認してください。</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>バッテリー温度のグラフ</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere オン</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere オフ</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>PC は通常どおりスリープします</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · %2 まで</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>キーで開始・停止するには、次の行を %1 に追加します:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>キーで開始・停止するには、デスクトップのキーボード設定でコマンド %1 にキーを割り当てます。</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>このデスクトップにはシステムトレイがないため、Glowmere は PC のスリープを防止している間タスクバーに表示されます。Glowmere をトレイに表示するには、パネルにトレイ（ステータス通知）領域を追加してください。GNOME では AppIndicator 拡張機能をインストールしてください。</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere は実行中です</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>このデスクトップにはシステムトレイがありません。Glowmere は PC のスリープを防止している間タスクバーに表示されます。タスクバーの Glowmere をクリックすると、ウィンドウが再び開きます。</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>緩やか</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>慎重</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>停止するまで</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Glowmere へようこそ</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>PC のスリープを防止し、過熱しそうになると自動で控えます。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>ウィンドウまたはトレイから開始</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>PC のスリープを防止する時間を選びます: 1 時間、一晩、または停止するまで。オンのときはトレイの炎アイコンでわかります。</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>過熱保護が温度を監視</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>PC が熱くなると、Glowmere はまず画面がオフになるようにします。危険なほど熱くなると、冷却のため PC をスリープさせ、その後再開します。</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>ふたは開けたままに</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>バッテリー駆動中にふたを閉じると、通常ノート PC はスリープします。これを安全に防げるアプリはありません。</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>スリープ防止中</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>通常どおりスリープ</translation>
    </message>
</context>
</TS>
