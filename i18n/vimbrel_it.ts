<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>vimbrel::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The --help option in the program&apos;s help</extracomment>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <extracomment>The --version option in the program&apos;s help</extracomment>
        <translation>Mostra la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>vimbrel: &quot;%1&quot; is not an option of this program; &quot;vimbrel --help&quot; lists them.</source>
        <extracomment>A line on standard error; %1: what the user typed</extracomment>
        <translation>vimbrel: «%1» non è un’opzione di questo programma; «vimbrel --help» le elenca.</translation>
    </message>
    <message>
        <source>vimbrel: %1 &quot;vimbrel --help&quot; lists the options.</source>
        <extracomment>A line on standard error; %1: the reason, as Qt words it, with its full stop</extracomment>
        <translation>vimbrel: %1 «vimbrel --help» elenca le opzioni.</translation>
    </message>
    <message>
        <source>Vimbrel drops a ball from a chosen height under a chosen gravity
and shows it bouncing in a live 3D view.</source>
        <extracomment>The program&apos;s help, under its usage line: two lines of 72 characters at most</extracomment>
        <translation>Vimbrel lascia cadere una palla dall’altezza e con la gravità che scegli
e la mostra mentre rimbalza in una vista 3D dal vivo.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, such as -style Fusion and -reverse.</source>
        <extracomment>The program&apos;s help, its last line, 80 characters at most; the options and their values stay as they are</extracomment>
        <translation>Funzionano anche le opzioni proprie di Qt, come -style Fusion e -reverse.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ControlWindow</name>
    <message>
        <source>Feet</source>
        <extracomment>Height unit beside the height box; 106 px</extracomment>
        <translation>piedi</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>Height unit beside the height box and the height readout; 106 px</extracomment>
        <translation>metri</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>Unit of the height readout at start-up; 86 px</extracomment>
        <translation>piedi</translation>
    </message>
    <message>
        <source>feet per second</source>
        <extracomment>Unit of the velocity readout at start-up; 86 px</extracomment>
        <translation>piedi al secondo</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>piedi al secondo</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>metri al secondo</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>The big start button; 77 px</extracomment>
        <translation>Via</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The big button while the ball flies; 77 px</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>F5=Go</source>
        <extracomment>Menu item (F5 starts a run); the menu bar lays itself out</extracomment>
        <translation>F5=Via</translation>
    </message>
    <message>
        <source>F5=Stop</source>
        <extracomment>Menu item (F5 stops the run)</extracomment>
        <translation>F5=Ferma</translation>
    </message>
    <message>
        <source>Vimbrel in variable gravity.  Ride or watch!</source>
        <extracomment>The control window&apos;s title (two blanks after the period); the system draws it in its own font, which may lack a narrow no-break space: use U+00A0</extracomment>
        <translation>Vimbrel a gravità variabile. Cavalca la palla o guardala!</translation>
    </message>
    <message>
        <source>F6=Top</source>
        <extracomment>Menu item (F6: the camera at the top)</extracomment>
        <translation>F6=Dall’alto</translation>
    </message>
    <message>
        <source>F7=Ground</source>
        <extracomment>Menu item (F7: the camera on the ground)</extracomment>
        <translation>F7=Da terra</translation>
    </message>
    <message>
        <source>F8=Ride it</source>
        <extracomment>Menu item (F8: the camera rides with the ball)</extracomment>
        <translation>F8=Cavalcala</translation>
    </message>
    <message>
        <source>F1=Help</source>
        <extracomment>Menu item (F1 shows the help page)</extracomment>
        <translation>F1=Guida</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>     Camera position</source>
        <extracomment>Caption of the camera group (keep the five leading blanks); 110 px box</extracomment>
        <translation>     Telecamera</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Dall’alto</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Da terra</translation>
    </message>
    <message>
        <source>Ride it!</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Cavalcala!</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Label before the gravity box; 49 px</extracomment>
        <translation>Accelerazione di gravità</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g (gravità terrestre)</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height box</comment>
        <extracomment>Label before the height box: the height the ball is dropped from; 45 px</extracomment>
        <translation>Altezza di caduta</translation>
    </message>
    <message>
        <source>Bounce</source>
        <extracomment>Label before the bounciness slider; 41 px</extracomment>
        <translation>Elasticità</translation>
    </message>
    <message>
        <source>Thud</source>
        <extracomment>Under the slider&apos;s low end (a dead ball); 86 px</extracomment>
        <translation>Tonfo</translation>
    </message>
    <message>
        <source>Bouncy</source>
        <extracomment>Under the slider&apos;s high end (a lively ball); 108 px</extracomment>
        <translation>Rimbalzante</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height readout</comment>
        <extracomment>Label before the height readout: the ball&apos;s height now; 45 px</extracomment>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>Label before the velocity readout; 45 px</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>     Unit of measure</source>
        <extracomment>Caption of the units group (keep the five leading blanks); 148 px box</extracomment>
        <translation>     Unità di misura</translation>
    </message>
    <message>
        <source>English (feet)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Piedi (ft)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Metri (m)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Suono</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Screen reader&apos;s description of the bounce slider: its two ends</extracomment>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <extracomment>Screen reader&apos;s description of the Graphics window (%1: the camera&apos;s item)</extracomment>
        <translation>Telecamera: %1</translation>
    </message>
    <message>
        <source>Running.</source>
        <extracomment>Said by the screen reader when a run starts</extracomment>
        <translation>In corso.</translation>
    </message>
    <message>
        <source>Stopped. Height %1 %2, velocity %3 %4.</source>
        <extracomment>Said by the screen reader when a run ends: the height and velocity readouts, each with its unit label</extracomment>
        <translation>Fermato. Altezza %1 %2, velocità %3 %4.</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Terra (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Luna (1/6 g)</translation>
    </message>
    <message>
        <source>Mars    (4/10 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Marte (4/10 g)</translation>
    </message>
    <message>
        <source>Jupiter  (4 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Giove (4 g)</translation>
    </message>
    <message>
        <source>The Sun  (100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Sole (100 g)</translation>
    </message>
    <message>
        <source>Asteroid  (1/100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it (the English one is cut)</extracomment>
        <translation>Asteroide (1/100 g)</translation>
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
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>vimbrel::GlSurface</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>La finestra «Vista 3D» non ha ottenuto OpenGL da questo computer, quindi non può mostrare la palla. Il resto del programma funziona</translation>
    </message>
</context>
<context>
    <name>vimbrel::HelpWindow</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>Come far rimbalzare la palla</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Premi il pulsante grande «Via», premi il tasto F5 oppure scegli «Via» nel menu.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>Come cambiare la vista</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(in qualsiasi momento)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Dall’alto</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Premi il tasto F6 oppure scegli «Dall’alto» nel menu.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Da terra</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Premi il tasto F7 oppure scegli «Da terra» nel menu.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Sulla palla</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Premi il tasto F8 oppure scegli «Cavalcala!» nel menu.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>Come cambiare l’accelerazione di gravità, l’altezza di caduta e l’elasticità</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Scegli un valore dall’elenco «Accelerazione di gravità». La palla ripartirà con questa accelerazione.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Scegli un valore dall’elenco «Altezza di caduta». La palla ripartirà da questa altezza.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Elasticità</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Sposta il cursore «Elasticità».</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Guida di Vimbrel</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Screen reader&apos;s name of the instructions</extracomment>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Hide help screen</source>
        <extracomment>The button that hides the help page; 119 px</extracomment>
        <translation>Nascondi la guida</translation>
    </message>
    <message>
        <source>About Vimbrel</source>
        <extracomment>Screen reader&apos;s name of the panel about the program</extracomment>
        <translation>Informazioni su Vimbrel</translation>
    </message>
    <message>
        <source>Vimbrel %1  -  a ball bouncing in variable gravity.
Free software under the MIT licence.
Report problems through the project&apos;s issue tracker.</source>
        <extracomment>About the program, three lines (%1 is the version); 740 px a line</extracomment>
        <translation>Vimbrel %1 – una palla che rimbalza con gravità variabile.
Software libero con licenza MIT.
Segnala i problemi nel sistema di tracciamento del progetto.</translation>
    </message>
</context>
<context>
    <name>vimbrel::Run</name>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box text: a typed number too large for the run</extracomment>
        <translation>Overflow in virgola mobile</translation>
    </message>
</context>
<context>
    <name>vimbrel::Sound</name>
    <message>
        <source>The sound file &quot;%1&quot; is a symbolic link that leads nowhere (it points to &quot;%2&quot;)</source>
        <extracomment>%1: the file&apos;s name; %2: where the link points</extracomment>
        <translation>Il file audio «%1» è un collegamento simbolico che non porta da nessuna parte (punta a «%2»)</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2 and from %3</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder; %3: the program&apos;s data folder</extracomment>
        <translation>Il file audio «%1» non si trova né nella cartella %2 né in %3</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder</extracomment>
        <translation>Il file audio «%1» non si trova nella cartella %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Manca il file audio «%1»</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is a folder, not a file</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Il suono «%1» non può essere riprodotto: è una cartella, non un file</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is not a file</source>
        <extracomment>%1: the name of what is there (a pipe, a device)</extracomment>
        <translation>Il suono «%1» non può essere riprodotto: non è un file</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason, in its own words</extracomment>
        <translation>Impossibile leggere il file audio «%1»: %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Il file audio «%1» è vuoto</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too large for a bounce sound (%2 bytes, at most 16 MiB)</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes (the plural form follows it)</extracomment>
        <translation>
            <numerusform>Il file «%1» è troppo grande per il suono del rimbalzo (%2 byte, al massimo 16 MiB)</numerusform>
            <numerusform>Il file «%1» è troppo grande per il suono del rimbalzo (%2 byte, al massimo 16 MiB)</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Impossibile leggere il file audio «%1»</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it is truncated or corrupt (its &quot;%2&quot; chunk runs past the end of the file)</source>
        <extracomment>%1: the file&apos;s name; %2: the chunk&apos;s four-letter name (data, fmt, ...)</extracomment>
        <translation>Il file «%1» non è un suono WAV riproducibile: è troncato o danneggiato (il suo blocco «%2» va oltre la fine del file)</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Non è stato possibile aprire un dispositivo audio per il suono: %1</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a playback device (speakers or headphones) enabled in the Windows sound settings. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Non è stata trovata alcuna uscita audio, quindi il suono «%1» non può essere riprodotto: il suono del rimbalzo richiede un dispositivo di riproduzione (altoparlanti o cuffie) attivato nelle impostazioni audio di Windows. Motivo indicato: %2</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a running sound server (such as PulseAudio or PipeWire) or a sound card. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Non è stata trovata alcuna uscita audio, quindi il suono «%1» non può essere riprodotto: il suono del rimbalzo richiede un server audio in esecuzione (come PulseAudio o PipeWire) o una scheda audio. Motivo indicato: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Non è stato possibile aprire un dispositivo audio per il suono «%1»: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: the sound output gave no answer within %2 ms, so the bounces are silent until it answers</source>
        <extracomment>%1: the file&apos;s name; %2: how long the program waited [ms]</extracomment>
        <translation>Non è stato possibile aprire un dispositivo audio per il suono «%1»: l’uscita audio non ha risposto entro %2 ms, quindi i rimbalzi restano muti finché non risponde</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Il file «%1» non è un suono WAV riproducibile: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it holds no sound (its &quot;data&quot; chunk has not one whole sample)</source>
        <extracomment>%1: the file&apos;s name; &quot;data&quot; is the chunk&apos;s name in the file, not to be translated</extracomment>
        <translation>Il file «%1» non è un suono WAV riproducibile: non contiene alcun suono (il suo blocco «data» non ha nemmeno un campione intero)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: its sample rate of %2 Hz is outside %3 to %4 Hz</source>
        <extracomment>%1: the file&apos;s name; %2: its rate; %3 to %4: the rates played [Hz]</extracomment>
        <translation>Il file «%1» non è un suono WAV riproducibile: la sua frequenza di campionamento di %2 Hz è fuori dall’intervallo da %3 a %4 Hz</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <extracomment>A bounce with no sound open (the sound file failed at Go)</extracomment>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
    <message>
        <source>The sound output went away, so the bounce sound is silent until it comes back (%1)</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>L’uscita audio è scomparsa, quindi il suono del rimbalzo resta muto finché non torna (%1)</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Non è stato possibile riprodurre il suono: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::Startup</name>
    <message>
        <source>vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run.</source>
        <extracomment>A line on standard error; DISPLAY and xvfb-run are names, not to be translated</extracomment>
        <translation>vimbrel: nessuno schermo trovato (la variabile DISPLAY non è impostata); avvialo su un desktop o con xvfb-run.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin is missing; install the package %2.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin, %2: a package</extracomment>
        <translation>vimbrel: manca il plugin di piattaforma «%1» di Qt; installa il pacchetto %2.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin could not reach the display.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin</extracomment>
        <translation>vimbrel: il plugin di piattaforma «%1» di Qt non è riuscito a collegarsi allo schermo.</translation>
    </message>
    <message>
        <source>vimbrel: Qt could not start on this display.</source>
        <extracomment>A line on standard error before the windows open</extracomment>
        <translation>vimbrel: Qt non è riuscito ad avviarsi su questo schermo.</translation>
    </message>
    <message>
        <source>vimbrel: the display went away (its X server or the desktop session ended), so the program ends.</source>
        <extracomment>A line on standard error when the desktop session ends under the program</extracomment>
        <translation>vimbrel: lo schermo non c’è più (il suo server X o la sessione del desktop è terminata), quindi il programma si chiude.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ViewWindow</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>Vista 3D</translation>
    </message>
</context>
</TS>
