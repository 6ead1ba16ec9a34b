<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vimbrel::ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box text for an error that says nothing of itself</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>vimbrel::TCGForm</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>La fenêtre Graphique n&apos;a pas obtenu OpenGL de cet ordinateur, elle ne peut donc pas montrer la balle. Le reste du programme fonctionne</translation>
    </message>
</context>
<context>
    <name>vimbrel::TFForm</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>vimbrel::TForm1</name>
    <message>
        <source>Feet</source>
        <extracomment>Height unit beside the height box; 106 px</extracomment>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>Height unit beside the height box and the height readout; 106 px</extracomment>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>Unit of the height readout at start-up; 86 px</extracomment>
        <translation>pieds</translation>
    </message>
    <message>
        <source>feet per second</source>
        <extracomment>Unit of the velocity readout at start-up; 86 px</extracomment>
        <translation>pieds/seconde</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>Pieds/seconde</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>Mètres/seconde</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Terre  (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Lune  (1/6 g)</translation>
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
        <translation>Soleil  (100 g)</translation>
    </message>
    <message>
        <source>Asteroid  (1/100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it (the English one is cut)</extracomment>
        <translation>Astéroïde 1/100 g</translation>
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
        <extracomment>The control window&apos;s title (two blanks after the period)</extracomment>
        <translation>Vimbrel en gravité variable.  Montez à bord ou regardez !</translation>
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
        <source>Settings</source>
        <extracomment>Screen reader&apos;s name of the panel of settings</extracomment>
        <translation>Réglages</translation>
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
        <translation>À bord !</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Label before the gravity box; 49 px</extracomment>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g  (pesanteur)</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Label before the height box, and before the height readout; 45 px</extracomment>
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
        <translation>Anglaise (pieds)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Métrique (mètres)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>vimbrel::TForm2</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>Faire rebondir la balle</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Appuyez sur le grand bouton « Lancer »,  sur la touche F5  ou choisissez « Lancer » dans le menu.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>Changer de vue</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(À tout moment)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Appuyez sur la touche F6  ou choisissez « Dessus » dans le menu.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Appuyez sur la touche F7  ou choisissez « Sol » dans le menu.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>À bord</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Appuyez sur la touche F8  ou choisissez « À bord » dans le menu.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>Changer la gravité,  la hauteur et le rebond</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Choisissez une gravité dans la liste de la case Gravité.  La balle repart avec cette gravité.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Choisissez une hauteur dans la liste de la case Hauteur.  La balle repart de cette hauteur.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Déplacez le curseur du rebond.</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Vimbrel  Aide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Screen reader&apos;s name of the instructions</extracomment>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Hide help screen</source>
        <extracomment>The button that hides the help page; 119 px</extracomment>
        <translation>Masquer l&apos;aide</translation>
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
        <translation>Vimbrel %1  -  une balle qui rebondit en gravité variable.
Logiciel libre sous licence MIT.
Signalez les problèmes via le suivi des tickets du projet.</translation>
    </message>
</context>
</TS>
