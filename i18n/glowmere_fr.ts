<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>Processus terminé</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>Application fermée</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>Plein écran quitté</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Maintenu éveillé</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>Session la plus longue</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>Interventions thermiques</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>Refroidissements complets</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompue</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>Chaque fois que Glowmere est intervenu pour protéger votre ordinateur.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>Aucune intervention thermique nécessaire</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>Votre ordinateur est resté frais. Glowmere interviendra s&apos;il devient trop chaud.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Aucune session pour l&apos;instant</translation>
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
        <translation>Glowmere maintient votre ordinateur éveillé</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Votre ordinateur peut de nouveau se mettre en veille</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>La session Glowmere de %1 est terminée.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>Batterie faible, Glowmere s&apos;est arrêté</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>Votre batterie a atteint %1&#xa0;%. Glowmere laisse votre ordinateur se mettre en veille normalement pour économiser l&apos;énergie.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Votre ordinateur chauffe</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>Glowmere met l&apos;écran au repos%1. Votre ordinateur reste éveillé.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Votre ordinateur refroidit</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>Votre ordinateur est devenu trop chaud%1. Glowmere l&apos;a laissé se mettre en veille et reprendra dès qu&apos;il aura refroidi.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>Retour à la normale</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>Votre ordinateur a refroidi. Glowmere le maintient de nouveau éveillé.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>--while-pid attend un identifiant de processus</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>identifiant de processus invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>--screen attend on ou off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>option inconnue pour run&#xa0;: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>run nécessite une commande à exécuter</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>keep-awake accepte au plus un nombre d&apos;heures</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>nombre d&apos;heures invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>commande ou argument inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>démarrer Glowmere, ou afficher l&apos;instance déjà lancée au premier plan</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>démarrer Glowmere discrètement, comme le fait le bureau à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>démarrer Glowmere sans ouvrir sa fenêtre</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>gérer les URL glowmere://, p. ex. &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>maintenir l&apos;ordinateur éveillé (12 heures par défaut&#xa0;; 0&#xa0;: jusqu&apos;à l&apos;arrêt)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>maintenir l&apos;ordinateur éveillé tant que le processus PID s&apos;exécute</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>exécuter COMMAND ici en maintenant l&apos;ordinateur éveillé pendant son exécution</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>terminer la session en cours</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>afficher l&apos;état actuel</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>démarrer une session, ou arrêter celle en cours, comme le raccourci global</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere est désactivé</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>Glowmere maintient votre ordinateur éveillé</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere est éveillé, l&apos;écran peut s&apos;éteindre</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>Glowmere laisse votre ordinateur refroidir</translation>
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
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>Intervient plus tard. Adapté aux ordinateurs de bureau ou aux portables avec ventilateur.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>Recommandé pour la plupart des portables.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>Intervient tôt. Idéal pour les portables sans ventilateur ou les pièces chaudes.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>Écran au repos à %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>ou quand le système signale un niveau de chaleur élevé. Votre ordinateur reste éveillé.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>Refroidissement de l&apos;ordinateur à %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>ou à un niveau de chaleur critique. Glowmere laisse votre ordinateur se mettre en veille.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>Reprise à %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>une fois que votre ordinateur est revenu à une température confortable.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>Barre de tâches et zone de notification</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Zone de notification uniquement</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Barre des tâches uniquement</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>Volets</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>Reste %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The battery&apos;s state and charge: &quot;Charging: 75%&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OverviewPresentation</name>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>Votre ordinateur se met en veille normalement</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Maintient votre ordinateur éveillé</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>Éveillé · écran au repos pour refroidir</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Éveillé · l&apos;écran peut s&apos;éteindre</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>Refroidissement de votre ordinateur</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Éveillé</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>Choisissez combien de temps garder votre ordinateur éveillé.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>Reprend une fois votre ordinateur redescendu à %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Jusqu&apos;à ce que vous l&apos;arrêtiez</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · depuis %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>restant · jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>Votre ordinateur refroidit</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>Glowmere a tout relâché pour que votre ordinateur puisse se mettre en veille et refroidir. Il reprendra automatiquement.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>Votre ordinateur chauffe</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>L&apos;écran peut se mettre en veille jusqu&apos;à ce que votre ordinateur redescende à %1. Votre ordinateur reste éveillé.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>Protection à %1 et %2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Niveau de chaleur</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>Selon le système</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Maintenu éveillé</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>Session</numerusform>
            <numerusform>Sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>Intervention thermique</numerusform>
            <numerusform>Interventions thermiques</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>Pic de chaleur géré</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Progression de la session</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>Relancer pour</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>Ce que Glowmere a fait pour vous</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>Toute l&apos;activité</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Éveillé</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>Éveillé · écran au repos</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>Éveillé · l&apos;écran peut s&apos;éteindre</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Veille normale</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>Choisissez une durée pour le garder éveillé.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>Reprise à %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>Jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>Depuis %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>Relancer pour</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>Maintenir éveillé pendant</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>Trop chaud. Votre ordinateur peut se mettre en veille jusqu&apos;à ce qu&apos;il refroidisse.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>L&apos;ordinateur chauffe. L&apos;écran peut se reposer jusqu&apos;à %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>Niveau de chaleur</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>Met l&apos;écran au repos à %1 et laisse l&apos;ordinateur se mettre en veille à %2 ou en cas de chaleur critique. Reprend à %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 d&apos;éveil</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>Ouvrir Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Quitter Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Arrêter (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>Ajouter une heure (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>Progression de la session</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Garder l&apos;écran allumé</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>Protection thermique</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>Dans cet environnement, l&apos;écran reste allumé tant que l&apos;ordinateur est maintenu éveillé.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>identifiant de processus invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>aucun processus %1 en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>impossible de suivre le processus %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>le processus %1 est déjà terminé</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>le processus %1 appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>Activer ou désactiver Glowmere</translation>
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
        <translation>Ordinateur refroidi</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>Écran mis au repos pour refroidir</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>Dernière intervention thermique</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>critique</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>Votre ordinateur a atteint une chaleur critique pendant la charge</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>Votre ordinateur a atteint une chaleur critique</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>Votre ordinateur a atteint une chaleur élevée pendant la charge</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>Votre ordinateur a atteint une chaleur élevée</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (batterie %2, niveau de chaleur %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>Votre ordinateur a atteint %1 pendant la charge</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>Votre ordinateur a atteint %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>Votre ordinateur a chauffé pendant la charge</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>Votre ordinateur a chauffé</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>Glowmere le laisse se mettre en veille pour refroidir.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>Glowmere met l&apos;écran au repos.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere l&apos;a laissé en veille pendant %1, puis a repris.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>Glowmere a mis l&apos;écran au repos pendant %1 tout en gardant votre ordinateur éveillé.</translation>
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
        <translation>Maintenir éveillé jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>Maintenir éveillé %n heure</numerusform>
            <numerusform>Maintenir éveillé %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>Ajouter 1 heure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>Garder l&apos;écran allumé</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Protection thermique</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>Quitter Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>Fonctionnement de Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>Tant que %1 est en plein écran</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>Tant que %1 s&apos;exécute</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>une fenêtre</translation>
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
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>Très chaud</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>Comme le système</translation>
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
        <translation>Ce bureau ne permet pas à Glowmere d&apos;écouter un raccourci clavier lorsque d&apos;autres applications sont au premier plan. Sous Wayland, il faut pour cela les raccourcis globaux du portail de bureau.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>Ce bureau ne signale pas les fenêtres en plein écran.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>Maintenir éveillé 2 heures (12 sans nombre, 0 jusqu&apos;à l&apos;arrêt)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>Exécuter une commande ici et maintenir éveillé pendant son exécution</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>Maintenir éveillé tant que le processus 4242 s&apos;exécute</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>Afficher l&apos;état actuel</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>Maintenir éveillé 2 heures</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>Démarrer ou arrêter, comme le raccourci clavier</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>Modifier le réglage de l&apos;écran et la protection thermique</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>Afficher la fenêtre ouverte au premier plan sur un volet&#xa0;; n&apos;affiche rien si aucune fenêtre n&apos;est ouverte</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>Paramètres de Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>Protection thermique</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>Ouvrir Glowmere à la connexion</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>Afficher Glowmere dans</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>Ouvrir la fenêtre au démarrage de Glowmere</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>Afficher le temps restant dans la zone de notification</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>Durée par défaut</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>Garder l&apos;écran allumé</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>Sur batterie, arrêter à</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>Maintenir éveillé pendant l&apos;exécution de ces applications</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>Maintenir éveillé quand une fenêtre est en plein écran</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>M&apos;avertir quand la protection thermique intervient ou qu&apos;une session se termine</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>Scripts et automatisation</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>Afficher les commandes</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>Si le réglage de l&apos;écran est désactivé, votre écran peut se mettre en veille pendant que votre ordinateur reste éveillé. Le seuil de batterie arrête une session avant que la batterie soit vide.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>Protéger mon ordinateur contre la surchauffe</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>Recommandé. Glowmere se retire par étapes quand votre ordinateur chauffe, puis reprend une fois qu&apos;il a refroidi.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>Cet environnement de bureau garde l&apos;écran allumé tant que l&apos;ordinateur est maintenu éveillé&#xa0;: le réglage de l&apos;écran n&apos;a donc aucun effet ici.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>Nom sur le bus de session&#xa0;; objet /org/glowmere/Glowmere, interface org.glowmere.Glowmere&#xa0;: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</translation>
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
            <numerusform>%n dernière heure</numerusform>
            <numerusform>%n dernières heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>Protection thermique %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>Température de la batterie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>Maintenu éveillé</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>Collecte des mesures</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>Glowmere relève la température de votre ordinateur à quelques minutes d&apos;intervalle. Revenez bientôt.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>Graphique de la température de la batterie</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere activé</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere désactivé</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>Votre ordinateur se met en veille normalement</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Jusqu&apos;à ce que vous l&apos;arrêtiez</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · jusqu&apos;à %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>Pour démarrer ou arrêter avec une touche, ajoutez cette ligne à %1 :</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>Pour démarrer ou arrêter avec une touche, associez-en une à la commande %1 dans les réglages du clavier du bureau.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification, Glowmere reste donc dans la barre des tâches tant qu&apos;il maintient votre ordinateur éveillé. Pour avoir Glowmere dans une zone de notification, ajoutez une zone de notification (notifications d&apos;état) à votre panneau&#xa0;; sous GNOME, installez l&apos;extension AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>Glowmere continue de fonctionner</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification&#xa0;: Glowmere reste dans la barre des tâches tant qu&apos;il maintient votre ordinateur éveillé. Cliquez dessus pour rouvrir la fenêtre.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>Jusqu&apos;à ce que je l&apos;arrête</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>Bienvenue dans Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>Maintient votre ordinateur éveillé, et se retire avant qu&apos;il ne surchauffe.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>Démarrez depuis la fenêtre ou la zone de notification</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>Choisissez combien de temps garder votre ordinateur éveillé&#xa0;: une heure, une nuit, ou jusqu&apos;à ce que vous l&apos;arrêtiez. La flamme dans la zone de notification indique quand il est actif.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>La protection thermique surveille la température</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>Si votre ordinateur chauffe, Glowmere laisse d&apos;abord l&apos;écran se mettre en veille. S&apos;il devient dangereusement chaud, Glowmere laisse l&apos;ordinateur se mettre en veille pour qu&apos;il refroidisse, puis reprend.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>Laissez le capot ouvert</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>Sur batterie, fermer le capot met généralement un portable en veille. Aucune application ne peut l&apos;empêcher sans risque.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>Éveillé</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>Jusqu&apos;à ce que vous l&apos;arrêtiez</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>Veille normale</translation>
    </message>
</context>
</TS>
