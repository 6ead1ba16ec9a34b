<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>vimbrel::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The --help option in the program&apos;s help</extracomment>
        <translation>Deze hulptekst tonen en stoppen.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <extracomment>The --version option in the program&apos;s help</extracomment>
        <translation>De versie van het programma tonen en stoppen.</translation>
    </message>
    <message>
        <source>vimbrel: &quot;%1&quot; is not an option of this program; &quot;vimbrel --help&quot; lists them.</source>
        <extracomment>A line on standard error; %1: what the user typed</extracomment>
        <translation>vimbrel: “%1” is geen optie van dit programma; “vimbrel --help” somt ze op.</translation>
    </message>
    <message>
        <source>vimbrel: %1 &quot;vimbrel --help&quot; lists the options.</source>
        <extracomment>A line on standard error; %1: the reason, as Qt words it, with its full stop</extracomment>
        <translation>vimbrel: %1 “vimbrel --help” somt de opties op.</translation>
    </message>
    <message>
        <source>Vimbrel drops a ball from a chosen height under a chosen gravity
and shows it bouncing in a live 3D view.</source>
        <extracomment>The program&apos;s help, under its usage line: two lines of 72 characters at most</extracomment>
        <translation>Vimbrel laat een bal vallen van een gekozen hoogte bij een gekozen
valversnelling en toont hoe hij stuitert in een live 3D-weergave.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, such as -style Fusion and -reverse.</source>
        <extracomment>The program&apos;s help, its last line, 80 characters at most; the options and their values stay as they are</extracomment>
        <translation>Ook de eigen opties van Qt werken, zoals -style Fusion en -reverse.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ControlWindow</name>
    <message>
        <source>Feet</source>
        <extracomment>Height unit beside the height box; 106 px</extracomment>
        <translation>voet</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>Height unit beside the height box and the height readout; 106 px</extracomment>
        <translation>meter</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>Unit of the height readout at start-up; 86 px</extracomment>
        <translation>voet</translation>
    </message>
    <message>
        <source>feet per second</source>
        <extracomment>Unit of the velocity readout at start-up; 86 px</extracomment>
        <translation>voet per seconde</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>voet per seconde</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>meter per seconde</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>The big start button; 77 px</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The big button while the ball flies; 77 px</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>F5=Go</source>
        <extracomment>Menu item (F5 starts a run); the menu bar lays itself out</extracomment>
        <translation>F5=Start</translation>
    </message>
    <message>
        <source>F5=Stop</source>
        <extracomment>Menu item (F5 stops the run)</extracomment>
        <translation>F5=Stop</translation>
    </message>
    <message>
        <source>Vimbrel in variable gravity.  Ride or watch!</source>
        <extracomment>The control window&apos;s title (two blanks after the period); the system draws it in its own font, which may lack a narrow no-break space: use U+00A0</extracomment>
        <translation>Vimbrel bij veranderlijke zwaartekracht. Rijd mee of kijk toe!</translation>
    </message>
    <message>
        <source>F6=Top</source>
        <extracomment>Menu item (F6: the camera at the top)</extracomment>
        <translation>F6=Boven</translation>
    </message>
    <message>
        <source>F7=Ground</source>
        <extracomment>Menu item (F7: the camera on the ground)</extracomment>
        <translation>F7=Grond</translation>
    </message>
    <message>
        <source>F8=Ride it</source>
        <extracomment>Menu item (F8: the camera rides with the ball)</extracomment>
        <translation>F8=Rijd mee</translation>
    </message>
    <message>
        <source>F1=Help</source>
        <extracomment>Menu item (F1 shows the help page)</extracomment>
        <translation>F1=Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>     Camera position</source>
        <extracomment>Caption of the camera group (keep the five leading blanks); 110 px box</extracomment>
        <translation>     Camerapositie</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Grond</translation>
    </message>
    <message>
        <source>Ride it!</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Rijd mee!</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Label before the gravity box; 49 px</extracomment>
        <translation>Valversnelling</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g (aardse valversnelling)</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height box</comment>
        <extracomment>Label before the height box: the height the ball is dropped from; 45 px</extracomment>
        <translation>Valhoogte</translation>
    </message>
    <message>
        <source>Bounce</source>
        <extracomment>Label before the bounciness slider; 41 px</extracomment>
        <translation>Elasticiteit</translation>
    </message>
    <message>
        <source>Thud</source>
        <extracomment>Under the slider&apos;s low end (a dead ball); 86 px</extracomment>
        <translation>Plof</translation>
    </message>
    <message>
        <source>Bouncy</source>
        <extracomment>Under the slider&apos;s high end (a lively ball); 108 px</extracomment>
        <translation>Stuiterend</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height readout</comment>
        <extracomment>Label before the height readout: the ball&apos;s height now; 45 px</extracomment>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>Label before the velocity readout; 45 px</extracomment>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>     Unit of measure</source>
        <extracomment>Caption of the units group (keep the five leading blanks); 148 px box</extracomment>
        <translation>     Eenheid</translation>
    </message>
    <message>
        <source>English (feet)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Voet (ft)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Meter (m)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Screen reader&apos;s description of the bounce slider: its two ends</extracomment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <extracomment>Screen reader&apos;s description of the Graphics window (%1: the camera&apos;s item)</extracomment>
        <translation>Camera: %1</translation>
    </message>
    <message>
        <source>Running.</source>
        <extracomment>Said by the screen reader when a run starts</extracomment>
        <translation>Gestart.</translation>
    </message>
    <message>
        <source>Stopped. Height %1 %2, velocity %3 %4.</source>
        <extracomment>Said by the screen reader when a run ends: the height and velocity readouts, each with its unit label</extracomment>
        <translation>Gestopt. Hoogte %1 %2, snelheid %3 %4.</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Aarde (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Maan (1/6 g)</translation>
    </message>
    <message>
        <source>Mars    (4/10 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Mars (4/10 g)</translation>
    </message>
    <message>
        <source>Jupiter  (4 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Jupiter (4 g)</translation>
    </message>
    <message>
        <source>The Sun  (100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Zon (100 g)</translation>
    </message>
    <message>
        <source>Asteroid  (1/100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it (the English one is cut)</extracomment>
        <translation>Asteroïde (1/100 g)</translation>
    </message>
    <message>
        <source>200 g</source>
        <extracomment>Gravity list item (g: Earth&apos;s gravity); the box shows 80 px of it</extracomment>
        <translation>200 g</translation>
    </message>
    <message>
        <source>500 g</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>500 g</translation>
    </message>
    <message>
        <source>1000 g</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>1000 g</translation>
    </message>
</context>
<context>
    <name>vimbrel::ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box text for an error that says nothing of itself</extracomment>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>vimbrel::GlSurface</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>Het venster “3D-weergave” kreeg geen OpenGL van deze computer en kan de bal dus niet tonen. De rest van het programma werkt</translation>
    </message>
</context>
<context>
    <name>vimbrel::HelpWindow</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>Zo laat je de bal stuiteren</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Klik op de grote knop “Start”, druk op F5 of kies “Start” in het menu.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>Zo verander je het beeld</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(op elk moment)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Druk op F6 of kies “Boven” in het menu.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Grond</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Druk op F7 of kies “Grond” in het menu.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Meerijden</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Druk op F8 of kies “Rijd mee” in het menu.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>Zo verander je de valversnelling, de valhoogte en de elasticiteit</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Valversnelling</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Kies een valversnelling uit de lijst “Valversnelling”. De bal begint dan opnieuw.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Valhoogte</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Kies een valhoogte uit de lijst “Valhoogte”. De bal begint dan opnieuw vanaf die hoogte.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Elasticiteit</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Verschuif de schuifregelaar “Elasticiteit”.</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Help bij Vimbrel</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Screen reader&apos;s name of the instructions</extracomment>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Hide help screen</source>
        <extracomment>The button that hides the help page; 119 px</extracomment>
        <translation>Help verbergen</translation>
    </message>
    <message>
        <source>About Vimbrel</source>
        <extracomment>Screen reader&apos;s name of the panel about the program</extracomment>
        <translation>Over Vimbrel</translation>
    </message>
    <message>
        <source>Vimbrel %1  -  a ball bouncing in variable gravity.
Free software under the MIT licence.
Report problems through the project&apos;s issue tracker.</source>
        <extracomment>About the program, three lines (%1 is the version); 740 px a line</extracomment>
        <translation>Vimbrel %1 – een bal die stuitert bij veranderlijke zwaartekracht.
Vrije software onder de MIT-licentie.
Meld problemen via de issuetracker van het project.</translation>
    </message>
</context>
<context>
    <name>vimbrel::Run</name>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box text: a typed number too large for the run</extracomment>
        <translation>Overloop bij drijvendekommagetallen</translation>
    </message>
</context>
<context>
    <name>vimbrel::Sound</name>
    <message>
        <source>The sound file &quot;%1&quot; is a symbolic link that leads nowhere (it points to &quot;%2&quot;)</source>
        <extracomment>%1: the file&apos;s name; %2: where the link points</extracomment>
        <translation>Het geluidsbestand “%1” is een symbolische link die nergens heen leidt (hij verwijst naar “%2”)</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2 and from %3</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder; %3: the program&apos;s data folder</extracomment>
        <translation>Het geluidsbestand “%1” ontbreekt in de map %2 en in %3</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder</extracomment>
        <translation>Het geluidsbestand “%1” ontbreekt in de map %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Het geluidsbestand “%1” ontbreekt</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is a folder, not a file</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Het geluid “%1” kan niet worden afgespeeld: het is een map, geen bestand</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is not a file</source>
        <extracomment>%1: the name of what is there (a pipe, a device)</extracomment>
        <translation>Het geluid “%1” kan niet worden afgespeeld: het is geen bestand</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason, in its own words</extracomment>
        <translation>Het geluidsbestand “%1” kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Het geluidsbestand “%1” is leeg</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too large for a bounce sound (%2 bytes, at most 16 MiB)</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes (the plural form follows it)</extracomment>
        <translation>
            <numerusform>Het bestand “%1” is te groot voor een stuitergeluid (%2 byte, hoogstens 16 MiB)</numerusform>
            <numerusform>Het bestand “%1” is te groot voor een stuitergeluid (%2 bytes, hoogstens 16 MiB)</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Het geluidsbestand “%1” kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it is truncated or corrupt (its &quot;%2&quot; chunk runs past the end of the file)</source>
        <extracomment>%1: the file&apos;s name; %2: the chunk&apos;s four-letter name (data, fmt, ...)</extracomment>
        <translation>Het bestand “%1” is geen afspeelbaar WAV-bestand: het is afgekapt of beschadigd (het blok “%2” loopt door tot voorbij het einde van het bestand)</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Er kon geen audioapparaat worden geopend voor het geluid: %1</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a playback device (speakers or headphones) enabled in the Windows sound settings. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Er is geen geluidsuitvoer gevonden, dus het geluid “%1” kan niet worden afgespeeld: het stuitergeluid heeft een afspeelapparaat (luidsprekers of koptelefoon) nodig dat in de geluidsinstellingen van Windows is ingeschakeld. De opgegeven reden: %2</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a running sound server (such as PulseAudio or PipeWire) or a sound card. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Er is geen geluidsuitvoer gevonden, dus het geluid “%1” kan niet worden afgespeeld: het stuitergeluid heeft een draaiende geluidsserver (zoals PulseAudio of PipeWire) of een geluidskaart nodig. De opgegeven reden: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Er kon geen audioapparaat worden geopend voor het geluid “%1”: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: the sound output gave no answer within %2 ms, so the bounces are silent until it answers</source>
        <extracomment>%1: the file&apos;s name; %2: how long the program waited [ms]</extracomment>
        <translation>Er kon geen audioapparaat worden geopend voor het geluid “%1”: de geluidsuitvoer gaf binnen %2 ms geen antwoord, dus het stuitergeluid blijft stil tot die antwoordt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Het bestand “%1” is geen afspeelbaar WAV-bestand: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it holds no sound (its &quot;data&quot; chunk has not one whole sample)</source>
        <extracomment>%1: the file&apos;s name; &quot;data&quot; is the chunk&apos;s name in the file, not to be translated</extracomment>
        <translation>Het bestand “%1” is geen afspeelbaar WAV-bestand: het bevat geen geluid (het blok “data” bevat geen enkele volledige sample)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: its sample rate of %2 Hz is outside %3 to %4 Hz</source>
        <extracomment>%1: the file&apos;s name; %2: its rate; %3 to %4: the rates played [Hz]</extracomment>
        <translation>Het bestand “%1” is geen afspeelbaar WAV-bestand: de samplefrequentie van %2 Hz ligt buiten %3 tot %4 Hz</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <extracomment>A bounce with no sound open (the sound file failed at Go)</extracomment>
        <translation>Geen MCI-apparaat geopend</translation>
    </message>
    <message>
        <source>The sound output went away, so the bounce sound is silent until it comes back (%1)</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>De geluidsuitvoer is verdwenen, dus het stuitergeluid blijft stil tot die terugkomt (%1)</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Het geluid kon niet worden afgespeeld: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::Startup</name>
    <message>
        <source>vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run.</source>
        <extracomment>A line on standard error; DISPLAY and xvfb-run are names, not to be translated</extracomment>
        <translation>vimbrel: geen beeldscherm gevonden (DISPLAY is niet ingesteld); start het programma op een bureaublad of met xvfb-run.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin is missing; install the package %2.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin, %2: a package</extracomment>
        <translation>vimbrel: de platformplug-in “%1” van Qt ontbreekt; installeer het pakket %2.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin could not reach the display.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin</extracomment>
        <translation>vimbrel: de platformplug-in “%1” van Qt kon het beeldscherm niet bereiken.</translation>
    </message>
    <message>
        <source>vimbrel: Qt could not start on this display.</source>
        <extracomment>A line on standard error before the windows open</extracomment>
        <translation>vimbrel: Qt kon niet starten op dit beeldscherm.</translation>
    </message>
    <message>
        <source>vimbrel: the display went away (its X server or the desktop session ended), so the program ends.</source>
        <extracomment>A line on standard error when the desktop session ends under the program</extracomment>
        <translation>vimbrel: het beeldscherm is verdwenen (de X-server of de bureaubladsessie is beëindigd), dus het programma stopt.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ViewWindow</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>3D-weergave</translation>
    </message>
</context>
</TS>
