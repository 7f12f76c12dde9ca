<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Processo terminato</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>App chiusa</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Fine schermo intero</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tempo attivo</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Sessione più lunga</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Interventi termici</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Raffreddamenti completi</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermata</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Scaduto</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Ogni volta che Glowmere è intervenuto per proteggere il computer.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Nessun intervento termico necessario</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>Il computer è rimasto fresco. Glowmere interverrà se dovesse scaldarsi troppo.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Ancora nessuna sessione</translation>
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
        <translation>Glowmere mantiene attivo il computer</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Il computer può di nuovo andare in sospensione</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>La sessione di %1 di Glowmere è terminata.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Batteria scarica: Glowmere si è fermato</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>La batteria è arrivata al %1%. Glowmere ha lasciato che il computer andasse in sospensione normalmente per risparmiare energia.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Il computer si sta scaldando</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere lascia riposare lo schermo%1. Il computer resta attivo.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Raffreddamento del computer in corso</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>Il computer si è surriscaldato%1. Glowmere lo ha lasciato andare in sospensione e riprenderà quando si sarà raffreddato.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Tutto nella norma</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>Il computer si è raffreddato. Glowmere lo mantiene di nuovo attivo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid richiede un ID di processo</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>non è un ID di processo: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen accetta on o off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>opzione di run sconosciuta: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run richiede un comando da eseguire</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake accetta al massimo un numero di ore</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>non è un numero di ore: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 non accetta argomenti</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>comando o argomento sconosciuto: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>avvia Glowmere o porta in primo piano quello già in esecuzione</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>avvia Glowmere in modo discreto, come fa il desktop all&apos;accesso</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>avvia Glowmere senza aprirne la finestra</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>gestisci gli URL glowmere://, ad es. &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>mantieni attivo il computer (12 ore se non indicato; 0: senza limite)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>mantieni attivo il computer finché il processo PID è in esecuzione</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>esegui COMMAND qui, mantenendo attivo il computer finché è in esecuzione</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>termina la sessione in corso</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>mostra lo stato attuale</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>avvia una sessione, o termina quella in corso, come la scorciatoia globale</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere è disattivato</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere mantiene attivo il computer</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere è attivo, lo schermo può spegnersi</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere sta lasciando raffreddare il computer</translation>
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
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Interviene più tardi. Adatto a computer fissi o portatili con ventola.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Consigliato per la maggior parte dei portatili.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Interviene prima. Ideale per portatili senza ventola o ambienti caldi.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Schermo a riposo a %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>o quando il sistema segnala un livello termico alto. Il computer resta attivo.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Raffreddamento del computer a %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>o con un livello termico critico. Glowmere lascia andare in sospensione il computer.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Riprende a %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>quando il computer torna a una temperatura adeguata.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Barra applicazioni e area di notifica</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Solo area di notifica</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Solo barra delle applicazioni</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Pannelli</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>%1 rimanenti · %2</translation>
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
        <translation>Il computer va in sospensione normalmente</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Il computer resta attivo</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Attivo · schermo a riposo per raffreddare</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Attivo · lo schermo può spegnersi</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Raffreddamento del computer</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>A riposo</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Scegli per quanto tempo mantenere attivo il computer.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Riprenderà quando il computer sarà sceso a %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Finché non lo fermi</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · dalle %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>rimanenti · fino alle %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Raffreddamento del computer in corso</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere ha smesso di tenere attivo il computer perché possa andare in sospensione e raffreddarsi. Riprenderà automaticamente.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Il computer si sta scaldando</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>Lo schermo può spegnersi finché il computer non scende a %1. Il computer resta attivo.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>Protezione a %1 e %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Livello termico</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>Secondo il sistema</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tempo attivo</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Sessione</numerusform>
            <numerusform>Sessioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Intervento termico</numerusform>
            <numerusform>Interventi termici</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Calore massimo gestito</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Avanzamento sessione</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Riavvia per</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Livello batteria</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Cosa ha fatto Glowmere per te</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Tutta l&apos;attività</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Attivo · schermo a riposo</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Attivo · lo schermo può spegnersi</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Sospensione normale</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Senza limite</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Scegli una durata per mantenerlo attivo.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Riprende a %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>Fino alle %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>Dalle %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Riavvia per</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Mantieni attivo per</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Troppo caldo. Il computer può andare in sospensione finché non si raffredda.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>Temperatura alta. Lo schermo può riposare fino a %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Livello termico</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Schermo a riposo a %1; sospensione del computer a %2 o con calore critico. Riprende a %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 di tempo attivo</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Apri Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Esci da Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Ferma (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Aggiungi un&apos;ora (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Avanzamento sessione</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Mantieni lo schermo acceso</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Protezione termica</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>Su questo desktop lo schermo resta acceso finché il computer è mantenuto attivo.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>non è un ID di processo: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>nessun processo %1 in esecuzione</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>impossibile seguire il processo %1: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>il processo %1 è già terminato</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>il processo %1 appartiene a un altro utente</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Attiva o disattiva Glowmere</translation>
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
        <translation>Ha raffreddato il computer</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Ha messo a riposo lo schermo per raffreddare</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Ultimo intervento termico</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>alto</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>critico</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>Il computer ha raggiunto un calore critico durante la ricarica</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>Il computer ha raggiunto un calore critico</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>Il computer ha raggiunto un calore elevato durante la ricarica</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>Il computer ha raggiunto un calore elevato</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (batteria a %2, livello termico %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>Il computer ha raggiunto %1 durante la ricarica</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>Il computer ha raggiunto %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>Il computer si è scaldato durante la ricarica</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>Il computer si è scaldato</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere lo lascia andare in sospensione per raffreddarsi.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere lascia riposare lo schermo.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere lo ha lasciato in sospensione per %1, poi ha ripreso.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere ha lasciato riposare lo schermo per %1 mantenendo attivo il computer.</translation>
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
        <translation>Mantieni attivo senza limite</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>Mantieni attivo per %n ora</numerusform>
            <numerusform>Mantieni attivo per %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>Aggiungi 1 ora</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Mantieni lo schermo acceso</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Protezione termica</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Esci da Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Come funziona Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Finché %1 è a schermo intero</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Finché %1 è in esecuzione</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>una finestra</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>Tiepido</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Caldo</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>Come il sistema</translation>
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
        <translation>Questo desktop non offre a Glowmere alcun modo per rilevare una scorciatoia da tastiera mentre altre app sono in primo piano. Su Wayland servono le scorciatoie globali del portale del desktop.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>Questo desktop non segnala le finestre a schermo intero.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>Mantieni attivo per 2 ore (12 senza numero, 0 senza limite)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Esegui un comando qui e mantieni attivo finché è in esecuzione</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Mantieni attivo finché il processo 4242 è in esecuzione</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Termina la sessione</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Mostra lo stato attuale</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>Mantieni attivo per 2 ore</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Avvia o ferma, come la scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Cambia l&apos;impostazione dello schermo e la protezione termica</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Porta in primo piano la finestra aperta su un pannello; non mostra nulla se nessuna finestra è aperta</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Impostazioni di Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Protezione termica</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Apri Glowmere all&apos;accesso</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Mostra Glowmere in</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Apri la finestra all&apos;avvio di Glowmere</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Mostra il tempo rimanente nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Durata predefinita</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Mantieni lo schermo acceso</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>A batteria, fermati al</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Mantieni attivo mentre queste app sono in esecuzione</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Mantieni attivo quando una finestra è a schermo intero</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>Avvisami quando interviene la protezione termica o termina una sessione</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Script e automazione</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Mostra comandi</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Con l&apos;impostazione dello schermo disattivata, lo schermo può spegnersi mentre il computer resta attivo. Il limite della batteria termina la sessione prima che il computer si scarichi.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Proteggi il computer dal surriscaldamento</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Consigliato. Glowmere si fa da parte per gradi quando il computer si scalda, poi riprende quando si è raffreddato.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>Questo desktop mantiene lo schermo acceso finché il computer resta attivo, quindi qui l&apos;impostazione dello schermo non ha effetto.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Nome sul bus di sessione; oggetto /org/glowmere/Glowmere, interfaccia org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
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
            <numerusform>Ultima %n ora</numerusform>
            <numerusform>Ultime %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>Protezione termica %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Temperatura della batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tempo attivo</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Raccolta delle letture in corso</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere registra la temperatura del computer a intervalli di pochi minuti. Ricontrolla tra poco.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>Grafico della temperatura della batteria</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere attivato</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere disattivato</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>Il computer va in sospensione normalmente</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Finché non lo fermi</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · fino alle %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Per avviare o fermare con un tasto, aggiungi questa riga a %1:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Per avviare o fermare con un tasto, associane uno al comando %1 nelle impostazioni della tastiera del desktop.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>Questo desktop non ha un&apos;area di notifica, quindi Glowmere resta nella barra delle applicazioni mentre mantiene attivo il computer. Per avere Glowmere in un&apos;area di notifica, aggiungine una (notificatore di stato) al pannello; su GNOME, installa l&apos;estensione AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere resta in esecuzione</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>Questo desktop non ha un&apos;area di notifica: Glowmere resta nella barra delle applicazioni mentre mantiene attivo il computer. Fai clic lì sulla sua icona per riaprire la finestra.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Rilassata</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciata</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>Finché non lo fermo</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Ti diamo il benvenuto in Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Mantiene attivo il computer e si fa da parte prima che si surriscaldi.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Avvia dalla finestra o dall&apos;area di notifica</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Scegli per quanto tempo mantenere attivo il computer: un&apos;ora, una notte o finché non lo fermi. La fiamma nell&apos;area di notifica indica quando è attivo.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>La protezione termica controlla la temperatura</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Se il computer si scalda, Glowmere lascia prima spegnere lo schermo. Se il calore diventa critico, lascia andare in sospensione il computer perché si raffreddi, poi riprende.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Tieni il coperchio aperto</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>A batteria, chiudere il coperchio di solito mette in sospensione il portatile. Nessuna app può impedirlo in modo sicuro.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Finché non lo fermi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Sospensione normale</translation>
    </message>
</context>
</TS>
