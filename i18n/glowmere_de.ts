<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Prozess beendet</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>App geschlossen</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Vollbild beendet</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Wach gehalten</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Längste Sitzung</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Hitzeeingriffe</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Volle Abkühlungen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Jedes Mal, wenn Glowmere eingegriffen hat, um Ihren Computer zu schützen.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Keine Hitzeeingriffe nötig</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>Ihr Computer ist kühl geblieben. Glowmere greift ein, falls er einmal zu heiß wird.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Noch keine Sitzungen</translation>
    </message>
</context>
<context>
    <name>AwakeController</name>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Glowmere is letting the screen rest&quot; or &quot;Your computer got too hot&quot;: the battery&apos;s temperature</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere hält Ihren Computer wach</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Ihr Computer darf wieder schlafen</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>Die Glowmere-Sitzung von %1 ist beendet.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Akku schwach, Glowmere hat gestoppt</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>Ihr Akku hat %1&#xa0;% erreicht. Glowmere lässt Ihren Computer wieder normal schlafen, um Strom zu sparen.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Ihr Computer wird warm</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere lässt den Bildschirm ruhen%1. Ihr Computer bleibt wach.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Ihr Computer darf abkühlen</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>Ihr Computer ist zu heiß geworden%1. Glowmere lässt ihn schlafen und macht weiter, sobald er abgekühlt ist.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Alles wieder normal</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>Ihr Computer ist abgekühlt. Glowmere hält ihn wieder wach.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid erwartet genau eine Prozess-ID</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>keine Prozess-ID: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen erwartet on oder off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>unbekannte Option für run: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run benötigt einen auszuführenden Befehl</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake erwartet höchstens eine Stundenzahl</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>keine gültige Stundenzahl: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 erwartet keine Argumente</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>unbekannter Befehl oder unbekanntes Argument: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>Glowmere starten oder die laufende Instanz in den Vordergrund holen</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>Glowmere im Hintergrund starten, wie es die Arbeitsumgebung bei der Anmeldung tut</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>Glowmere starten, ohne sein Fenster zu öffnen</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>glowmere://-URLs verarbeiten, z. B. &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>den Computer wach halten (standardmäßig 12 Stunden; 0: bis zum Stoppen)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>den Computer wach halten, solange der Prozess PID läuft</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>COMMAND hier ausführen und den Computer wach halten, solange er läuft</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>die laufende Sitzung beenden</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>den aktuellen Status ausgeben</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>eine Sitzung starten oder die laufende beenden, wie der globale Kurzbefehl</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere ist aus</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere hält Ihren Computer wach</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere ist wach, Bildschirm darf schlafen</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere lässt Ihren Computer abkühlen</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, short: &quot;7h 59m&quot;</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Whole hours, short: &quot;8h&quot;</extracomment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes, short: &quot;45m&quot;</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A total of whole hours: &quot;1,234 h&quot;</extracomment>
        <translation>%1&#xa0;h</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>None</source>
        <extracomment>No keyboard shortcut</extracomment>
        <translation>Kein Kürzel</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Greift später ein. Gut für Desktop-PCs oder Laptops mit Lüfter.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Empfohlen für die meisten Laptops.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Greift früh ein. Ideal für lüfterlose Laptops oder warme Räume.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Bildschirm ruht ab %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>oder wenn das System eine hohe Hitzestufe meldet. Ihr Computer bleibt wach.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Computer darf ab %1 abkühlen</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>oder bei kritischer Hitzestufe. Glowmere lässt Ihren Computer schlafen.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Macht bei %1 weiter</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>sobald Ihr Computer wieder eine angenehme Temperatur hat.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Taskleiste und Infobereich</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Nur Infobereich</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Nur Taskleiste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Bereiche</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>Noch %1 · %2</translation>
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
        <translation>Ihr Computer schläft wie gewohnt</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Hält Ihren Computer wach</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Wach · Bildschirm ruht zum Abkühlen</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Wach · Bildschirm darf schlafen</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Ihr Computer kühlt ab</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Ruht</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlt ab</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Wählen Sie, wie lange Ihr Computer wach bleiben soll.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Macht weiter, sobald Ihr Computer auf %1 abgekühlt ist.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Bis Sie es stoppen</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · seit %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>verbleibend · bis %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Ihr Computer darf abkühlen</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere hat alles freigegeben, damit Ihr Computer schlafen und abkühlen kann. Danach macht Glowmere automatisch weiter.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Ihr Computer wird warm</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>Der Bildschirm darf schlafen, bis Ihr Computer auf %1 abgekühlt ist. Ihr Computer bleibt wach.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Am Netz</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>Schutz bei %1 und %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Hitzestufe</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>Vom System gemeldet</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Wach gehalten</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Sitzung</numerusform>
            <numerusform>Sitzungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Hitzeeingriff</numerusform>
            <numerusform>Hitzeeingriffe</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Höchste Hitze</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Sitzungsfortschritt</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Neu starten für</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Akkustand</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Was Glowmere für Sie getan hat</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Alle Aktivitäten</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Wach · Bildschirm ruht</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Wach · Bildschirm darf schlafen</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Kühlt ab</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Schläft wie gewohnt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Bis zum Stoppen</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Wählen Sie eine Dauer zum Wachhalten.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Weiter bei %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>Seit %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Neu starten für</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Wach halten für</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Zu heiß. Ihr Computer darf schlafen, bis er abgekühlt ist.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>Wird warm. Der Bildschirm darf bis %1 ruhen.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Am Netz</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Hitzestufe</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Lässt den Bildschirm ab %1 ruhen und den Computer ab %2 oder bei kritischer Hitze schlafen. Macht bei %3 weiter.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 wach gehalten</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Glowmere öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Glowmere beenden</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Stoppen (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Eine Stunde hinzufügen (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Sitzungsfortschritt</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Bildschirm anlassen</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Hitzeschutz</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>In dieser Arbeitsumgebung bleibt der Bildschirm an, solange der Computer wach gehalten wird.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>keine Prozess-ID: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>es läuft kein Prozess %1</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>Prozess %1 kann nicht verfolgt werden: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>Prozess %1 ist bereits beendet</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>Prozess %1 gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Glowmere ein- oder ausschalten</translation>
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
        <translation>Computer abkühlen lassen</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Bildschirm zum Abkühlen ruhen lassen</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Letzter Hitzeeingriff</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>hoch</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>Ihr Computer hat beim Laden kritische Hitze erreicht</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>Ihr Computer hat kritische Hitze erreicht</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>Ihr Computer hat beim Laden hohe Hitze erreicht</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>Ihr Computer hat hohe Hitze erreicht</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (Akku %2, Hitzestufe %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>Ihr Computer hat beim Laden %1 erreicht</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>Ihr Computer hat %1 erreicht</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>Ihr Computer ist beim Laden heiß geworden</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>Ihr Computer ist heiß geworden</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere lässt ihn zum Abkühlen schlafen.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere lässt den Bildschirm ruhen.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere ließ ihn %1 lang schlafen und machte dann weiter.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere ließ den Bildschirm %1 lang ruhen und hielt Ihren Computer dabei wach.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is what happened, %2 what Glowmere did, a sentence of its own</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Keep Awake for Until Stopped</source>
        <extracomment>The Session menu&apos;s item for a session until stopped</extracomment>
        <translation>Wach halten bis zum Stoppen</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>%n Stunde wach halten</numerusform>
            <numerusform>%n Stunden wach halten</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>1 Stunde hinzufügen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Bildschirm anlassen</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Hitzeschutz</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Glowmere beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>So funktioniert Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Solange %1 im Vollbild ist</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Solange %1 läuft</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>ein Fenster</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>Wie im System</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps are in front. On Wayland that needs the desktop portal&apos;s global shortcuts.</source>
        <translation>Diese Arbeitsumgebung bietet Glowmere keine Möglichkeit, auf ein Tastenkürzel zu reagieren, während andere Apps im Vordergrund sind. Unter Wayland sind dafür die globalen Tastenkürzel des Desktop-Portals nötig.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>Diese Arbeitsumgebung meldet keine Vollbildfenster.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>2 Stunden wach halten (12 ohne Zahl, 0 bis zum Stoppen)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Einen Befehl hier ausführen und wach halten, solange er läuft</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Wach halten, solange Prozess 4242 läuft</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Die Sitzung beenden</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Den aktuellen Status ausgeben</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>2 Stunden wach halten</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Starten oder stoppen, wie mit dem Tastenkürzel</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Bildschirmeinstellung und Hitzeschutz ändern</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Das offene Fenster mit einem Bereich in den Vordergrund holen; zeigt nichts, wenn kein Fenster offen ist</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Glowmere-Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Hitzeschutz</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Glowmere bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Glowmere anzeigen in</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Fenster beim Start von Glowmere öffnen</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Restzeit im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Standarddauer</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Bildschirm eingeschaltet lassen</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>Im Akkubetrieb stoppen bei</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Wach halten, solange diese Apps laufen</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Wach halten, solange ein Fenster im Vollbild ist</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>Benachrichtigen, wenn der Hitzeschutz eingreift oder eine Sitzung endet</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Skripte und Automatisierung</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Befehle anzeigen</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Ist die Bildschirmeinstellung aus, darf Ihr Bildschirm schlafen, während Ihr Computer wach bleibt. Die Akkugrenze beendet eine Sitzung, bevor der Akku leer ist.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Meinen Computer vor Überhitzung schützen</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Empfohlen. Glowmere zieht sich stufenweise zurück, wenn Ihr Computer heiß wird, und macht weiter, sobald er abgekühlt ist.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>Diese Arbeitsumgebung lässt den Bildschirm an, solange der Computer wach gehalten wird; die Bildschirmeinstellung ändert hier nichts.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Name auf dem Sitzungsbus; Objekt /org/glowmere/Glowmere, Schnittstelle org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
    </message>
</context>
<context>
    <name>TemperatureChart</name>
    <message>
        <source>ddd d</source>
        <extracomment>The chart&apos;s day marks as a date format (ddd: the weekday&apos;s short name, d: the day): &quot;Mon 16&quot;</extracomment>
        <translation>ddd d.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n hour(s)</source>
        <translation>
            <numerusform>Letzte %n Stunde</numerusform>
            <numerusform>Letzte %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>Hitzeschutz %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Akkutemperatur</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Wach gehalten</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Messwerte werden gesammelt</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere zeichnet die Temperatur Ihres Computers alle paar Minuten auf. Schauen Sie bald wieder vorbei.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>Diagramm der Akkutemperatur</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere an</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere aus</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>Ihr Computer schläft wie gewohnt</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Bis Sie es stoppen</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · bis %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Um mit einer Taste zu starten oder zu stoppen, diese Zeile in %1 einfügen:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Um mit einer Taste zu starten oder zu stoppen, in den Tastatureinstellungen der Arbeitsumgebung eine Taste an den Befehl %1 binden.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, daher bleibt Glowmere in der Taskleiste, solange es Ihren Computer wach hält. Um Glowmere in einem Infobereich zu haben, fügen Sie Ihrer Leiste einen Infobereich (Statusbenachrichtigungen) hinzu; unter GNOME installieren Sie die Erweiterung AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere läuft weiter</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich: Glowmere bleibt in der Taskleiste, solange es Ihren Computer wach hält. Klicken Sie dort darauf, um das Fenster wieder zu öffnen.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Entspannt</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>Bis ich es stoppe</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Willkommen bei Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Hält Ihren Computer wach und zieht sich zurück, bevor er überhitzt.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Loslegen</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Im Fenster oder im Infobereich starten</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Wählen Sie, wie lange Ihr Computer wach bleiben soll: eine Stunde, eine Nacht oder bis Sie es stoppen. Die Flamme im Infobereich zeigt, wann Glowmere aktiv ist.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>Der Hitzeschutz überwacht die Temperatur</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Wird Ihr Computer heiß, lässt Glowmere zuerst den Bildschirm schlafen. Wird er kritisch heiß, lässt Glowmere den Computer schlafen, damit er abkühlen kann, und macht danach weiter.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Deckel offen lassen</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>Im Akkubetrieb schickt das Schließen des Deckels einen Laptop meist in den Schlafmodus. Keine App kann das sicher verhindern.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Bis Sie es stoppen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Schläft wie gewohnt</translation>
    </message>
</context>
</TS>
