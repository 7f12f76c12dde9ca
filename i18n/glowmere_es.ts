<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Proceso terminado</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>Aplicación cerrada</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Fin de pantalla completa</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Sesión más larga</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Intervenciones térmicas</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Enfriamientos completos</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Expirado</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpida</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Cada vez que Glowmere intervino para proteger el equipo.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Sin intervenciones térmicas</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>El equipo se ha mantenido fresco. Glowmere intervendrá si alguna vez se calienta.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Aún no hay sesiones</translation>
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
        <translation>Glowmere mantiene el equipo activo</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>El equipo ya puede suspenderse</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>Ha terminado la sesión de %1 de Glowmere.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Batería baja: Glowmere se ha detenido</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>La batería ha llegado al %1 %. Glowmere ha dejado que el equipo se suspenda con normalidad para ahorrar energía.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>El equipo se está calentando</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere deja reposar la pantalla%1. El equipo sigue activo.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Dejando que el equipo se enfríe</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>El equipo se ha calentado demasiado%1. Glowmere ha dejado que se suspenda y retomará la sesión cuando se enfríe.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Vuelta a la normalidad</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>El equipo se ha enfriado. Glowmere vuelve a mantenerlo activo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid requiere un identificador de proceso</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>no es un identificador de proceso: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen admite on u off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>opción desconocida de run: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run necesita un comando que ejecutar</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake admite como máximo un número de horas</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>no es un número de horas: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>comando o argumento desconocido: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>iniciar Glowmere o traer al frente el que ya está en ejecución</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>iniciar Glowmere en silencio, como hace el escritorio al iniciar sesión</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>iniciar Glowmere sin abrir su ventana</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>gestionar URL glowmere://, p. ej. &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>mantener el equipo activo (12 horas por defecto; 0: hasta detenerlo)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>mantener el equipo activo mientras se ejecute el proceso PID</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>ejecutar COMMAND aquí y mantener el equipo activo mientras se ejecute</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>terminar la sesión en curso</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>mostrar el estado actual</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>iniciar una sesión, o terminar la actual, como el atajo global</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere está desactivado</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere mantiene el equipo activo</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere está activo, la pantalla puede apagarse</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere deja que el equipo se enfríe</translation>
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
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Interviene más tarde. Adecuado para equipos de sobremesa o portátiles con ventilador.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Recomendado para la mayoría de los portátiles.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Interviene antes. Ideal para portátiles sin ventilador o estancias cálidas.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Pantalla en reposo a %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>o cuando el sistema indica un nivel térmico alto. El equipo sigue activo.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Enfriamiento del equipo a %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>o con un nivel térmico crítico. Glowmere deja que el equipo se suspenda.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Se reanuda a %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>cuando el equipo vuelve a una temperatura adecuada.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Barra de tareas y bandeja</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Solo bandeja</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Solo barra de tareas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Paneles</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>Quedan %1 · %2</translation>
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
        <translation>El equipo se suspende con normalidad</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Manteniendo el equipo activo</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Activo · pantalla en reposo para enfriar</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Activo · la pantalla puede apagarse</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Enfriando el equipo</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Elige cuánto tiempo mantener el equipo activo.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Se reanudará cuando el equipo baje a %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Hasta detenerlo</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · desde las %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>restantes · hasta las %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Dejando que el equipo se enfríe</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere ha dejado de mantener el equipo activo para que pueda suspenderse y enfriarse. Se reanudará automáticamente.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>El equipo se está calentando</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>La pantalla puede apagarse hasta que el equipo baje a %1. El equipo sigue activo.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>Protección a %1 y %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Nivel térmico</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tiempo activo</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Sesión</numerusform>
            <numerusform>Sesiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Intervención térmica</numerusform>
            <numerusform>Intervenciones térmicas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Calor máximo gestionado</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Progreso de la sesión</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Reiniciar durante</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Nivel de batería</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Lo que Glowmere ha hecho por ti</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Toda la actividad</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Activo · pantalla en reposo</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Activo · la pantalla puede apagarse</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Suspensión normal</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Hasta detenerlo</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Elige una duración para mantenerlo activo.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Se reanuda a %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>Hasta las %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>Desde las %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Reiniciar durante</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Mantener activo durante</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Demasiado calor. El equipo puede suspenderse hasta que se enfríe.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>Se está calentando. La pantalla puede reposar hasta que baje a %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Nivel térmico</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Pantalla en reposo a %1; el equipo se suspende a %2 o con calor crítico. Se reanuda a %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 de tiempo activo</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Abrir Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Salir de Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Detener (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Añadir una hora (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Progreso de la sesión</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Pantalla siempre encendida</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Protección térmica</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>En este escritorio la pantalla sigue encendida mientras el equipo se mantiene activo.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>no es un identificador de proceso: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>no hay ningún proceso %1 en ejecución</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>no se puede seguir el proceso %1: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>el proceso %1 ya ha terminado</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>el proceso %1 pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Activar o desactivar Glowmere</translation>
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
        <translation>Enfrió el equipo</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Dejó reposar la pantalla para enfriar</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Última intervención térmica</translation>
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
        <translation>crítico</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>El equipo alcanzó un calor crítico mientras se cargaba</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>El equipo alcanzó un calor crítico</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>El equipo alcanzó un calor elevado mientras se cargaba</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>El equipo alcanzó un calor elevado</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (batería a %2, nivel térmico %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>El equipo llegó a %1 mientras se cargaba</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>El equipo llegó a %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>El equipo se calentó mientras se cargaba</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>El equipo se calentó</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere deja que se suspenda para que se enfríe.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere deja reposar la pantalla.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere dejó que se suspendiera durante %1 y después retomó la sesión.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere dejó reposar la pantalla durante %1 sin dejar de mantener el equipo activo.</translation>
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
        <translation>Mantener activo hasta detenerlo</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>Mantener activo durante %n hora</numerusform>
            <numerusform>Mantener activo durante %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>Añadir 1 hora</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Mantener pantalla encendida</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Protección térmica</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Salir de Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Cómo funciona Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Mientras %1 esté a pantalla completa</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Mientras %1 se ejecute</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>una ventana</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>Templado</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Caliente</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>Como el sistema</translation>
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
        <translation>Este escritorio no ofrece a Glowmere ninguna forma de detectar un atajo de teclado mientras otras aplicaciones están en primer plano. En Wayland hacen falta los atajos globales del portal del escritorio.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>Este escritorio no informa de las ventanas a pantalla completa.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>Mantener activo durante 2 horas (12 sin número, 0 hasta detenerlo)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Ejecutar un comando aquí y mantener activo mientras se ejecute</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Mantener activo mientras se ejecute el proceso 4242</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Terminar la sesión</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Mostrar el estado actual</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>Mantener activo durante 2 horas</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Iniciar o detener, como el atajo de teclado</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Cambiar el ajuste de pantalla y la protección térmica</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Traer al frente la ventana abierta en un panel; no muestra nada si no hay ninguna ventana abierta</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Configuración de Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Protección térmica</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Abrir Glowmere al iniciar sesión</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Mostrar Glowmere en</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Abrir la ventana al iniciar Glowmere</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Mostrar el tiempo restante en la bandeja</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Duración predeterminada</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Mantener la pantalla encendida</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>Con batería, detener al</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Mantener activo mientras se ejecuten estas aplicaciones</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Mantener activo si hay una ventana a pantalla completa</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>Avisarme cuando intervenga la protección térmica o termine una sesión</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Scripts y automatización</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Mostrar comandos</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Con el ajuste de pantalla desactivado, la pantalla puede apagarse mientras el equipo sigue activo. El límite de batería detiene la sesión antes de que el equipo se quede sin batería.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Proteger el equipo del sobrecalentamiento</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Recomendado. Glowmere se retira por etapas cuando el equipo se calienta y retoma la sesión cuando se enfría.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>Este escritorio mantiene la pantalla encendida mientras el equipo se mantiene activo, así que el ajuste de pantalla no cambia nada aquí.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Nombre en el bus de sesión; objeto /org/glowmere/Glowmere, interfaz org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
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
            <numerusform>Última %n hora</numerusform>
            <numerusform>Últimas %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>Protección térmica %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Temperatura de la batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Recopilando lecturas</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere registra la temperatura del equipo cada pocos minutos. Vuelve a mirar en un rato.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>Gráfico de temperatura de la batería</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere activado</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere desactivado</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>El equipo se suspende con normalidad</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Hasta detenerlo</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · hasta las %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Para iniciar o detener con una tecla, añade esta línea a %1:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Para iniciar o detener con una tecla, asigna una a la orden %1 en la configuración del teclado del escritorio.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que Glowmere se queda en la barra de tareas mientras mantiene el equipo activo. Para tener Glowmere en una bandeja, añade al panel un área de bandeja (notificador de estado); en GNOME, instala la extensión AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere sigue en ejecución</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>Este escritorio no tiene bandeja del sistema: Glowmere se queda en la barra de tareas mientras mantiene el equipo activo. Haz clic en él allí para volver a abrir la ventana.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Relajada</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrada</translation>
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
        <translation>Hasta que lo detenga</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Te damos la bienvenida a Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Mantiene el equipo activo y se retira antes de que se sobrecaliente.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Empieza desde la ventana o la bandeja</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Elige cuánto tiempo mantener el equipo activo: una hora, una noche o hasta que lo detengas. La llama de la bandeja indica cuándo está activado.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>La protección térmica vigila la temperatura</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Si el equipo se calienta, Glowmere deja primero que la pantalla se apague. Si el calor llega a ser crítico, deja que el equipo se suspenda para que se enfríe y después retoma la sesión.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Mantén la tapa abierta</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>Con batería, cerrar la tapa suele suspender el portátil. Ninguna aplicación puede impedirlo de forma segura.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Hasta detenerlo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Suspensión normal</translation>
    </message>
</context>
</TS>
