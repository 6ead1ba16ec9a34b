<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vimbrel::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The --help option in the program&apos;s help</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <extracomment>The --version option in the program&apos;s help</extracomment>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>vimbrel: &quot;%1&quot; is not an option of this program; &quot;vimbrel --help&quot; lists them.</source>
        <extracomment>A line on standard error; %1: what the user typed</extracomment>
        <translation>vimbrel&#xa0;: «&#xa0;%1&#xa0;» n’est pas une option de ce programme&#x202f;; «&#xa0;vimbrel --help&#xa0;» en donne la liste.</translation>
    </message>
    <message>
        <source>vimbrel: %1 &quot;vimbrel --help&quot; lists the options.</source>
        <extracomment>A line on standard error; %1: the reason, as Qt words it, with its full stop</extracomment>
        <translation>vimbrel&#xa0;: %1 «&#xa0;vimbrel --help&#xa0;» donne la liste des options.</translation>
    </message>
    <message>
        <source>Vimbrel drops a ball from a chosen height under a chosen gravity
and shows it bouncing in a live 3D view.</source>
        <extracomment>The program&apos;s help, under its usage line: two lines of 72 characters at most</extracomment>
        <translation>Vimbrel lâche une balle d’une hauteur choisie sous une pesanteur choisie
et la montre rebondir dans une vue 3D en direct.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, such as -style Fusion and -reverse.</source>
        <extracomment>The program&apos;s help, its last line, 80 characters at most; the options and their values stay as they are</extracomment>
        <translation>Les options propres à Qt fonctionnent aussi, comme -style Fusion et -reverse.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ControlWindow</name>
    <message>
        <source>Feet</source>
        <extracomment>Height unit beside the height box; 106 px</extracomment>
        <translation>pieds</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>Height unit beside the height box and the height readout; 106 px</extracomment>
        <translation>mètres</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>Unit of the height readout at start-up; 86 px</extracomment>
        <translation>pieds</translation>
    </message>
    <message>
        <source>feet per second</source>
        <extracomment>Unit of the velocity readout at start-up; 86 px</extracomment>
        <translation>pieds par seconde</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>pieds par seconde</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>mètres par seconde</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Terre (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Lune (1/6 g)</translation>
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
        <translation>Soleil (100 g)</translation>
    </message>
    <message>
        <source>Asteroid  (1/100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it (the English one is cut)</extracomment>
        <translation>Astéroïde (1/100 g)</translation>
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
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The big button while the ball flies; 77 px</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>F5=Go</source>
        <extracomment>Menu item (F5 starts a run); the menu bar lays itself out</extracomment>
        <translation>F5=Lancer</translation>
    </message>
    <message>
        <source>F5=Stop</source>
        <extracomment>Menu item (F5 stops the run)</extracomment>
        <translation>F5=Arrêter</translation>
    </message>
    <message>
        <source>Vimbrel in variable gravity.  Ride or watch!</source>
        <extracomment>The control window&apos;s title (two blanks after the period); the system draws it in its own font, which may lack a narrow no-break space: use U+00A0</extracomment>
        <translation>Vimbrel en gravité variable. Montez à bord ou regardez&#xa0;!</translation>
    </message>
    <message>
        <source>F6=Top</source>
        <extracomment>Menu item (F6: the camera at the top)</extracomment>
        <translation>F6=Dessus</translation>
    </message>
    <message>
        <source>F7=Ground</source>
        <extracomment>Menu item (F7: the camera on the ground)</extracomment>
        <translation>F7=Sol</translation>
    </message>
    <message>
        <source>F8=Ride it</source>
        <extracomment>Menu item (F8: the camera rides with the ball)</extracomment>
        <translation>F8=À bord</translation>
    </message>
    <message>
        <source>F1=Help</source>
        <extracomment>Menu item (F1 shows the help page)</extracomment>
        <translation>F1=Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>     Camera position</source>
        <extracomment>Caption of the camera group (keep the five leading blanks); 110 px box</extracomment>
        <translation>     Caméra</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Ride it!</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>À bord&#x202f;!</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Label before the gravity box; 49 px</extracomment>
        <translation>Pesanteur</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g (g terrestre)</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height box</comment>
        <extracomment>Label before the height box: the height the ball is dropped from; 45 px</extracomment>
        <translation>Hauteur de chute</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height readout</comment>
        <extracomment>Label before the height readout: the ball&apos;s height now; 45 px</extracomment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Bounce</source>
        <extracomment>Label before the bounciness slider; 41 px</extracomment>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Thud</source>
        <extracomment>Under the slider&apos;s low end (a dead ball); 86 px</extracomment>
        <translation>Mou</translation>
    </message>
    <message>
        <source>Bouncy</source>
        <extracomment>Under the slider&apos;s high end (a lively ball); 108 px</extracomment>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>Label before the velocity readout; 45 px</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>     Unit of measure</source>
        <extracomment>Caption of the units group (keep the five leading blanks); 148 px box</extracomment>
        <translation>     Unité de mesure</translation>
    </message>
    <message>
        <source>English (feet)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Pieds (ft)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Mètres (m)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Running.</source>
        <extracomment>Said by the screen reader when a run starts</extracomment>
        <translation>En cours.</translation>
    </message>
    <message>
        <source>Stopped. Height %1 %2, velocity %3 %4.</source>
        <extracomment>Said by the screen reader when a run ends: the height and velocity readouts, each with its unit label</extracomment>
        <translation>Arrêté. Hauteur %1 %2, vitesse %3 %4.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Screen reader&apos;s description of the bounce slider: its two ends</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <extracomment>Screen reader&apos;s description of the Graphics window (%1: the camera&apos;s item)</extracomment>
        <translation>Caméra&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box text for an error that says nothing of itself</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>vimbrel::GlSurface</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>La fenêtre «&#xa0;Vue 3D&#xa0;» n’a pas obtenu OpenGL de cet ordinateur, elle ne peut donc pas montrer la balle. Le reste du programme fonctionne</translation>
    </message>
</context>
<context>
    <name>vimbrel::HelpWindow</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>Faire rebondir la balle</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Appuyez sur le grand bouton «&#xa0;Lancer&#xa0;» ou sur la touche F5, ou choisissez «&#xa0;Lancer&#xa0;» dans le menu.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>Changer de vue</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(à tout moment)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Appuyez sur la touche F6 ou choisissez «&#xa0;Dessus&#xa0;» dans le menu.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Appuyez sur la touche F7 ou choisissez «&#xa0;Sol&#xa0;» dans le menu.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>À bord</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Appuyez sur la touche F8 ou choisissez «&#xa0;À bord&#xa0;» dans le menu.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>Changer la pesanteur, la hauteur de chute et le rebond</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Pesanteur</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Choisissez une valeur dans la liste «&#xa0;Pesanteur&#xa0;». La balle repart avec cette pesanteur.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Hauteur de chute</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Choisissez une valeur dans la liste «&#xa0;Hauteur de chute&#xa0;». La balle repart de cette hauteur.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Déplacez le curseur «&#xa0;Rebond&#xa0;».</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Aide de Vimbrel</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Screen reader&apos;s name of the instructions</extracomment>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Hide help screen</source>
        <extracomment>The button that hides the help page; 119 px</extracomment>
        <translation>Masquer l’aide</translation>
    </message>
    <message>
        <source>About Vimbrel</source>
        <extracomment>Screen reader&apos;s name of the panel about the program</extracomment>
        <translation>À propos de Vimbrel</translation>
    </message>
    <message>
        <source>Vimbrel %1  -  a ball bouncing in variable gravity.
Free software under the MIT licence.
Report problems through the project&apos;s issue tracker.</source>
        <extracomment>About the program, three lines (%1 is the version); 740 px a line</extracomment>
        <translation>Vimbrel %1 – une balle qui rebondit en gravité variable.
Logiciel libre sous licence MIT.
Signalez les problèmes via le gestionnaire de tickets du projet.</translation>
    </message>
</context>
<context>
    <name>vimbrel::Run</name>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box text: a typed number too large for the run</extracomment>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
</context>
<context>
    <name>vimbrel::Sound</name>
    <message>
        <source>The sound file &quot;%1&quot; is a symbolic link that leads nowhere (it points to &quot;%2&quot;)</source>
        <extracomment>%1: the file&apos;s name; %2: where the link points</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» est un lien symbolique qui ne mène nulle part (il pointe vers «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2 and from %3</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder; %3: the program&apos;s data folder</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» est absent du dossier %2 et de %3</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» est absent du dossier %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» est absent</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is a folder, not a file</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Le son «&#xa0;%1&#xa0;» ne peut pas être joué&#xa0;: c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is not a file</source>
        <extracomment>%1: the name of what is there (a pipe, a device)</extracomment>
        <translation>Le son «&#xa0;%1&#xa0;» ne peut pas être joué&#xa0;: ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason, in its own words</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too large for a bounce sound (%2 bytes, at most 16 MiB)</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes (the plural form follows it)</extracomment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est trop gros pour un son de rebond (%2 octet, au plus 16 Mio)</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est trop gros pour un son de rebond (%2 octets, au plus 16 Mio)</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» ne peut pas être lu</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it is truncated or corrupt (its &quot;%2&quot; chunk runs past the end of the file)</source>
        <extracomment>%1: the file&apos;s name; %2: the chunk&apos;s four-letter name (data, fmt, ...)</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un fichier WAV lisible&#xa0;: il est tronqué ou corrompu (son bloc «&#xa0;%2&#xa0;» dépasse la fin du fichier)</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Aucun périphérique audio n’a pu être ouvert pour le son&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un fichier WAV lisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it holds no sound (its &quot;data&quot; chunk has not one whole sample)</source>
        <extracomment>%1: the file&apos;s name; &quot;data&quot; is the chunk&apos;s name in the file, not to be translated</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un fichier WAV lisible&#xa0;: il ne contient aucun son (son bloc «&#xa0;data&#xa0;» n’a pas un seul échantillon entier)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: its sample rate of %2 Hz is outside %3 to %4 Hz</source>
        <extracomment>%1: the file&apos;s name; %2: its rate; %3 to %4: the rates played [Hz]</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un fichier WAV lisible&#xa0;: sa fréquence d’échantillonnage de %2 Hz est hors de l’intervalle de %3 à %4 Hz</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a playback device (speakers or headphones) enabled in the Windows sound settings. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Aucune sortie son n’a été trouvée, le son «&#xa0;%1&#xa0;» ne peut donc pas être joué&#xa0;: le son de rebond a besoin d’un périphérique de lecture (haut-parleurs ou casque) activé dans les paramètres de son de Windows. La raison donnée&#xa0;: %2</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a running sound server (such as PulseAudio or PipeWire) or a sound card. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Aucune sortie son n’a été trouvée, le son «&#xa0;%1&#xa0;» ne peut donc pas être joué&#xa0;: le son de rebond a besoin d’un serveur de son en marche (comme PulseAudio ou PipeWire) ou d’une carte son. La raison donnée&#xa0;: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Aucun périphérique audio n’a pu être ouvert pour le son «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: the sound output gave no answer within %2 ms, so the bounces are silent until it answers</source>
        <extracomment>%1: the file&apos;s name; %2: how long the program waited [ms]</extracomment>
        <translation>Aucun périphérique audio n’a pu être ouvert pour le son «&#xa0;%1&#xa0;»&#xa0;: la sortie son n’a pas répondu en %2 ms, les rebonds restent donc muets jusqu’à ce qu’elle réponde</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <extracomment>A bounce with no sound open (the sound file failed at Go)</extracomment>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>The sound output went away, so the bounce sound is silent until it comes back (%1)</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>La sortie son a disparu, le son de rebond reste donc muet jusqu’à son retour (%1)</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Le son n’a pas pu être joué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::Startup</name>
    <message>
        <source>vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run.</source>
        <extracomment>A line on standard error; DISPLAY and xvfb-run are names, not to be translated</extracomment>
        <translation>vimbrel&#xa0;: aucun affichage trouvé (DISPLAY n’est pas défini)&#x202f;; lancez le programme sur un bureau ou sous xvfb-run.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin is missing; install the package %2.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin, %2: a package</extracomment>
        <translation>vimbrel&#xa0;: le greffon de plateforme «&#xa0;%1&#xa0;» de Qt est absent&#x202f;; installez le paquet %2.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin could not reach the display.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin</extracomment>
        <translation>vimbrel&#xa0;: le greffon de plateforme «&#xa0;%1&#xa0;» de Qt n’a pas pu atteindre l’affichage.</translation>
    </message>
    <message>
        <source>vimbrel: Qt could not start on this display.</source>
        <extracomment>A line on standard error before the windows open</extracomment>
        <translation>vimbrel&#xa0;: Qt n’a pas pu démarrer sur cet affichage.</translation>
    </message>
    <message>
        <source>vimbrel: the display went away (its X server or the desktop session ended), so the program ends.</source>
        <extracomment>A line on standard error when the desktop session ends under the program</extracomment>
        <translation>vimbrel&#xa0;: l’affichage a disparu (son serveur X ou la session de bureau a pris fin), le programme s’arrête donc.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ViewWindow</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>Vue 3D</translation>
    </message>
</context>
</TS>
