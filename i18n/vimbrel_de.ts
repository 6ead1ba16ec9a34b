<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>vimbrel::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The --help option in the program&apos;s help</extracomment>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <extracomment>The --version option in the program&apos;s help</extracomment>
        <translation>Die Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <source>vimbrel: &quot;%1&quot; is not an option of this program; &quot;vimbrel --help&quot; lists them.</source>
        <extracomment>A line on standard error; %1: what the user typed</extracomment>
        <translation>vimbrel: „%1“ ist keine Option dieses Programms; „vimbrel --help“ listet sie auf.</translation>
    </message>
    <message>
        <source>vimbrel: %1 &quot;vimbrel --help&quot; lists the options.</source>
        <extracomment>A line on standard error; %1: the reason, as Qt words it, with its full stop</extracomment>
        <translation>vimbrel: %1 „vimbrel --help“ listet die Optionen auf.</translation>
    </message>
    <message>
        <source>Vimbrel drops a ball from a chosen height under a chosen gravity
and shows it bouncing in a live 3D view.</source>
        <extracomment>The program&apos;s help, under its usage line: two lines of 72 characters at most</extracomment>
        <translation>Vimbrel lässt einen Ball bei gewählter Fallbeschleunigung aus gewählter
Höhe fallen und zeigt in einer 3D-Ansicht, wie er springt.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, such as -style Fusion and -reverse.</source>
        <extracomment>The program&apos;s help, its last line, 80 characters at most; the options and their values stay as they are</extracomment>
        <translation>Auch die Optionen von Qt selbst funktionieren, etwa -style Fusion und -reverse.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ControlWindow</name>
    <message>
        <source>Feet</source>
        <extracomment>Height unit beside the height box; 106 px</extracomment>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>Height unit beside the height box and the height readout; 106 px</extracomment>
        <translation>Meter</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>Unit of the height readout at start-up; 86 px</extracomment>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>feet per second</source>
        <extracomment>Unit of the velocity readout at start-up; 86 px</extracomment>
        <translation>Fuß pro Sekunde</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>Fuß pro Sekunde</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Erde (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Mond (1/6 g)</translation>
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
        <translation>Sonne (100 g)</translation>
    </message>
    <message>
        <source>Asteroid  (1/100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it (the English one is cut)</extracomment>
        <translation>Asteroid (1/100 g)</translation>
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
    <message>
        <source>Go</source>
        <extracomment>The big start button; 77 px</extracomment>
        <translation>Los</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The big button while the ball flies; 77 px</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>F5=Go</source>
        <extracomment>Menu item (F5 starts a run); the menu bar lays itself out</extracomment>
        <translation>F5=Los</translation>
    </message>
    <message>
        <source>F5=Stop</source>
        <extracomment>Menu item (F5 stops the run)</extracomment>
        <translation>F5=Stopp</translation>
    </message>
    <message>
        <source>Vimbrel in variable gravity.  Ride or watch!</source>
        <extracomment>The control window&apos;s title (two blanks after the period); the system draws it in its own font, which may lack a narrow no-break space: use U+00A0</extracomment>
        <translation>Vimbrel in veränderlicher Schwerkraft. Mitfahren oder zuschauen!</translation>
    </message>
    <message>
        <source>F6=Top</source>
        <extracomment>Menu item (F6: the camera at the top)</extracomment>
        <translation>F6=Oben</translation>
    </message>
    <message>
        <source>F7=Ground</source>
        <extracomment>Menu item (F7: the camera on the ground)</extracomment>
        <translation>F7=Boden</translation>
    </message>
    <message>
        <source>F8=Ride it</source>
        <extracomment>Menu item (F8: the camera rides with the ball)</extracomment>
        <translation>F8=Mitfahren</translation>
    </message>
    <message>
        <source>F1=Help</source>
        <extracomment>Menu item (F1 shows the help page)</extracomment>
        <translation>F1=Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>     Camera position</source>
        <extracomment>Caption of the camera group (keep the five leading blanks); 110 px box</extracomment>
        <translation>     Kamera</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Ride it!</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Mitfahren!</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Label before the gravity box; 49 px</extracomment>
        <translation>Fallbeschleunigung</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g (Erdbeschleunigung)</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height box</comment>
        <extracomment>Label before the height box: the height the ball is dropped from; 45 px</extracomment>
        <translation>Fallhöhe</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height readout</comment>
        <extracomment>Label before the height readout: the ball&apos;s height now; 45 px</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Bounce</source>
        <extracomment>Label before the bounciness slider; 41 px</extracomment>
        <translation>Elastizität</translation>
    </message>
    <message>
        <source>Thud</source>
        <extracomment>Under the slider&apos;s low end (a dead ball); 86 px</extracomment>
        <translation>Plumps</translation>
    </message>
    <message>
        <source>Bouncy</source>
        <extracomment>Under the slider&apos;s high end (a lively ball); 108 px</extracomment>
        <translation>Federnd</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>Label before the velocity readout; 45 px</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>     Unit of measure</source>
        <extracomment>Caption of the units group (keep the five leading blanks); 148 px box</extracomment>
        <translation>     Maßeinheit</translation>
    </message>
    <message>
        <source>English (feet)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Fuß (ft)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Meter (m)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Running.</source>
        <extracomment>Said by the screen reader when a run starts</extracomment>
        <translation>Läuft.</translation>
    </message>
    <message>
        <source>Stopped. Height %1 %2, velocity %3 %4.</source>
        <extracomment>Said by the screen reader when a run ends: the height and velocity readouts, each with its unit label</extracomment>
        <translation>Angehalten. Höhe %1 %2, Geschwindigkeit %3 %4.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Screen reader&apos;s description of the bounce slider: its two ends</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <extracomment>Screen reader&apos;s description of the Graphics window (%1: the camera&apos;s item)</extracomment>
        <translation>Kamera: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box text for an error that says nothing of itself</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>vimbrel::GlSurface</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>Das Fenster „3D-Ansicht“ hat von diesem Computer kein OpenGL bekommen und kann den Ball deshalb nicht zeigen. Der Rest des Programms funktioniert</translation>
    </message>
</context>
<context>
    <name>vimbrel::HelpWindow</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>So lässt du den Ball springen</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Drücke den großen Knopf „Los“ oder die Taste F5 oder wähle „Los“ im Menü.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>So änderst du die Ansicht</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(jederzeit)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Drücke die Taste F6 oder wähle „Oben“ im Menü.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Drücke die Taste F7 oder wähle „Boden“ im Menü.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Mitfahren</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Drücke die Taste F8 oder wähle „Mitfahren“ im Menü.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>So änderst du Fallbeschleunigung, Fallhöhe und Elastizität</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Fallbeschleunigung</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Wähle einen Wert aus der Liste im Feld „Fallbeschleunigung“. Der Ball startet damit neu.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Fallhöhe</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Wähle einen Wert aus der Liste im Feld „Fallhöhe“. Der Ball startet aus dieser Höhe neu.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Elastizität</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Verschiebe den Regler „Elastizität“.</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Vimbrel-Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Screen reader&apos;s name of the instructions</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Hide help screen</source>
        <extracomment>The button that hides the help page; 119 px</extracomment>
        <translation>Hilfe ausblenden</translation>
    </message>
    <message>
        <source>About Vimbrel</source>
        <extracomment>Screen reader&apos;s name of the panel about the program</extracomment>
        <translation>Über Vimbrel</translation>
    </message>
    <message>
        <source>Vimbrel %1  -  a ball bouncing in variable gravity.
Free software under the MIT licence.
Report problems through the project&apos;s issue tracker.</source>
        <extracomment>About the program, three lines (%1 is the version); 740 px a line</extracomment>
        <translation>Vimbrel %1 – ein Ball, der in veränderlicher Schwerkraft springt.
Freie Software unter der MIT-Lizenz.
Probleme meldest du über den Issue-Tracker des Projekts.</translation>
    </message>
</context>
<context>
    <name>vimbrel::Run</name>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box text: a typed number too large for the run</extracomment>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>vimbrel::Sound</name>
    <message>
        <source>The sound file &quot;%1&quot; is a symbolic link that leads nowhere (it points to &quot;%2&quot;)</source>
        <extracomment>%1: the file&apos;s name; %2: where the link points</extracomment>
        <translation>Die Tondatei „%1“ ist eine symbolische Verknüpfung, die ins Leere führt (sie zeigt auf „%2“)</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2 and from %3</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder; %3: the program&apos;s data folder</extracomment>
        <translation>Die Tondatei „%1“ fehlt im Ordner %2 und in %3</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder</extracomment>
        <translation>Die Tondatei „%1“ fehlt im Ordner %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Die Tondatei „%1“ fehlt</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is a folder, not a file</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Der Ton „%1“ kann nicht abgespielt werden: Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is not a file</source>
        <extracomment>%1: the name of what is there (a pipe, a device)</extracomment>
        <translation>Der Ton „%1“ kann nicht abgespielt werden: Das ist keine Datei</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason, in its own words</extracomment>
        <translation>Die Tondatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Die Tondatei „%1“ ist leer</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too large for a bounce sound (%2 bytes, at most 16 MiB)</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes (the plural form follows it)</extracomment>
        <translation>
            <numerusform>Die Datei „%1“ ist zu groß für einen Aufprallton (%2 Byte, höchstens 16 MiB)</numerusform>
            <numerusform>Die Datei „%1“ ist zu groß für einen Aufprallton (%2 Bytes, höchstens 16 MiB)</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Die Tondatei „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it is truncated or corrupt (its &quot;%2&quot; chunk runs past the end of the file)</source>
        <extracomment>%1: the file&apos;s name; %2: the chunk&apos;s four-letter name (data, fmt, ...)</extracomment>
        <translation>Die Datei „%1“ ist keine abspielbare WAV-Datei: Sie ist abgeschnitten oder beschädigt (ihr Abschnitt „%2“ reicht über das Dateiende hinaus)</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Für den Ton konnte kein Audiogerät geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Die Datei „%1“ ist keine abspielbare WAV-Datei: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it holds no sound (its &quot;data&quot; chunk has not one whole sample)</source>
        <extracomment>%1: the file&apos;s name; &quot;data&quot; is the chunk&apos;s name in the file, not to be translated</extracomment>
        <translation>Die Datei „%1“ ist keine abspielbare WAV-Datei: Sie enthält keinen Ton (ihr Abschnitt „data“ hat nicht einen ganzen Abtastwert)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: its sample rate of %2 Hz is outside %3 to %4 Hz</source>
        <extracomment>%1: the file&apos;s name; %2: its rate; %3 to %4: the rates played [Hz]</extracomment>
        <translation>Die Datei „%1“ ist keine abspielbare WAV-Datei: Ihre Abtastrate von %2 Hz liegt außerhalb von %3 bis %4 Hz</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a playback device (speakers or headphones) enabled in the Windows sound settings. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Es wurde keine Tonausgabe gefunden, daher kann der Ton „%1“ nicht abgespielt werden: Der Aufprallton braucht ein Wiedergabegerät (Lautsprecher oder Kopfhörer), das in den Windows-Soundeinstellungen aktiviert ist. Der angegebene Grund: %2</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a running sound server (such as PulseAudio or PipeWire) or a sound card. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Es wurde keine Tonausgabe gefunden, daher kann der Ton „%1“ nicht abgespielt werden: Der Aufprallton braucht einen laufenden Soundserver (etwa PulseAudio oder PipeWire) oder eine Soundkarte. Der angegebene Grund: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Für den Ton „%1“ konnte kein Audiogerät geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: the sound output gave no answer within %2 ms, so the bounces are silent until it answers</source>
        <extracomment>%1: the file&apos;s name; %2: how long the program waited [ms]</extracomment>
        <translation>Für den Ton „%1“ konnte kein Audiogerät geöffnet werden: Die Tonausgabe hat innerhalb von %2 ms nicht geantwortet, daher bleibt der Aufprallton stumm, bis sie antwortet</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <extracomment>A bounce with no sound open (the sound file failed at Go)</extracomment>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>The sound output went away, so the bounce sound is silent until it comes back (%1)</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Die Tonausgabe ist verschwunden, daher bleibt der Aufprallton stumm, bis sie wiederkommt (%1)</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Der Ton konnte nicht abgespielt werden: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::Startup</name>
    <message>
        <source>vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run.</source>
        <extracomment>A line on standard error; DISPLAY and xvfb-run are names, not to be translated</extracomment>
        <translation>vimbrel: keine Anzeige gefunden (DISPLAY ist nicht gesetzt); starte das Programm auf einem Desktop oder unter xvfb-run.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin is missing; install the package %2.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin, %2: a package</extracomment>
        <translation>vimbrel: Das Plattform-Plugin „%1“ von Qt fehlt; installiere das Paket %2.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin could not reach the display.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin</extracomment>
        <translation>vimbrel: Das Plattform-Plugin „%1“ von Qt konnte die Anzeige nicht erreichen.</translation>
    </message>
    <message>
        <source>vimbrel: Qt could not start on this display.</source>
        <extracomment>A line on standard error before the windows open</extracomment>
        <translation>vimbrel: Qt konnte auf dieser Anzeige nicht starten.</translation>
    </message>
    <message>
        <source>vimbrel: the display went away (its X server or the desktop session ended), so the program ends.</source>
        <extracomment>A line on standard error when the desktop session ends under the program</extracomment>
        <translation>vimbrel: Die Anzeige ist verschwunden (ihr X-Server oder die Desktop-Sitzung wurde beendet), daher endet das Programm.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ViewWindow</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>3D-Ansicht</translation>
    </message>
</context>
</TS>
