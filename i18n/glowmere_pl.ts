<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Proces zakończony</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>Aplikacja zamknięta</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Koniec pełnego ekranu</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Czas czuwania</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Najdłuższa sesja</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Interwencje termiczne</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Pełne schłodzenia</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Trwa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Przerwana</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Każda sytuacja, w której Glowmere chronił komputer.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Interwencje nie były potrzebne</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>Komputer się nie przegrzewał. Glowmere zareaguje, jeśli kiedyś się nagrzeje.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończenie</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Brak sesji</translation>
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
        <translation>Glowmere zapobiega uśpieniu komputera</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Komputer może znów przejść w uśpienie</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>Sesja Glowmere trwająca %1 dobiegła końca.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Niski poziom baterii – Glowmere zakończył działanie</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>Poziom baterii spadł do %1%. Glowmere pozwolił komputerowi normalnie przejść w uśpienie, aby oszczędzać energię.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Komputer się nagrzewa</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere pozwala wygasić ekran%1. Komputer nadal czuwa.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Komputer stygnie</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>Komputer za bardzo się nagrzał%1. Glowmere pozwolił mu przejść w uśpienie i wznowi działanie, gdy komputer ostygnie.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Wszystko w normie</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>Komputer ostygł. Glowmere znów zapobiega jego uśpieniu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid przyjmuje jeden identyfikator procesu</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>to nie jest identyfikator procesu: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen przyjmuje on lub off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>nieznana opcja polecenia run: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run wymaga polecenia do uruchomienia</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake przyjmuje najwyżej jedną liczbę godzin</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>to nie jest liczba godzin: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>nieznane polecenie lub argument: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>uruchamia Glowmere lub przywołuje już działający</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>uruchamia Glowmere w tle, tak jak środowisko przy logowaniu</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>uruchamia Glowmere bez otwierania okna</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>obsługuje adresy glowmere://, np. &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>zapobiega uśpieniu komputera (domyślnie przez 12 godzin; 0: do zatrzymania)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>zapobiega uśpieniu komputera, dopóki działa proces PID</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>uruchamia tutaj COMMAND i zapobiega uśpieniu komputera, dopóki działa</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>kończy trwającą sesję</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>wypisuje bieżący stan</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>rozpocznij sesję lub zakończ trwającą, jak skrót globalny</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere jest wyłączony</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere zapobiega uśpieniu komputera</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere czuwa, ekran może się wygasić</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere pozwala komputerowi ostygnąć</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, short: &quot;7h 59m&quot;</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Whole hours, short: &quot;8h&quot;</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes, short: &quot;45m&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A total of whole hours: &quot;1,234 h&quot;</extracomment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>None</source>
        <extracomment>No keyboard shortcut</extracomment>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Reaguje później. Dobry dla komputerów stacjonarnych i laptopów z wentylatorem.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Zalecany dla większości laptopów.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Reaguje wcześnie. Najlepszy dla laptopów bez wentylatora i w ciepłych pomieszczeniach.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Wygaszenie ekranu przy %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>lub gdy system zgłosi wysoki poziom nagrzania. Komputer nadal czuwa.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Schładzanie komputera przy %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>lub przy krytycznym poziomie nagrzania. Glowmere pozwala komputerowi przejść w uśpienie.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Wznowienie przy %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>gdy komputer wróci do bezpiecznej temperatury.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Na pasku zadań i w zasobniku</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Tylko w zasobniku</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Tylko na pasku zadań</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Sekcje</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>Pozostało %1 · %2</translation>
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
        <translation>Komputer zasypia normalnie</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Komputer czuwa</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Czuwa · ekran wygaszony dla schłodzenia</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Czuwa · ekran może się wygasić</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Schładzanie komputera</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Spoczynek</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Stygnie</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Czuwa</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Wybierz, jak długo komputer ma nie zasypiać.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Wznowi działanie, gdy komputer ostygnie do %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · od %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>pozostało · do %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Komputer stygnie</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere zwolnił blokadę, aby komputer mógł przejść w uśpienie i ostygnąć. Potem automatycznie wznowi działanie.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Komputer się nagrzewa</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>Ekran może się wygasić, dopóki komputer nie ostygnie do %1. Komputer nadal czuwa.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Pozostało %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>Ochrona przy %1 i %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Poziom nagrzania</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>Według systemu</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Czas czuwania</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Sesja</numerusform>
            <numerusform>Sesje</numerusform>
            <numerusform>Sesji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Interwencja termiczna</numerusform>
            <numerusform>Interwencje termiczne</numerusform>
            <numerusform>Interwencji termicznych</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Najwyższe nagrzanie</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Postęp sesji</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Nie usypiaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Zacznij od nowa na</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Poziom baterii</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Co zrobił Glowmere</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Cała aktywność</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Czuwa</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Czuwa · ekran wygaszony</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Czuwa · ekran może się wygasić</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Stygnie</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Normalne usypianie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymany</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Wybierz, jak długo komputer ma nie zasypiać.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Wznowi przy %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>Do %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>Od %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Zacznij od nowa na</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Nie usypiaj przez</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Za gorąco. Komputer może przejść w uśpienie, dopóki nie ostygnie.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>Nagrzewa się. Ekran może być wygaszony do %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Poziom nagrzania</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Wygasza ekran przy %1, a przy %2 lub krytycznym nagrzaniu pozwala uśpić komputer. Wznawia działanie przy %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 czuwania</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Otwórz Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Zakończ Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Zatrzymaj (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Dodaj godzinę (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Postęp sesji</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Nie wygaszaj ekranu</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Ochrona termiczna</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>W tym środowisku ekran pozostaje włączony, dopóki komputer nie jest usypiany.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>to nie jest identyfikator procesu: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>nie działa żaden proces %1</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>nie można śledzić procesu %1: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>proces %1 już się zakończył</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>proces %1 należy do innego użytkownika</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Włącz lub wyłącz Glowmere</translation>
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
        <translation>Schłodzono komputer</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Wygaszono ekran dla schłodzenia</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Ostatnia interwencja termiczna</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>krytyczny</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>Komputer osiągnął krytyczną temperaturę podczas ładowania</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>Komputer osiągnął krytyczną temperaturę</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>Komputer mocno się nagrzał podczas ładowania</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>Komputer mocno się nagrzał</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (bateria %2, poziom nagrzania: %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>Komputer osiągnął %1 podczas ładowania</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>Komputer osiągnął %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>Komputer nagrzał się podczas ładowania</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>Komputer się nagrzał</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere pozwala mu przejść w uśpienie, aby ostygł.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere pozwala wygasić ekran.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere pozwolił mu pozostać w uśpieniu przez %1, a potem wznowił działanie.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere wygasił ekran na %1, nie pozwalając komputerowi zasnąć.</translation>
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
        <translation>Nie usypiaj do zatrzymania</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>Nie usypiaj przez %n godzinę</numerusform>
            <numerusform>Nie usypiaj przez %n godziny</numerusform>
            <numerusform>Nie usypiaj przez %n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>Dodaj 1 godzinę</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Nie wygaszaj ekranu</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Ochrona termiczna</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Zakończ Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Jak działa Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Dopóki %1 jest na pełnym ekranie</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Dopóki działa %1</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>okno</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>Podwyższony</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 godziny</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>Celsjusz (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps are in front. On Wayland that needs the desktop portal&apos;s global shortcuts.</source>
        <translation>To środowisko nie pozwala Glowmere nasłuchiwać skrótu klawiszowego, gdy na pierwszym planie są inne aplikacje. W Wayland wymaga to globalnych skrótów z portalu pulpitu.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>To środowisko nie zgłasza okien pełnoekranowych.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>Nie usypiaj przez 2 godziny (bez liczby 12, 0 do zatrzymania)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Uruchom tutaj polecenie i nie usypiaj, dopóki działa</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Nie usypiaj, dopóki działa proces 4242</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Wypisz bieżący stan</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>Nie usypiaj przez 2 godziny</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Włącz lub wyłącz, tak jak skrót klawiszowy</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Zmień ustawienie ekranu i ochronę termiczną</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Przywołaj otwarte okno na wybranej sekcji; bez otwartego okna nic nie pokazuje</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Ustawienia Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Ochrona termiczna</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Uruchamiaj Glowmere po zalogowaniu</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Pokazuj Glowmere</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Otwieraj okno po uruchomieniu Glowmere</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Pokazuj pozostały czas w zasobniku</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Domyślny czas</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Nie wygaszaj ekranu</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>Na baterii zatrzymaj przy</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Nie usypiaj, gdy działają te aplikacje</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Nie usypiaj, gdy okno jest na pełnym ekranie</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>Powiadamiaj, gdy zadziała ochrona termiczna lub zakończy się sesja</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Skrypty i automatyzacja</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Pokaż polecenia</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Gdy opcja ekranu jest wyłączona, ekran może się wygasić, a komputer nadal czuwa. Limit baterii kończy sesję, zanim bateria się wyczerpie.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Chroń komputer przed przegrzaniem</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Zalecane. Gdy komputer się nagrzewa, Glowmere stopniowo ustępuje, a po ostygnięciu wznawia działanie.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odnośniki</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>W tym środowisku ekran pozostaje włączony, dopóki komputer nie jest usypiany, więc ustawienie ekranu niczego tu nie zmienia.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Nazwa na magistrali sesji; obiekt /org/glowmere/Glowmere, interfejs org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
    </message>
</context>
<context>
    <name>TemperatureChart</name>
    <message>
        <source>ddd d</source>
        <extracomment>The chart&apos;s day marks as a date format (ddd: the weekday&apos;s short name, d: the day): &quot;Mon 16&quot;</extracomment>
        <translation>ddd d</translation>
    </message>
    <message numerus="yes">
        <source>Last %n hour(s)</source>
        <translation>
            <numerusform>Ostatnia %n godzina</numerusform>
            <numerusform>Ostatnie %n godziny</numerusform>
            <numerusform>Ostatnie %n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>Ochrona termiczna %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Temperatura baterii</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Zbieranie odczytów</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere zapisuje temperaturę komputera co kilka minut. Zajrzyj tu wkrótce.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>Wykres temperatury baterii</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere włączony</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere wyłączony</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>Komputer zasypia normalnie</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · do %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Aby uruchamiać i zatrzymywać klawiszem, dodaj ten wiersz do %1:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Aby uruchamiać i zatrzymywać klawiszem, przypisz go do polecenia %1 w ustawieniach klawiatury pulpitu.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>To środowisko nie ma zasobnika, więc Glowmere pozostaje na pasku zadań, gdy zapobiega uśpieniu komputera. Aby mieć Glowmere w zasobniku, dodaj do panelu obszar zasobnika (StatusNotifier); w GNOME zainstaluj rozszerzenie AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere nadal działa</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>To środowisko nie ma zasobnika: Glowmere pozostaje na pasku zadań, gdy zapobiega uśpieniu komputera. Kliknij go tam, aby ponownie otworzyć okno.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Swobodny</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Zrównoważony</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Ostrożny</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Witamy w Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Zapobiega uśpieniu komputera i ustępuje, zanim ten się przegrzeje.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Zacznij z okna lub zasobnika</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Wybierz, jak długo komputer ma nie zasypiać: godzinę, całą noc lub do zatrzymania. Płomień w zasobniku pokazuje, kiedy Glowmere jest włączony.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>Ochrona termiczna pilnuje temperatury</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Gdy komputer się nagrzewa, Glowmere najpierw pozwala wygasić ekran. Gdy temperatura staje się krytyczna, pozwala komputerowi przejść w uśpienie, aby ostygł, a potem wznawia działanie.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Nie zamykaj pokrywy</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>Na baterii zamknięcie pokrywy zwykle usypia laptopa. Żadna aplikacja nie może temu bezpiecznie zapobiec.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Czuwa</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Pozostało %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Normalne usypianie</translation>
    </message>
</context>
</TS>
