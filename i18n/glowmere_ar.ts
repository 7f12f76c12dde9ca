<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ActivityPresentation</name>
    <message>
        <source>Low battery</source>
        <translation>البطارية منخفضة</translation>
    </message>
    <message>
        <source>Process ended</source>
        <translation>انتهت العملية</translation>
    </message>
    <message>
        <source>App closed</source>
        <translation>أُغلق التطبيق</translation>
    </message>
    <message>
        <source>Full screen ended</source>
        <translation>انتهى وضع ملء الشاشة</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>منذ البداية</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>وقت اليقظة</translation>
    </message>
    <message>
        <source>Longest session</source>
        <translation>أطول جلسة</translation>
    </message>
    <message>
        <source>Heat saves</source>
        <translation>تدخلات وقائية</translation>
    </message>
    <message>
        <source>Full cool-downs</source>
        <translation>عمليات تبريد كاملة</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>أُوقفت</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>انقطعت</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Every time Glowmere stepped in to protect your computer.</source>
        <translation>كل مرة تدخّل فيها Glowmere لحماية حاسوبك.</translation>
    </message>
    <message>
        <source>No heat saves needed</source>
        <translation>لم تكن هناك حاجة إلى أي تدخل وقائي</translation>
    </message>
    <message>
        <source>Your computer has stayed cool. Glowmere will step in if it ever runs hot.</source>
        <translation>بقي حاسوبك باردًا. سيتدخل Glowmere إذا ارتفعت حرارته يومًا ما.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>الانتهاء</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>لا توجد جلسات بعد</translation>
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
        <translation>يُبقي Glowmere حاسوبك مستيقظًا</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>يمكن لحاسوبك الدخول في السكون مجددًا</translation>
    </message>
    <message>
        <source>Glowmere&apos;s %1 session has ended.</source>
        <extracomment>%1 is how long the session lasted: &quot;Glowmere&apos;s 2h session has ended.&quot;</extracomment>
        <translation>انتهت جلسة Glowmere التي استمرت %1.</translation>
    </message>
    <message>
        <source>Battery low, so Glowmere stopped</source>
        <translation>البطارية منخفضة، لذا توقف Glowmere</translation>
    </message>
    <message>
        <source>Your battery reached %1%. Glowmere let your computer sleep normally to save power.</source>
        <translation>وصلت البطارية إلى %1٪. سمح Glowmere لحاسوبك بالسكون كالمعتاد لتوفير الطاقة.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>حرارة حاسوبك ترتفع</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest%1. Your computer stays awake.</source>
        <translation>يُريح Glowmere الشاشة%1. يبقى حاسوبك مستيقظًا.</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>تبريد حاسوبك</translation>
    </message>
    <message>
        <source>Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.</source>
        <translation>ارتفعت حرارة حاسوبك كثيرًا%1. سمح له Glowmere بالسكون وسيستأنف عمله بعد أن يبرد.</translation>
    </message>
    <message>
        <source>Back to normal</source>
        <translation>عاد كل شيء إلى طبيعته</translation>
    </message>
    <message>
        <source>Your computer has cooled down. Glowmere is keeping it awake again.</source>
        <translation>برد حاسوبك. يُبقيه Glowmere مستيقظًا من جديد.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--while-pid takes one process id</source>
        <translation>يأخذ --while-pid معرّف عملية واحدًا</translation>
    </message>
    <message>
        <source>not a process id: %1</source>
        <translation>ليس معرّف عملية: %1</translation>
    </message>
    <message>
        <source>--screen takes on or off</source>
        <translation>يأخذ --screen القيمة on أو off</translation>
    </message>
    <message>
        <source>unknown option of run: %1</source>
        <translation>خيار غير معروف للأمر run: %1</translation>
    </message>
    <message>
        <source>run needs a command to run</source>
        <translation>يحتاج الأمر run إلى أمر لتشغيله</translation>
    </message>
    <message>
        <source>keep-awake takes at most one number of hours</source>
        <translation>يأخذ keep-awake عددًا واحدًا من الساعات على الأكثر</translation>
    </message>
    <message>
        <source>not a number of hours: %1</source>
        <translation>ليس عددًا من الساعات: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>لا يأخذ %1 أي وسائط</translation>
    </message>
    <message>
        <source>unknown command or argument: %1</source>
        <translation>أمر أو وسيط غير معروف: %1</translation>
    </message>
    <message>
        <source>start Glowmere, or bring the running one forward</source>
        <translation>تشغيل Glowmere، أو إحضار النسخة العاملة إلى المقدمة</translation>
    </message>
    <message>
        <source>start Glowmere quietly, as the desktop does at login</source>
        <translation>تشغيل Glowmere بهدوء، كما يفعل سطح المكتب عند الولوج</translation>
    </message>
    <message>
        <source>start Glowmere without opening its window</source>
        <translation>تشغيل Glowmere دون فتح نافذته</translation>
    </message>
    <message>
        <source>handle glowmere:// URLs, e.g. &apos;glowmere://start?hours=2&apos;</source>
        <translation>معالجة روابط glowmere://، مثل &apos;glowmere://start?hours=2&apos;</translation>
    </message>
    <message>
        <source>keep the computer awake (12 hours by default; 0: until stopped)</source>
        <translation>إبقاء الحاسوب مستيقظًا (12 ساعة افتراضيًا؛ 0: حتى الإيقاف)</translation>
    </message>
    <message>
        <source>keep the computer awake while process PID runs</source>
        <translation>إبقاء الحاسوب مستيقظًا ما دامت العملية PID تعمل</translation>
    </message>
    <message>
        <source>run COMMAND here, keeping the computer awake while it runs</source>
        <translation>تشغيل COMMAND هنا، مع إبقاء الحاسوب مستيقظًا أثناء عمله</translation>
    </message>
    <message>
        <source>end the running session</source>
        <translation>إنهاء الجلسة الجارية</translation>
    </message>
    <message>
        <source>print the current status</source>
        <translation>طباعة الحالة الحالية</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
    <message>
        <source>start a session, or end the running one, as the global shortcut does</source>
        <translation>بدء جلسة أو إنهاء الجلسة الجارية، كما يفعل الاختصار العام</translation>
    </message>
</context>
<context>
    <name>FlameView</name>
    <message>
        <source>Glowmere is off</source>
        <translation>Glowmere متوقف</translation>
    </message>
    <message>
        <source>Glowmere is keeping your computer awake</source>
        <translation>يُبقي Glowmere حاسوبك مستيقظًا</translation>
    </message>
    <message>
        <source>Glowmere is awake, screen may sleep</source>
        <translation>Glowmere مستيقظ، وقد تنطفئ الشاشة</translation>
    </message>
    <message>
        <source>Glowmere is letting your computer cool down</source>
        <translation>يسمح Glowmere لحاسوبك بأن يبرد</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes, short: &quot;7h 59m&quot;</extracomment>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Whole hours, short: &quot;8h&quot;</extracomment>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes, short: &quot;45m&quot;</extracomment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A total of whole hours: &quot;1,234 h&quot;</extracomment>
        <translation>%1 ساعة</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>None</source>
        <extracomment>No keyboard shortcut</extracomment>
        <translation>بلا</translation>
    </message>
</context>
<context>
    <name>HeatGuardRows</name>
    <message>
        <source>Steps in later. Good for desktops or laptops with fans.</source>
        <translation>يتدخل لاحقًا. مناسب للحواسيب المكتبية أو المحمولة المزودة بمراوح.</translation>
    </message>
    <message>
        <source>Recommended for most laptops.</source>
        <translation>موصى به لمعظم الحواسيب المحمولة.</translation>
    </message>
    <message>
        <source>Steps in early. Best for fanless laptops or warm rooms.</source>
        <translation>يتدخل مبكرًا. الأفضل للحواسيب المحمولة بلا مراوح أو للغرف الدافئة.</translation>
    </message>
    <message>
        <source>Screen rests at %1</source>
        <translation>إراحة الشاشة عند %1</translation>
    </message>
    <message>
        <source>or when the system reports a high heat level. Your computer stays awake.</source>
        <translation>أو عندما يُبلغ النظام عن مستوى حرارة مرتفع. يبقى حاسوبك مستيقظًا.</translation>
    </message>
    <message>
        <source>Computer cools down at %1</source>
        <translation>تبريد الحاسوب عند %1</translation>
    </message>
    <message>
        <source>or a critical heat level. Glowmere lets your computer sleep.</source>
        <translation>أو عند مستوى حرارة حرج. يسمح Glowmere لحاسوبك بالسكون.</translation>
    </message>
    <message>
        <source>Picks up again at %1</source>
        <translation>الاستئناف عند %1</translation>
    </message>
    <message>
        <source>once your computer is back to a comfortable temperature.</source>
        <translation>بعد أن يعود حاسوبك إلى درجة حرارة مريحة.</translation>
    </message>
</context>
<context>
    <name>InterfaceSettings</name>
    <message>
        <source>Taskbar and tray</source>
        <translation>شريط المهام وعلبة النظام</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>علبة النظام فقط</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>شريط المهام فقط</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Panes</source>
        <translation>الأقسام</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1 left · %2</source>
        <translation>متبقٍ %1 · %2</translation>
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
        <translation>حاسوبك يسكن كالمعتاد</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>إبقاء حاسوبك مستيقظًا</translation>
    </message>
    <message>
        <source>Awake · screen resting to cool off</source>
        <translation>مستيقظ · إراحة الشاشة للتبريد</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>مستيقظ · قد تنطفئ الشاشة</translation>
    </message>
    <message>
        <source>Cooling your computer down</source>
        <translation>تبريد حاسوبك</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>في راحة</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>تبريد</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>مستيقظ</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake.</source>
        <translation>اختر مدة إبقاء حاسوبك مستيقظًا.</translation>
    </message>
    <message>
        <source>Picks up again once your computer cools to %1.</source>
        <translation>يستأنف عندما تنخفض حرارة حاسوبك إلى %1.</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>حتى توقفه</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <extracomment>%1 is what the session waits for (&quot;Until you stop it&quot;), %2 a time of day</extracomment>
        <translation>%1 · منذ %2</translation>
    </message>
    <message>
        <source>left · until %1</source>
        <extracomment>Under the countdown; %1 is a time of day: &quot;left · until 3:45 PM&quot;</extracomment>
        <translation>متبقٍ · حتى %1</translation>
    </message>
    <message>
        <source>Letting your computer cool down</source>
        <translation>تبريد حاسوبك</translation>
    </message>
    <message>
        <source>Glowmere released its hold so your computer can sleep and cool off. It&apos;ll pick up again automatically.</source>
        <translation>أوقف Glowmere منع السكون ليتمكن حاسوبك من السكون والتبريد. سيستأنف تلقائيًا.</translation>
    </message>
    <message>
        <source>Your computer is running warm</source>
        <translation>حرارة حاسوبك ترتفع</translation>
    </message>
    <message>
        <source>The screen can sleep until your computer cools to %1. Your computer stays awake.</source>
        <translation>يمكن أن تنطفئ الشاشة حتى تنخفض حرارة حاسوبك إلى %1. يبقى حاسوبك مستيقظًا.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>قيد الشحن</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>موصول بالكهرباء</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>على البطارية</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>متبقٍ %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Guard at %1 and %2</source>
        <translation>الحماية عند %1 و%2</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>مستوى الحرارة</translation>
    </message>
    <message>
        <source>As reported by the system</source>
        <translation>حسب ما يُبلغ به النظام</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>وقت اليقظة</translation>
    </message>
    <message numerus="yes">
        <source>Sessions</source>
        <extracomment>A summary tile&apos;s label, under the number of sessions</extracomment>
        <translation>
            <numerusform>جلسات</numerusform>
            <numerusform>جلسة</numerusform>
            <numerusform>جلستان</numerusform>
            <numerusform>جلسات</numerusform>
            <numerusform>جلسة</numerusform>
            <numerusform>جلسة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Heat saves</source>
        <extracomment>A summary tile&apos;s label, under the number of heat saves</extracomment>
        <translation>
            <numerusform>تدخلات وقائية</numerusform>
            <numerusform>تدخل وقائي</numerusform>
            <numerusform>تدخلان وقائيان</numerusform>
            <numerusform>تدخلات وقائية</numerusform>
            <numerusform>تدخلًا وقائيًا</numerusform>
            <numerusform>تدخل وقائي</numerusform>
        </translation>
    </message>
    <message>
        <source>Hottest handled</source>
        <translation>أعلى حرارة</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>تقدّم الجلسة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>ساعة إضافية</translation>
    </message>
    <message>
        <source>Restart For</source>
        <translation>إعادة البدء لمدة</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>مستوى البطارية</translation>
    </message>
    <message>
        <source>What Glowmere has done for you</source>
        <translation>ما فعله Glowmere من أجلك</translation>
    </message>
    <message>
        <source>All activity</source>
        <translation>كل النشاط</translation>
    </message>
</context>
<context>
    <name>PanelPresentation</name>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>مستيقظ</translation>
    </message>
    <message>
        <source>Awake · screen resting</source>
        <translation>مستيقظ · الشاشة في راحة</translation>
    </message>
    <message>
        <source>Awake · screen may sleep</source>
        <translation>مستيقظ · قد تنطفئ الشاشة</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>جارٍ التبريد</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>يسكن كالمعتاد</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>حتى الإيقاف</translation>
    </message>
    <message>
        <source>Pick a duration to keep it awake.</source>
        <translation>اختر مدة لإبقاء حاسوبك مستيقظًا.</translation>
    </message>
    <message>
        <source>Resumes at %1</source>
        <translation>يستأنف عند %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>%1 is a time of day: &quot;Until 3:45 PM&quot;</extracomment>
        <translation>حتى %1</translation>
    </message>
    <message>
        <source>Since %1</source>
        <extracomment>%1 is a time of day: &quot;Since 9:30 AM&quot;</extracomment>
        <translation>منذ %1</translation>
    </message>
    <message>
        <source>Restart for</source>
        <translation>إعادة البدء لمدة</translation>
    </message>
    <message>
        <source>Keep awake for</source>
        <translation>منع السكون لمدة</translation>
    </message>
    <message>
        <source>Too hot. Your computer can sleep until it cools down.</source>
        <translation>الحرارة مرتفعة جدًا. يمكن لحاسوبك السكون حتى يبرد.</translation>
    </message>
    <message>
        <source>Running warm. The screen can rest until %1.</source>
        <translation>الحرارة مرتفعة. يمكن إراحة الشاشة حتى %1.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>قيد الشحن</translation>
    </message>
    <message>
        <source>On power</source>
        <translation>موصول بالكهرباء</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>الحرارة</translation>
    </message>
    <message>
        <source>Heat level</source>
        <translation>مستوى الحرارة</translation>
    </message>
    <message>
        <source>Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up again at %3.</source>
        <translation>يُريح الشاشة عند %1 ويسمح للحاسوب بالسكون عند %2 أو عند الحرارة الحرجة. يستأنف عند %3.</translation>
    </message>
    <message>
        <source>%1 kept awake</source>
        <extracomment>%1 is a total of hours: &quot;1,234 h kept awake&quot;</extracomment>
        <translation>%1 من اليقظة</translation>
    </message>
    <message>
        <source>Open Glowmere</source>
        <translation>فتح Glowmere</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>إنهاء Glowmere</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>إيقاف (Ctrl+.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة إضافية</translation>
    </message>
    <message>
        <source>Add an hour (Ctrl+=)</source>
        <translation>إضافة ساعة (Ctrl+=)</translation>
    </message>
    <message>
        <source>Session progress</source>
        <translation>تقدّم الجلسة</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>إبقاء الشاشة مضاءة</translation>
    </message>
    <message>
        <source>Heat guard</source>
        <translation>الحماية من الحرارة</translation>
    </message>
    <message>
        <source>On this desktop the screen stays on while the computer is kept awake.</source>
        <translation>على سطح المكتب هذا تبقى الشاشة مضاءة ما دام الحاسوب مستيقظًا.</translation>
    </message>
</context>
<context>
    <name>PidfdProcessWatch</name>
    <message>
        <source>not a process id: %1</source>
        <translation>ليس معرّف عملية: %1</translation>
    </message>
    <message>
        <source>no process %1 is running</source>
        <translation>لا توجد عملية %1 قيد التشغيل</translation>
    </message>
    <message>
        <source>cannot follow process %1: %2</source>
        <translation>تعذّر تتبّع العملية %1: %2</translation>
    </message>
    <message>
        <source>process %1 has already ended</source>
        <translation>انتهت العملية %1 بالفعل</translation>
    </message>
    <message>
        <source>process %1 belongs to another user</source>
        <translation>العملية %1 تخص مستخدمًا آخر</translation>
    </message>
</context>
<context>
    <name>PortalHotKeys</name>
    <message>
        <source>Turn Glowmere on or off</source>
        <translation>تشغيل Glowmere أو إيقافه</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in languages written right to left, such as Arabic; &quot;LTR&quot; in all others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SaveRowContent</name>
    <message>
        <source>Cooled your computer down</source>
        <translation>تم تبريد حاسوبك</translation>
    </message>
    <message>
        <source>Rested your screen to cool off</source>
        <translation>تمت إراحة الشاشة للتبريد</translation>
    </message>
    <message>
        <source>Latest heat save</source>
        <translation>آخر تدخل وقائي</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>hot</source>
        <extracomment>The heat level, in &quot;(battery 43°C, hot heat level)&quot;</extracomment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The heat level, in &quot;(battery 43°C, critical heat level)&quot;</extracomment>
        <translation>حرج</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The heat level, in &quot;(battery 43°C, unknown heat level)&quot;</extracomment>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Your computer hit critical heat while charging</source>
        <translation>بلغ حاسوبك حرارة حرجة أثناء الشحن</translation>
    </message>
    <message>
        <source>Your computer hit critical heat</source>
        <translation>بلغ حاسوبك حرارة حرجة</translation>
    </message>
    <message>
        <source>Your computer hit high heat while charging</source>
        <translation>بلغ حاسوبك حرارة مرتفعة أثناء الشحن</translation>
    </message>
    <message>
        <source>Your computer hit high heat</source>
        <translation>بلغ حاسوبك حرارة مرتفعة</translation>
    </message>
    <message>
        <source>%1 (battery %2, %3 heat level)</source>
        <extracomment>%1 is what happened, %2 the battery&apos;s temperature, %3 the heat level: &quot;…high heat (battery 43°C, hot heat level)&quot;</extracomment>
        <translation>%1 (البطارية %2، مستوى الحرارة %3)</translation>
    </message>
    <message>
        <source>Your computer reached %1 while charging</source>
        <extracomment>%1 is the battery&apos;s temperature</extracomment>
        <translation>بلغ حاسوبك %1 أثناء الشحن</translation>
    </message>
    <message>
        <source>Your computer reached %1</source>
        <translation>بلغ حاسوبك %1</translation>
    </message>
    <message>
        <source>Your computer got hot while charging</source>
        <translation>ارتفعت حرارة حاسوبك أثناء الشحن</translation>
    </message>
    <message>
        <source>Your computer got hot</source>
        <translation>ارتفعت حرارة حاسوبك</translation>
    </message>
    <message>
        <source>Glowmere is letting it sleep to cool off.</source>
        <translation>يسمح Glowmere له بالسكون ليبرد.</translation>
    </message>
    <message>
        <source>Glowmere is letting the screen rest.</source>
        <translation>يُريح Glowmere الشاشة.</translation>
    </message>
    <message>
        <source>Glowmere let it sleep for %1, then picked up again.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>سمح Glowmere له بالسكون مدة %1، ثم استأنف.</translation>
    </message>
    <message>
        <source>Glowmere let the screen rest for %1 while keeping your computer awake.</source>
        <extracomment>%1 is a duration: &quot;12m&quot;</extracomment>
        <translation>أراح Glowmere الشاشة مدة %1 مع إبقاء حاسوبك مستيقظًا.</translation>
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
        <translation>منع السكون حتى الإيقاف</translation>
    </message>
    <message numerus="yes">
        <source>Keep Awake for %n Hour(s)</source>
        <extracomment>The Session menu&apos;s items, in title case where the language has one</extracomment>
        <translation>
            <numerusform>منع السكون لمدة %n ساعة</numerusform>
            <numerusform>منع السكون لمدة %n ساعة</numerusform>
            <numerusform>منع السكون لمدة %n ساعة</numerusform>
            <numerusform>منع السكون لمدة %n ساعات</numerusform>
            <numerusform>منع السكون لمدة %n ساعة</numerusform>
            <numerusform>منع السكون لمدة %n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>Add 1 Hour</source>
        <translation>إضافة ساعة واحدة</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Keep Screen On</source>
        <translation>إبقاء الشاشة مضاءة</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>الحماية من الحرارة</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Glowmere</source>
        <translation>إنهاء Glowmere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>How Glowmere Works</source>
        <translation>كيف يعمل Glowmere</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>While %1 is full screen</source>
        <extracomment>%1 names the app of the full-screen window: &quot;While Firefox is full screen&quot;</extracomment>
        <translation>ما دام %1 في وضع ملء الشاشة</translation>
    </message>
    <message>
        <source>While %1 runs</source>
        <extracomment>%1 is a process name: &quot;While make runs&quot;</extracomment>
        <translation>ما دام %1 يعمل</translation>
    </message>
    <message>
        <source>a window</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: &quot;75%&quot;</extracomment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>Warm</source>
        <extracomment>The heat level</extracomment>
        <translation>دافئ</translation>
    </message>
    <message>
        <source>Hot</source>
        <extracomment>The heat level</extracomment>
        <translation>ساخن</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>The heat level</extracomment>
        <translation>حرج</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>SessionTable</name>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 hours</source>
        <extracomment>A stored default duration that is none of the usual ones: &quot;1.5 hours&quot;</extracomment>
        <translation>%1 ساعة</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>As the system</source>
        <extracomment>The temperature unit the language and region use</extracomment>
        <translation>حسب النظام</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>سلسيوس (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>فهرنهايت (°F)</translation>
    </message>
    <message>
        <source>This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps are in front. On Wayland that needs the desktop portal&apos;s global shortcuts.</source>
        <translation>لا يتيح سطح المكتب هذا لـGlowmere أي طريقة لالتقاط اختصار لوحة المفاتيح بينما تكون تطبيقات أخرى في المقدمة. يتطلب ذلك على Wayland الاختصارات العامة من بوابة سطح المكتب.</translation>
    </message>
    <message>
        <source>This desktop does not report full-screen windows.</source>
        <translation>لا يُبلغ سطح المكتب هذا عن النوافذ المعروضة بملء الشاشة.</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours (12 without a number, 0 until stopped)</source>
        <translation>منع السكون لمدة ساعتين (12 دون رقم، و0 حتى الإيقاف)</translation>
    </message>
    <message>
        <source>Run a command here and keep awake while it runs</source>
        <translation>تشغيل أمر هنا ومنع السكون أثناء عمله</translation>
    </message>
    <message>
        <source>Keep awake while process 4242 runs</source>
        <translation>منع السكون ما دامت العملية 4242 تعمل</translation>
    </message>
    <message>
        <source>End the session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Print the current status</source>
        <translation>طباعة الحالة الحالية</translation>
    </message>
    <message>
        <source>Keep awake for 2 hours</source>
        <translation>منع السكون لمدة ساعتين</translation>
    </message>
    <message>
        <source>Start or stop, as the keyboard shortcut does</source>
        <translation>التشغيل أو الإيقاف، كما يفعل اختصار لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Change the screen setting and the heat guard</source>
        <translation>تغيير إعداد الشاشة والحماية من الحرارة</translation>
    </message>
    <message>
        <source>Bring the open window forward at a pane; shows nothing while no window is open</source>
        <translation>إحضار النافذة المفتوحة إلى المقدمة على قسم معيّن؛ لا يعرض شيئًا إذا لم تكن هناك نافذة مفتوحة</translation>
    </message>
    <message>
        <source>Glowmere Settings</source>
        <translation>إعدادات Glowmere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Heat Guard</source>
        <translation>الحماية من الحرارة</translation>
    </message>
    <message>
        <source>Open Glowmere at login</source>
        <translation>فتح Glowmere عند الولوج</translation>
    </message>
    <message>
        <source>Show Glowmere in</source>
        <translation>إظهار Glowmere في</translation>
    </message>
    <message>
        <source>Open the window when Glowmere starts</source>
        <translation>فتح النافذة عند بدء Glowmere</translation>
    </message>
    <message>
        <source>Show time left in the tray</source>
        <translation>إظهار الوقت المتبقي في علبة النظام</translation>
    </message>
    <message>
        <source>Default duration</source>
        <translation>المدة الافتراضية</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>اختصار لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>وحدة الحرارة</translation>
    </message>
    <message>
        <source>Keep the screen on</source>
        <translation>إبقاء الشاشة مضاءة</translation>
    </message>
    <message>
        <source>On battery, stop at</source>
        <translation>على البطارية، التوقف عند</translation>
    </message>
    <message>
        <source>Keep awake while these apps run</source>
        <translation>منع السكون ما دامت هذه التطبيقات تعمل</translation>
    </message>
    <message>
        <source>Keep awake while a window is full screen</source>
        <translation>منع السكون عندما تكون نافذة بملء الشاشة</translation>
    </message>
    <message>
        <source>Notify me when the heat guard steps in or a session ends</source>
        <translation>أعلمني عندما تتدخل الحماية من الحرارة أو تنتهي جلسة</translation>
    </message>
    <message>
        <source>Scripts and automation</source>
        <translation>السكربتات والأتمتة</translation>
    </message>
    <message>
        <source>Show Commands</source>
        <translation>إظهار الأوامر</translation>
    </message>
    <message>
        <source>With the screen setting off, your display can sleep while your computer stays awake. The battery limit stops a session before your computer runs flat.</source>
        <translation>عند إيقاف إعداد الشاشة، يمكن أن تنطفئ الشاشة بينما يبقى حاسوبك مستيقظًا. ويُنهي حدّ البطارية الجلسة قبل أن تنفد بطارية حاسوبك.</translation>
    </message>
    <message>
        <source>Protect my computer from overheating</source>
        <translation>حماية حاسوبي من الحرارة الزائدة</translation>
    </message>
    <message>
        <source>Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.</source>
        <translation>موصى به. يتراجع Glowmere على مراحل عندما ترتفع حرارة حاسوبك، ثم يستأنف بعد أن يبرد.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>D-Bus</source>
        <translation>D-Bus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>This desktop keeps the screen on whenever the computer is kept awake, so the screen setting changes nothing here.</source>
        <translation>يُبقي سطح المكتب هذا الشاشة مضاءة ما دام الحاسوب مستيقظًا، لذا لا يغيّر إعداد الشاشة شيئًا هنا.</translation>
    </message>
    <message>
        <source>Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()</source>
        <translation>اسم ناقل الجلسة؛ الكائن /org/glowmere/Glowmere، الواجهة org.glowmere.Glowmere: KeepAwake(d)، KeepAwakeWhile(u)، LetSleep()، Toggle()، GetStatus()</translation>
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
            <numerusform>آخر %n ساعة</numerusform>
            <numerusform>آخر %n ساعة</numerusform>
            <numerusform>آخر %n ساعة</numerusform>
            <numerusform>آخر %n ساعات</numerusform>
            <numerusform>آخر %n ساعة</numerusform>
            <numerusform>آخر %n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>Heat guard %1</source>
        <extracomment>The line across the chart at the temperature where the heat guard steps in</extracomment>
        <translation>الحماية %1</translation>
    </message>
    <message>
        <source>Battery temperature</source>
        <translation>حرارة البطارية</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Kept awake</source>
        <translation>وقت اليقظة</translation>
    </message>
    <message>
        <source>Collecting readings</source>
        <translation>جارٍ جمع القراءات</translation>
    </message>
    <message>
        <source>Glowmere records your computer&apos;s temperature every few minutes. Check back soon.</source>
        <translation>يسجّل Glowmere حرارة حاسوبك كل بضع دقائق. عد بعد قليل.</translation>
    </message>
</context>
<context>
    <name>TemperatureChartView</name>
    <message>
        <source>Battery temperature chart</source>
        <translation>مخطط حرارة البطارية</translation>
    </message>
</context>
<context>
    <name>ToggleHudRules</name>
    <message>
        <source>Glowmere On</source>
        <translation>Glowmere يعمل</translation>
    </message>
    <message>
        <source>Glowmere Off</source>
        <translation>Glowmere متوقف</translation>
    </message>
    <message>
        <source>Your computer sleeps normally</source>
        <translation>حاسوبك يسكن كالمعتاد</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>حتى توقفه</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <extracomment>%1 is a duration, %2 a time of day: &quot;2h · until 3:45 PM&quot;</extracomment>
        <translation>%1 · حتى %2</translation>
    </message>
</context>
<context>
    <name>ToggleKeyBinding</name>
    <message>
        <source>To start or stop with a key, add this line to %1:</source>
        <extracomment>%1 is a configuration file; the line to add follows on the next line</extracomment>
        <translation>للبدء أو الإيقاف بمفتاح، أضف هذا السطر إلى %1:</translation>
    </message>
    <message>
        <source>To start or stop with a key, bind one to the command %1 in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the command to bind, &quot;glowmere toggle&quot;</extracomment>
        <translation>للبدء أو الإيقاف بمفتاح، اربط مفتاحًا بالأمر %1 في إعدادات لوحة المفاتيح لسطح المكتب.</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>This desktop has no tray, so Glowmere stays in the taskbar while it keeps your computer awake. To have Glowmere in a tray, add a tray (status notifier) area to your panel; on GNOME, install the AppIndicator extension.</source>
        <translation>لا توجد علبة نظام في سطح المكتب هذا، لذا يبقى Glowmere في شريط المهام ما دام يُبقي حاسوبك مستيقظًا. لإظهار Glowmere في علبة النظام، أضف منطقة علبة النظام (منطقة الإشعارات) إلى لوحتك؛ وفي GNOME ثبّت امتداد AppIndicator.</translation>
    </message>
    <message>
        <source>Glowmere keeps running</source>
        <translation>يستمر Glowmere في العمل</translation>
    </message>
    <message>
        <source>This desktop has no tray: Glowmere stays in the taskbar while it keeps your computer awake. Click it there to open the window again.</source>
        <translation>لا توجد علبة نظام في سطح المكتب هذا: يبقى Glowmere في شريط المهام ما دام يُبقي حاسوبك مستيقظًا. انقر عليه هناك لفتح النافذة مجددًا.</translation>
    </message>
</context>
<context>
    <name>ValueTypes</name>
    <message>
        <source>Relaxed</source>
        <translation>متساهل</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>حذر</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration chip, short: &quot;8h&quot;</extracomment>
        <translation>%1س</translation>
    </message>
    <message>
        <source>Until I stop it</source>
        <translation>حتى أوقفه</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Welcome to Glowmere</source>
        <translation>مرحبًا بك في Glowmere</translation>
    </message>
    <message>
        <source>Keeps your computer awake, and backs off before it overheats.</source>
        <translation>يُبقي حاسوبك مستيقظًا، ويتراجع قبل أن ترتفع حرارته كثيرًا.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Start from the window or the tray</source>
        <translation>ابدأ من النافذة أو من علبة النظام</translation>
    </message>
    <message>
        <source>Choose how long to keep your computer awake: an hour, a night, or until you stop it. The flame in your tray shows when it&apos;s on.</source>
        <translation>اختر مدة إبقاء حاسوبك مستيقظًا: ساعة، أو ليلة، أو حتى توقفه. يُظهر اللهب في علبة النظام متى يكون قيد التشغيل.</translation>
    </message>
    <message>
        <source>Heat guard watches the temperature</source>
        <translation>الحماية من الحرارة تراقب درجة الحرارة</translation>
    </message>
    <message>
        <source>If your computer runs hot, Glowmere lets the screen sleep first. If it gets critically hot, it lets the computer sleep so it can cool down, then picks up again.</source>
        <translation>إذا ارتفعت حرارة حاسوبك، يسمح Glowmere للشاشة بالسكون أولًا. وإذا بلغت الحرارة حدًا حرجًا، يسمح للحاسوب بالسكون ليبرد، ثم يستأنف.</translation>
    </message>
    <message>
        <source>Keep the lid open</source>
        <translation>أبقِ الغطاء مفتوحًا</translation>
    </message>
    <message>
        <source>On battery, closing the lid usually puts a laptop to sleep. No app can safely prevent that.</source>
        <translation>عند العمل على البطارية، يؤدي إغلاق الغطاء عادةً إلى سكون الحاسوب المحمول. لا يمكن لأي تطبيق منع ذلك بأمان.</translation>
    </message>
</context>
<context>
    <name>WindowPresentation</name>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Awake</source>
        <translation>مستيقظ</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is a duration: &quot;2h 5m left&quot;</extracomment>
        <translation>متبقٍ %1</translation>
    </message>
    <message>
        <source>Until you stop it</source>
        <translation>حتى توقفه</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Sleeps normally</source>
        <translation>يسكن كالمعتاد</translation>
    </message>
</context>
</TS>
