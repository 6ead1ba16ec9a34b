<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>vimbrel::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The --help option in the program&apos;s help</extracomment>
        <translation>Wypisuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <extracomment>The --version option in the program&apos;s help</extracomment>
        <translation>Wypisuje wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>vimbrel: &quot;%1&quot; is not an option of this program; &quot;vimbrel --help&quot; lists them.</source>
        <extracomment>A line on standard error; %1: what the user typed</extracomment>
        <translation>vimbrel: „%1” nie jest opcją tego programu; listę opcji wypisze „vimbrel --help”.</translation>
    </message>
    <message>
        <source>vimbrel: %1 &quot;vimbrel --help&quot; lists the options.</source>
        <extracomment>A line on standard error; %1: the reason, as Qt words it, with its full stop</extracomment>
        <translation>vimbrel: %1 Listę opcji wypisze „vimbrel --help”.</translation>
    </message>
    <message>
        <source>Vimbrel drops a ball from a chosen height under a chosen gravity
and shows it bouncing in a live 3D view.</source>
        <extracomment>The program&apos;s help, under its usage line: two lines of 72 characters at most</extracomment>
        <translation>Vimbrel upuszcza piłkę z wybranej wysokości przy wybranym przyspieszeniu
grawitacyjnym i pokazuje na żywo w widoku 3D, jak się odbija.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options work too, such as -style Fusion and -reverse.</source>
        <extracomment>The program&apos;s help, its last line, 80 characters at most; the options and their values stay as they are</extracomment>
        <translation>Działają też opcje samego Qt, na przykład -style Fusion i -reverse.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ControlWindow</name>
    <message>
        <source>Feet</source>
        <extracomment>Height unit beside the height box; 106 px</extracomment>
        <translation>stóp</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>Height unit beside the height box and the height readout; 106 px</extracomment>
        <translation>metrów</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>Unit of the height readout at start-up; 86 px</extracomment>
        <translation>stóp</translation>
    </message>
    <message>
        <source>feet per second</source>
        <extracomment>Unit of the velocity readout at start-up; 86 px</extracomment>
        <translation>stóp na sekundę</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>stóp na sekundę</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <extracomment>Unit of the velocity readout; 86 px</extracomment>
        <translation>metrów na sekundę</translation>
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
        <translation>Vimbrel w zmiennej grawitacji. Leć z piłką albo patrz!</translation>
    </message>
    <message>
        <source>F6=Top</source>
        <extracomment>Menu item (F6: the camera at the top)</extracomment>
        <translation>F6=Z góry</translation>
    </message>
    <message>
        <source>F7=Ground</source>
        <extracomment>Menu item (F7: the camera on the ground)</extracomment>
        <translation>F7=Przy ziemi</translation>
    </message>
    <message>
        <source>F8=Ride it</source>
        <extracomment>Menu item (F8: the camera rides with the ball)</extracomment>
        <translation>F8=Leć z piłką</translation>
    </message>
    <message>
        <source>F1=Help</source>
        <extracomment>Menu item (F1 shows the help page)</extracomment>
        <translation>F1=Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>     Camera position</source>
        <extracomment>Caption of the camera group (keep the five leading blanks); 110 px box</extracomment>
        <translation>     Położenie kamery</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Przy ziemi</translation>
    </message>
    <message>
        <source>Ride it!</source>
        <extracomment>Camera item; 94 px</extracomment>
        <translation>Leć z piłką!</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Label before the gravity box; 49 px</extracomment>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>G&apos;s  (Gravities)</source>
        <extracomment>Unit after the gravity box (two blanks before the parenthesis); 108 px</extracomment>
        <translation>g (przyspieszenie ziemskie)</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height box</comment>
        <extracomment>Label before the height box: the height the ball is dropped from; 45 px</extracomment>
        <translation>Wysokość spadku</translation>
    </message>
    <message>
        <source>Bounce</source>
        <extracomment>Label before the bounciness slider; 41 px</extracomment>
        <translation>Sprężystość</translation>
    </message>
    <message>
        <source>Thud</source>
        <extracomment>Under the slider&apos;s low end (a dead ball); 86 px</extracomment>
        <translation>Bęc</translation>
    </message>
    <message>
        <source>Bouncy</source>
        <extracomment>Under the slider&apos;s high end (a lively ball); 108 px</extracomment>
        <translation>Skoczna</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>the height readout</comment>
        <extracomment>Label before the height readout: the ball&apos;s height now; 45 px</extracomment>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Velocity</source>
        <extracomment>Label before the velocity readout; 45 px</extracomment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>     Unit of measure</source>
        <extracomment>Caption of the units group (keep the five leading blanks); 148 px box</extracomment>
        <translation>     Jednostka miary</translation>
    </message>
    <message>
        <source>English (feet)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Stopy (ft)</translation>
    </message>
    <message>
        <source>Metric (meters)</source>
        <extracomment>Units item; 132 px</extracomment>
        <translation>Metry (m)</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Check box: a sound at each bounce; 65 px with its box</extracomment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Screen reader&apos;s description of the bounce slider: its two ends</extracomment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <extracomment>Screen reader&apos;s description of the Graphics window (%1: the camera&apos;s item)</extracomment>
        <translation>Kamera: %1</translation>
    </message>
    <message>
        <source>Running.</source>
        <extracomment>Said by the screen reader when a run starts</extracomment>
        <translation>Piłka w ruchu.</translation>
    </message>
    <message>
        <source>Stopped. Height %1 %2, velocity %3 %4.</source>
        <extracomment>Said by the screen reader when a run ends: the height and velocity readouts, each with its unit label</extracomment>
        <translation>Zatrzymano. Wysokość %1 %2, prędkość %3 %4.</translation>
    </message>
    <message>
        <source>Earth ( 1 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Ziemia (1 g)</translation>
    </message>
    <message>
        <source>Moon  (1/6 g )</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Księżyc (1/6 g)</translation>
    </message>
    <message>
        <source>Mars    (4/10 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Mars (4/10 g)</translation>
    </message>
    <message>
        <source>Jupiter  (4 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Jowisz (4 g)</translation>
    </message>
    <message>
        <source>The Sun  (100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it</extracomment>
        <translation>Słońce (100 g)</translation>
    </message>
    <message>
        <source>Asteroid  (1/100 g)</source>
        <extracomment>Gravity list item; the box shows 80 px of it (the English one is cut)</extracomment>
        <translation>Planetoida (1/100 g)</translation>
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
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>vimbrel::GlSurface</name>
    <message>
        <source>The Graphics window got no OpenGL from this computer, so it cannot show the ball. The rest of the program works</source>
        <extracomment>Error box text (the box adds a period; &quot;Graphics&quot; is the view window&apos;s title)</extracomment>
        <translation>Okno „Widok 3D” nie uzyskało od tego komputera dostępu do OpenGL, więc nie może pokazać piłki. Reszta programu działa</translation>
    </message>
</context>
<context>
    <name>vimbrel::HelpWindow</name>
    <message>
        <source>How to bounce the ball</source>
        <extracomment>Help page, a heading; 760 px</extracomment>
        <translation>Jak upuścić piłkę</translation>
    </message>
    <message>
        <source>Press the big &quot;Go&quot; button,  press the F5 key,  or select &quot;Go&quot; on the menu.</source>
        <extracomment>Help page, an instruction; 720 px</extracomment>
        <translation>Naciśnij duży przycisk „Start”, klawisz F5 albo wybierz w menu „Start”.</translation>
    </message>
    <message>
        <source>How to change the view</source>
        <extracomment>Help page, a heading, &quot;(Anytime)&quot; follows; 177 px</extracomment>
        <translation>Jak zmienić widok</translation>
    </message>
    <message>
        <source>(Anytime)</source>
        <extracomment>Help page, after the heading; 580 px</extracomment>
        <translation>(w każdej chwili)</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Press the F6 key,  or select the &quot;Top&quot; menu option.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Naciśnij klawisz F6 albo wybierz w menu „Z góry”.</translation>
    </message>
    <message>
        <source>Ground</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Przy ziemi</translation>
    </message>
    <message>
        <source>Press the F7 key,  or select the &quot;Ground&quot; option on the menu.p</source>
        <extracomment>Help page, an instruction (leave out the English page&apos;s trailing p); 630 px</extracomment>
        <translation>Naciśnij klawisz F7 albo wybierz w menu „Przy ziemi”.</translation>
    </message>
    <message>
        <source>Ride the ball</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Lot z piłką</translation>
    </message>
    <message>
        <source>Press the F8 key,  or select the &quot;Ride it!&quot; option on the menu.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Naciśnij klawisz F8 albo wybierz w menu „Leć z piłką”.</translation>
    </message>
    <message>
        <source>How to change gravity,  height, and bounciness</source>
        <extracomment>Help page, a heading; 750 px</extracomment>
        <translation>Jak zmienić przyspieszenie grawitacyjne, wysokość i sprężystość</translation>
    </message>
    <message>
        <source>Gravity</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Select a preset gravity from the list in the Gravity box.  The ball will restart at this gravity.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Wybierz przyspieszenie z listy w polu „Przyspieszenie”. Piłka ruszy z nim od nowa.</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Select a preset height from the list in the Height box.  The ball will restart with this height.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Wybierz wysokość z listy w polu „Wysokość spadku”. Piłka ruszy od nowa z tej wysokości.</translation>
    </message>
    <message>
        <source>Bounciness</source>
        <extracomment>Help page, a topic; 91 px</extracomment>
        <translation>Sprężystość</translation>
    </message>
    <message>
        <source>Move the bounciness slider.</source>
        <extracomment>Help page, an instruction; 630 px</extracomment>
        <translation>Przesuń suwak „Sprężystość”.</translation>
    </message>
    <message>
        <source>Vimbrel  Help</source>
        <extracomment>The help window&apos;s title (two blanks between the words)</extracomment>
        <translation>Vimbrel – pomoc</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Screen reader&apos;s name of the instructions</extracomment>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Hide help screen</source>
        <extracomment>The button that hides the help page; 119 px</extracomment>
        <translation>Ukryj pomoc</translation>
    </message>
    <message>
        <source>About Vimbrel</source>
        <extracomment>Screen reader&apos;s name of the panel about the program</extracomment>
        <translation>O programie Vimbrel</translation>
    </message>
    <message>
        <source>Vimbrel %1  -  a ball bouncing in variable gravity.
Free software under the MIT licence.
Report problems through the project&apos;s issue tracker.</source>
        <extracomment>About the program, three lines (%1 is the version); 740 px a line</extracomment>
        <translation>Vimbrel %1 – piłka odbijająca się w zmiennej grawitacji.
Wolne oprogramowanie na licencji MIT.
Problemy zgłaszaj w systemie zgłoszeń projektu.</translation>
    </message>
</context>
<context>
    <name>vimbrel::Run</name>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box text: a typed number too large for the run</extracomment>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
</context>
<context>
    <name>vimbrel::Sound</name>
    <message>
        <source>The sound file &quot;%1&quot; is a symbolic link that leads nowhere (it points to &quot;%2&quot;)</source>
        <extracomment>%1: the file&apos;s name; %2: where the link points</extracomment>
        <translation>Plik dźwiękowy „%1” jest dowiązaniem symbolicznym, które prowadzi donikąd (wskazuje na „%2”)</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2 and from %3</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder; %3: the program&apos;s data folder</extracomment>
        <translation>Pliku dźwiękowego „%1” nie ma w folderze %2 ani w %3</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing from the folder %2</source>
        <extracomment>%1: the file&apos;s name; %2: the current folder</extracomment>
        <translation>Pliku dźwiękowego „%1” nie ma w folderze %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is missing</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Brak pliku dźwiękowego „%1”</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is a folder, not a file</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Nie można odtworzyć dźwięku „%1”: to folder, a nie plik</translation>
    </message>
    <message>
        <source>The sound &quot;%1&quot; cannot be played: it is not a file</source>
        <extracomment>%1: the name of what is there (a pipe, a device)</extracomment>
        <translation>Nie można odtworzyć dźwięku „%1”: to nie jest plik</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason, in its own words</extracomment>
        <translation>Nie można odczytać pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is empty</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Plik dźwiękowy „%1” jest pusty</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too large for a bounce sound (%2 bytes, at most 16 MiB)</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes (the plural form follows it)</extracomment>
        <translation>
            <numerusform>Plik „%1” jest za duży na dźwięk odbicia (%2 bajt, najwyżej 16 MiB)</numerusform>
            <numerusform>Plik „%1” jest za duży na dźwięk odbicia (%2 bajty, najwyżej 16 MiB)</numerusform>
            <numerusform>Plik „%1” jest za duży na dźwięk odbicia (%2 bajtów, najwyżej 16 MiB)</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Nie można odczytać pliku dźwiękowego „%1”</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it is truncated or corrupt (its &quot;%2&quot; chunk runs past the end of the file)</source>
        <extracomment>%1: the file&apos;s name; %2: the chunk&apos;s four-letter name (data, fmt, ...)</extracomment>
        <translation>Plik „%1” nie jest dźwiękiem WAV, który da się odtworzyć: jest ucięty lub uszkodzony (jego blok „%2” sięga poza koniec pliku)</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Nie udało się otworzyć urządzenia audio dla dźwięku: %1</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a playback device (speakers or headphones) enabled in the Windows sound settings. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Nie znaleziono wyjścia dźwięku, więc nie można odtworzyć dźwięku „%1”: dźwięk odbicia potrzebuje urządzenia odtwarzania (głośników lub słuchawek) włączonego w ustawieniach dźwięku systemu Windows. Podany powód: %2</translation>
    </message>
    <message>
        <source>No sound output was found, so the sound &quot;%1&quot; cannot be played: the bounce sound needs a running sound server (such as PulseAudio or PipeWire) or a sound card. The reason given: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Nie znaleziono wyjścia dźwięku, więc nie można odtworzyć dźwięku „%1”: dźwięk odbicia potrzebuje działającego serwera dźwięku (takiego jak PulseAudio lub PipeWire) albo karty dźwiękowej. Podany powód: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Nie udało się otworzyć urządzenia audio dla dźwięku „%1”: %2</translation>
    </message>
    <message>
        <source>No audio device could be opened for the sound &quot;%1&quot;: the sound output gave no answer within %2 ms, so the bounces are silent until it answers</source>
        <extracomment>%1: the file&apos;s name; %2: how long the program waited [ms]</extracomment>
        <translation>Nie udało się otworzyć urządzenia audio dla dźwięku „%1”: wyjście dźwięku nie odpowiedziało w ciągu %2 ms, więc dźwięk odbicia milczy, dopóki nie odpowie</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: %2</source>
        <extracomment>%1: the file&apos;s name; %2: SDL&apos;s reason, in its own words</extracomment>
        <translation>Plik „%1” nie jest dźwiękiem WAV, który da się odtworzyć: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: it holds no sound (its &quot;data&quot; chunk has not one whole sample)</source>
        <extracomment>%1: the file&apos;s name; &quot;data&quot; is the chunk&apos;s name in the file, not to be translated</extracomment>
        <translation>Plik „%1” nie jest dźwiękiem WAV, który da się odtworzyć: nie zawiera dźwięku (jego blok „data” nie ma ani jednej pełnej próbki)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a wave sound that can be played: its sample rate of %2 Hz is outside %3 to %4 Hz</source>
        <extracomment>%1: the file&apos;s name; %2: its rate; %3 to %4: the rates played [Hz]</extracomment>
        <translation>Plik „%1” nie jest dźwiękiem WAV, który da się odtworzyć: jego częstotliwość próbkowania %2 Hz leży poza zakresem od %3 do %4 Hz</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <extracomment>A bounce with no sound open (the sound file failed at Go)</extracomment>
        <translation>Nie otwarto urządzenia MCI</translation>
    </message>
    <message>
        <source>The sound output went away, so the bounce sound is silent until it comes back (%1)</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Wyjście dźwięku zniknęło, więc dźwięk odbicia milczy, dopóki nie wróci (%1)</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <extracomment>%1: SDL&apos;s reason, in its own words</extracomment>
        <translation>Nie udało się odtworzyć dźwięku: %1</translation>
    </message>
</context>
<context>
    <name>vimbrel::Startup</name>
    <message>
        <source>vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run.</source>
        <extracomment>A line on standard error; DISPLAY and xvfb-run are names, not to be translated</extracomment>
        <translation>vimbrel: nie znaleziono ekranu (zmienna DISPLAY nie jest ustawiona); uruchom program na pulpicie albo pod xvfb-run.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin is missing; install the package %2.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin, %2: a package</extracomment>
        <translation>vimbrel: brak wtyczki platformy „%1” biblioteki Qt; zainstaluj pakiet %2.</translation>
    </message>
    <message>
        <source>vimbrel: Qt&apos;s &quot;%1&quot; platform plugin could not reach the display.</source>
        <extracomment>A line on standard error before the windows open; %1: the plugin</extracomment>
        <translation>vimbrel: wtyczka platformy „%1” biblioteki Qt nie mogła połączyć się z ekranem.</translation>
    </message>
    <message>
        <source>vimbrel: Qt could not start on this display.</source>
        <extracomment>A line on standard error before the windows open</extracomment>
        <translation>vimbrel: biblioteka Qt nie mogła wystartować na tym ekranie.</translation>
    </message>
    <message>
        <source>vimbrel: the display went away (its X server or the desktop session ended), so the program ends.</source>
        <extracomment>A line on standard error when the desktop session ends under the program</extracomment>
        <translation>vimbrel: ekran zniknął (zakończył się jego serwer X albo sesja pulpitu), więc program kończy działanie.</translation>
    </message>
</context>
<context>
    <name>vimbrel::ViewWindow</name>
    <message>
        <source>Graphics</source>
        <extracomment>The 3D view window&apos;s title</extracomment>
        <translation>Widok 3D</translation>
    </message>
</context>
</TS>
