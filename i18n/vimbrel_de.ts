<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>vimbrel::ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box text for an error that says nothing of itself</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>vimbrel::TCGForm</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>Das Grafikfenster hat von diesem Computer kein OpenGL bekommen und kann den Ball deshalb nicht zeigen. Der Rest des Programms funktioniert</translation>
    </message>
</context>
<context>
    <name>vimbrel::TFForm</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>Grafik</translation>
    </message>
</context>
<context>
    <name>vimbrel::TForm1</name>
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
        <translation>Fuß/Sekunde</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>Fuß/Sekunde</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>Meter/Sekunde</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Erde  (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Mond  (1/6 g)</translation>
    </message>
    <message>
        <source>Mars    (4/10 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Mars  (4/10 g)</translation>
    </message>
    <message>
        <source>Jupiter  (4 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Jupiter  (4 g)</translation>
    </message>
    <message>
        <source>The Sun  (100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Sonne  (100 g)</translation>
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
        <extracomment>The control window&apos;s title (two blanks after the period)</extracomment>
        <translation>Vimbrel in veränderlicher Schwerkraft.  Mitfahren oder zuschauen!</translation>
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
        <source>Settings</source>
        <extracomment>Screen reader&apos;s name of the panel of settings</extracomment>
        <translation>Einstellungen</translation>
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
        <translation>Schwerkraft</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g  (Erdschwere)</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Label before the height box, and before the height readout; 45 px</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Bounce</source>
        <extracomment>Label before the bounciness slider; 41 px</extracomment>
        <translation>Sprungkraft</translation>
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
        <translation>Englisch (Fuß)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Metrisch (Meter)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>vimbrel::TForm2</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>So springt der Ball</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Drücke den großen Knopf „Los“,  die Taste F5  oder wähle „Los“ im Menü.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>So änderst du die Ansicht</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(Jederzeit)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Drücke die Taste F6  oder wähle „Oben“ im Menü.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Drücke die Taste F7  oder wähle „Boden“ im Menü.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Mitfahren</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Drücke die Taste F8  oder wähle „Mitfahren“ im Menü.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>So änderst du Schwerkraft,  Höhe und Sprungkraft</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Schwerkraft</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Wähle eine Schwerkraft aus der Liste im Feld Schwerkraft.  Der Ball startet damit neu.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Wähle eine Höhe aus der Liste im Feld Höhe.  Der Ball startet neu aus dieser Höhe.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Sprungkraft</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Verschiebe den Regler der Sprungkraft.</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Vimbrel  Hilfe</translation>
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
        <translation>Vimbrel %1  -  ein Ball, der in veränderlicher Schwerkraft springt.
Freie Software unter der MIT-Lizenz.
Probleme bitte über den Issue-Tracker des Projekts melden.</translation>
    </message>
</context>
</TS>
