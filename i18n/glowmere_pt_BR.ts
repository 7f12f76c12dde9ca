<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Processo encerrado</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>Aplicativo fechado</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Tela cheia encerrada</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tempo acordado</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Sessão mais longa</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Intervenções térmicas</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Resfriamentos completos</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Expirado</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Cada vez que o Glowmere agiu para proteger o computador.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Nenhuma intervenção térmica necessária</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>O computador se manteve frio. O Glowmere vai agir se ele esquentar.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Nenhuma sessão ainda</translation>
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
        <translation>O Glowmere está mantendo o computador acordado</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>O computador já pode entrar em suspensão</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>A sessão de %1 do Glowmere terminou.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Bateria fraca: o Glowmere parou</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>A bateria chegou a %1%. O Glowmere deixou o computador entrar em suspensão normalmente para economizar energia.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>O computador está esquentando</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>O Glowmere está deixando a tela em repouso%1. O computador continua acordado.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Deixando o computador esfriar</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>O computador esquentou demais%1. O Glowmere deixou que ele entrasse em suspensão e retomará quando ele esfriar.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Tudo normal de novo</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>O computador esfriou. O Glowmere voltou a mantê-lo acordado.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid recebe um ID de processo</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>não é um ID de processo: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen aceita on ou off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>opção desconhecida de run: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run precisa de um comando para executar</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake aceita no máximo um número de horas</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>não é um número de horas: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 não aceita argumentos</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>comando ou argumento desconhecido: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>inicia o Glowmere ou traz para a frente o que já está em execução</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>inicia o Glowmere discretamente, como o desktop faz ao iniciar a sessão</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>inicia o Glowmere sem abrir a janela</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>trata URLs glowmere://, por exemplo &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>mantém o computador acordado (12 horas por padrão; 0: até ser parado)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>mantém o computador acordado enquanto o processo PID estiver em execução</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>executa COMMAND aqui, mantendo o computador acordado enquanto ele roda</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>encerra a sessão em andamento</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>mostra o status atual</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>inicia uma sessão, ou encerra a atual, como o atalho global</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>O Glowmere está desligado</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>O Glowmere está mantendo o computador acordado</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>O Glowmere está ativo, a tela pode apagar</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>O Glowmere está deixando o computador esfriar</translation>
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
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Age mais tarde. Bom para desktops ou notebooks com ventoinha.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Recomendado para a maioria dos notebooks.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Age mais cedo. Ideal para notebooks sem ventoinha ou ambientes quentes.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Tela em repouso a %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>ou quando o sistema informa nível de calor alto. O computador continua acordado.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Computador esfria a %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>ou em nível de calor crítico. O Glowmere deixa o computador entrar em suspensão.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Retoma a %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>quando o computador voltar a uma temperatura confortável.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Barra de tarefas e bandeja</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Somente bandeja</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Somente barra de tarefas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Seções</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>%1 restantes · %2</translation>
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
        <translation>O computador entra em suspensão normalmente</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Mantendo o computador acordado</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Acordado · tela em repouso para esfriar</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Acordado · a tela pode apagar</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Esfriando o computador</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Em repouso</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Esfriando</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Acordado</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Escolha por quanto tempo manter o computador acordado.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Retoma quando o computador esfriar até %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Até você parar</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · desde %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>restantes · até %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Deixando o computador esfriar</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>O Glowmere liberou o computador para que ele possa entrar em suspensão e esfriar. Ele retomará automaticamente.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>O computador está esquentando</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>A tela pode apagar até o computador esfriar para %1. O computador continua acordado.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Na tomada</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>%1 restantes</translation>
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
        <translation>Proteção a %1 e %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Nível de calor</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>Conforme informado pelo sistema</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tempo acordado</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Sessão</numerusform>
            <numerusform>Sessões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Intervenção térmica</numerusform>
            <numerusform>Intervenções térmicas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Maior calor enfrentado</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Progresso da sessão</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Reiniciar por</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Nível da bateria</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>O que o Glowmere fez por você</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Toda a atividade</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Acordado</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Acordado · tela em repouso</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Acordado · a tela pode apagar</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Esfriando</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Suspensão normal</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Escolha por quanto tempo mantê-lo acordado.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Retoma a %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>Até %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>Desde %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Reiniciar por</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Manter acordado por</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Quente demais. O computador pode entrar em suspensão até esfriar.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>Esquentando. A tela pode ficar em repouso até %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Na tomada</translation>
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
        <translation>Nível de calor</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Põe a tela em repouso a %1 e deixa o computador entrar em suspensão a %2 ou em calor crítico. Retoma a %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 acordado</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Abrir o Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Sair do Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Parar (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Adicionar uma hora (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Progresso da sessão</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Manter a tela ligada</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Proteção térmica</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>Neste ambiente, a tela continua ligada enquanto o computador é mantido acordado.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>não é um ID de processo: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>nenhum processo %1 está em execução</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>não é possível acompanhar o processo %1: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>o processo %1 já terminou</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>o processo %1 pertence a outro usuário</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Ligar ou desligar o Glowmere</translation>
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
        <translation>Esfriou o computador</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Pôs a tela em repouso para esfriar</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Última intervenção térmica</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>O computador atingiu calor crítico durante o carregamento</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>O computador atingiu calor crítico</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>O computador ficou muito quente durante o carregamento</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>O computador ficou muito quente</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (bateria a %2, nível de calor %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>O computador chegou a %1 durante o carregamento</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>O computador chegou a %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>O computador esquentou durante o carregamento</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>O computador esquentou</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>O Glowmere está deixando-o entrar em suspensão para esfriar.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>O Glowmere está deixando a tela em repouso.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>O Glowmere deixou-o em suspensão por %1 e depois retomou.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>O Glowmere deixou a tela em repouso por %1, mantendo o computador acordado.</translation>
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
        <translation>Manter acordado até eu parar</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>Manter acordado por %n hora</numerusform>
            <numerusform>Manter acordado por %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>Adicionar 1 hora</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Manter a tela ligada</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Proteção térmica</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Sair do Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Como o Glowmere funciona</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Enquanto %1 estiver em tela cheia</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Enquanto %1 estiver em execução</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>uma janela</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>Elevado</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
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
        <translation>Como no sistema</translation>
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
        <translation>Este ambiente de desktop não oferece ao Glowmere um modo de detectar um atalho de teclado enquanto outros aplicativos estão em primeiro plano. No Wayland, isso requer os atalhos globais do portal do desktop.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>Este ambiente de desktop não informa janelas em tela cheia.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>Manter acordado por 2 horas (12 sem número, 0 até parar)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Executar um comando aqui e manter acordado enquanto ele roda</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Manter acordado enquanto o processo 4242 estiver em execução</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Encerrar a sessão</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Mostrar o status atual</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>Manter acordado por 2 horas</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Iniciar ou parar, como o atalho de teclado</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Alterar a opção da tela e a proteção térmica</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Trazer a janela aberta para a frente em uma seção; nada é mostrado se nenhuma janela estiver aberta</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Configurações do Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Proteção térmica</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Abrir o Glowmere ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Mostrar o Glowmere em</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Abrir a janela quando o Glowmere iniciar</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Mostrar o tempo restante na bandeja</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Duração padrão</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Atalho de teclado</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Manter a tela ligada</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>Na bateria, parar em</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Manter acordado enquanto estes aplicativos estiverem abertos</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Manter acordado enquanto uma janela estiver em tela cheia</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>Notificar quando a proteção térmica agir ou uma sessão terminar</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Scripts e automação</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Mostrar comandos</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Com a opção da tela desativada, o monitor pode apagar enquanto o computador continua acordado. O limite da bateria encerra a sessão antes que a bateria acabe.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Proteger o computador contra superaquecimento</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Recomendado. O Glowmere recua em etapas quando o computador esquenta e retoma quando ele esfria.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>URLs</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>Este ambiente mantém a tela ligada sempre que o computador é mantido acordado, então a configuração da tela não muda nada aqui.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Nome no barramento de sessão; objeto /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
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
        <translation>Proteção térmica %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Temperatura da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Tempo acordado</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Coletando leituras</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>O Glowmere registra a temperatura do computador a cada poucos minutos. Volte em breve.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>Gráfico da temperatura da bateria</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere ligado</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere desligado</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>O computador entra em suspensão normalmente</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Até você parar</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · até %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Para iniciar ou parar com uma tecla, adicione esta linha a %1:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Para iniciar ou parar com uma tecla, associe uma ao comando %1 nas configurações de teclado do ambiente.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>Este ambiente de desktop não tem bandeja, então o Glowmere fica na barra de tarefas enquanto mantém o computador acordado. Para ter o Glowmere em uma bandeja, adicione uma área de bandeja (StatusNotifier) ao painel; no GNOME, instale a extensão AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>O Glowmere continua em execução</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>Este ambiente de desktop não tem bandeja: o Glowmere fica na barra de tarefas enquanto mantém o computador acordado. Clique nele ali para abrir a janela de novo.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Relaxado</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Cauteloso</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>Até eu parar</translation>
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
        <translation>Bem-vindo ao Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Mantém o computador acordado e recua antes que ele superaqueça.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Comece pela janela ou pela bandeja</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Escolha por quanto tempo manter o computador acordado: uma hora, uma noite ou até você parar. A chama na bandeja mostra quando ele está ligado.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>A proteção térmica vigia a temperatura</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Se o computador esquentar, o Glowmere primeiro deixa a tela apagar. Se o calor ficar crítico, ele deixa o computador entrar em suspensão para esfriar e depois retoma.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Mantenha a tampa aberta</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>Na bateria, fechar a tampa geralmente põe o notebook em suspensão. Nenhum aplicativo pode impedir isso com segurança.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Acordado</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Até você parar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Suspensão normal</translation>
    </message>
</context>
</TS>
