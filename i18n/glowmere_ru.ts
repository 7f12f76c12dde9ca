<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Процесс завершён</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>Приложение закрыто</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Полноэкранный режим завершён</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Без сна</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Самый долгий сеанс</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Срабатывания защиты</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Полные охлаждения</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Время вышло</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Прерван</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Все случаи, когда Glowmere вмешивался, чтобы защитить компьютер.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Защите не пришлось срабатывать</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>Компьютер не перегревался. Если он когда-нибудь сильно нагреется, Glowmere вмешается.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Сеансов пока нет</translation>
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
        <translation>Glowmere не даёт компьютеру уснуть</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Компьютер снова может засыпать</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>Сеанс Glowmere длительностью %1 завершён.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Низкий заряд батареи, Glowmere остановлен</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>Заряд батареи опустился до %1&#xa0;%. Glowmere разрешил компьютеру засыпать как обычно, чтобы сберечь энергию.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Компьютер нагревается</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere даёт экрану отдохнуть%1. Компьютер не засыпает.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Компьютер остывает</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>Компьютер перегрелся%1. Glowmere разрешил ему уснуть и продолжит работу, когда он остынет.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Снова в норме</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>Компьютер остыл. Glowmere снова не даёт ему уснуть.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid принимает один идентификатор процесса</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>неверный идентификатор процесса: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen принимает значение on или off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>неизвестный параметр команды run: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>команде run нужна команда для запуска</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake принимает не более одного числа часов</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>неверное число часов: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 не принимает аргументов</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>неизвестная команда или аргумент: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>запустить Glowmere или вывести уже запущенный на передний план</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>тихо запустить Glowmere, как это делает рабочий стол при входе в систему</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>запустить Glowmere, не открывая окно</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>обработать ссылки glowmere://, например &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>не давать компьютеру уснуть (по умолчанию 12 часов; 0 — до остановки)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>не давать компьютеру уснуть, пока работает процесс PID</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>выполнить здесь COMMAND, не давая компьютеру уснуть, пока она работает</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>завершить текущий сеанс</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>вывести текущее состояние</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>начать сеанс или завершить текущий, как глобальное сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere выключен</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere не даёт компьютеру уснуть</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere активен, экран может погаснуть</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere даёт компьютеру остыть</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, short: &quot;7h 59m&quot;</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Whole hours, short: &quot;8h&quot;</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes, short: &quot;45m&quot;</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A total of whole hours: &quot;1,234 h&quot;</extracomment>
        <translation>%1 ч</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>None</source>
        <extracomment>No keyboard shortcut</extracomment>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Срабатывает позже. Подходит для настольных компьютеров и ноутбуков с вентиляторами.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Рекомендуется для большинства ноутбуков.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Срабатывает раньше. Лучше всего для ноутбуков без вентилятора или тёплых помещений.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Отдых экрана при %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>или когда система сообщает о высоком уровне нагрева. Компьютер не засыпает.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Охлаждение компьютера при %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>или при критическом уровне нагрева. Glowmere разрешает компьютеру уснуть.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Возобновление при %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>когда температура компьютера снова станет комфортной.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Панель задач и системный лоток</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Только системный лоток</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Только панель задач</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Разделы</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>Осталось %1 · %2</translation>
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
        <translation>Компьютер засыпает как обычно</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Компьютер не засыпает</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Не спит · экран отдыхает для охлаждения</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Не спит · экран может погаснуть</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Компьютер остывает</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Не спит</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Выберите, сколько времени не давать компьютеру уснуть.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Работа возобновится, когда компьютер остынет до %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Пока вы не остановите</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · с %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>осталось · до %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Компьютер остывает</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere снял блокировку, чтобы компьютер мог уснуть и остыть. Работа возобновится автоматически.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Компьютер нагревается</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>Экран может погаснуть, пока компьютер не остынет до %1. Компьютер не засыпает.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>От сети</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Осталось %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>Защита при %1 и %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Уровень нагрева</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>По данным системы</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Без сна</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Сеанс</numerusform>
            <numerusform>Сеанса</numerusform>
            <numerusform>Сеансов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Срабатывание защиты</numerusform>
            <numerusform>Срабатывания защиты</numerusform>
            <numerusform>Срабатываний защиты</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Максимальный нагрев</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Ход сеанса</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не давать уснуть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Перезапустить на</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Заряд батареи</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Что Glowmere сделал для вас</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Весь журнал</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Не спит</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Не спит · экран отдыхает</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Не спит · экран может погаснуть</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Засыпает как обычно</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>До остановки</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Выберите, на сколько не давать компьютеру уснуть.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Продолжит при %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>До %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>С %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Перезапустить на</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Не давать уснуть на</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Слишком жарко. Компьютер может уснуть, пока не остынет.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>Компьютер нагрелся. Экран может отдохнуть до %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>От сети</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Уровень нагрева</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Экран отдыхает при %1, компьютер засыпает при %2 или критическом нагреве. Работа возобновляется при %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 без сна</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Открыть Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Выйти из Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Остановить (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Добавить час (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Ход сеанса</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Не гасить экран</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Защита от перегрева</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>В этой среде экран остаётся включённым, пока компьютеру не дают уснуть.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>неверный идентификатор процесса: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>процесс %1 не запущен</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>не удаётся отслеживать процесс %1: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>процесс %1 уже завершён</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>процесс %1 принадлежит другому пользователю</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Включить или выключить Glowmere</translation>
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
        <translation>Компьютеру дали остыть</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Экрану дали отдохнуть для охлаждения</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Последнее срабатывание защиты</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>высокий</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>критический</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>неизвестный</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>Компьютер достиг критического нагрева во время зарядки</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>Компьютер достиг критического нагрева</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>Компьютер сильно нагрелся во время зарядки</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>Компьютер сильно нагрелся</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (батарея %2, уровень нагрева: %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>Температура компьютера достигла %1 во время зарядки</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>Температура компьютера достигла %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>Компьютер нагрелся во время зарядки</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>Компьютер нагрелся</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere даёт ему уснуть, чтобы остыть.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere даёт экрану отдохнуть.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere дал ему поспать %1, а затем возобновил работу.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere дал экрану отдохнуть %1, не давая компьютеру уснуть.</translation>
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
        <translation>Не давать уснуть до остановки</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>Не давать уснуть %n час</numerusform>
            <numerusform>Не давать уснуть %n часа</numerusform>
            <numerusform>Не давать уснуть %n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>Добавить 1 час</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Не гасить экран</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Защита от перегрева</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Выйти из Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Как работает Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Пока %1 в полноэкранном режиме</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Пока работает %1</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>окно</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Критический</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 часа</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>Цельсий (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>Фаренгейт (°F)</translation>
    </message>
    <message>
        <source>This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps are in front. On Wayland that needs the desktop portal&apos;s global shortcuts.</source>
        <translation>Этот рабочий стол не позволяет Glowmere отслеживать сочетание клавиш, когда активны другие приложения. В Wayland для этого нужны глобальные сочетания клавиш через портал рабочего стола.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>Этот рабочий стол не сообщает о полноэкранных окнах.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>Не давать уснуть 2 часа (без числа — 12, 0 — до остановки)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Выполнить здесь команду и не давать уснуть, пока она работает</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Не давать уснуть, пока работает процесс 4242</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Вывести текущее состояние</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>Не давать уснуть 2 часа</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Запустить или остановить, как сочетанием клавиш</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Изменить настройку экрана и защиту от перегрева</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Вывести открытое окно на передний план в нужном разделе; если окно не открыто, ничего не показывать</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Настройки Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Защита от перегрева</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Запускать Glowmere при входе в систему</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Где показывать Glowmere</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Открывать окно при запуске Glowmere</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Показывать оставшееся время в системном лотке</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Длительность по умолчанию</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Не гасить экран</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>На батарее останавливать при</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Не давать уснуть, пока работают эти приложения</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Не давать уснуть, пока окно развёрнуто на весь экран</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>Уведомлять, когда срабатывает защита от перегрева или завершается сеанс</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Сценарии и автоматизация</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Показать команды</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Когда параметр экрана выключен, дисплей может погаснуть, а компьютер при этом не заснёт. Ограничение заряда завершает сеанс до полной разрядки батареи.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Защищать компьютер от перегрева</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Рекомендуется. Когда компьютер сильно нагревается, Glowmere поэтапно отпускает его, а когда он остынет, снова берётся за дело.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>В этой среде экран остаётся включённым, пока компьютеру не дают уснуть, поэтому настройка экрана здесь ничего не меняет.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Имя на сеансовой шине; объект /org/glowmere/Glowmere, интерфейс org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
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
            <numerusform>Последний %n час</numerusform>
            <numerusform>Последние %n часа</numerusform>
            <numerusform>Последние %n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>Защита %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Температура батареи</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Без сна</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Сбор показаний</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere записывает температуру компьютера каждые несколько минут. Загляните позже.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>График температуры батареи</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere включён</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere выключен</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>Компьютер засыпает как обычно</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Пока вы не остановите</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · до %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Чтобы запускать и останавливать клавишей, добавьте эту строку в %1:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Чтобы запускать и останавливать клавишей, назначьте её команде %1 в настройках клавиатуры рабочего стола.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>На этом рабочем столе нет системного лотка, поэтому Glowmere остаётся на панели задач, пока не даёт компьютеру уснуть. Чтобы Glowmere появился в системном лотке, добавьте на панель системный лоток (область StatusNotifier); в GNOME установите расширение AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere продолжает работать</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>На этом рабочем столе нет системного лотка: Glowmere остаётся на панели задач, пока не даёт компьютеру уснуть. Щёлкните по нему там, чтобы снова открыть окно.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>Пока не остановлю</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Добро пожаловать в Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Не даёт компьютеру уснуть и отпускает его, прежде чем он перегреется.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Запуск из окна или системного лотка</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Выберите, сколько времени не давать компьютеру уснуть: час, ночь или пока вы не остановите. Пламя в системном лотке показывает, включён ли Glowmere.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>Защита от перегрева следит за температурой</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Если компьютер нагревается, Glowmere сначала даёт экрану погаснуть. Если нагрев становится критическим, он даёт компьютеру уснуть, чтобы тот остыл, а затем возобновляет работу.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Не закрывайте крышку</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>При работе от батареи закрытие крышки обычно переводит ноутбук в спящий режим. Ни одно приложение не может безопасно этому помешать.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Не спит</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Осталось %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Пока вы не остановите</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Засыпает как обычно</translation>
    </message>
</context>
</TS>
